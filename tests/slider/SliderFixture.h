#pragma once
// Stand-in pictures, an event log and mouse input for the slider tests.
#include "slider/SpeedSliderProperties.h"
#include "slider/zelSlider.h"
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QStringList>

namespace qs::test {

inline QColor thumbColour() { return QColor(200, 30, 30); }
inline QColor railColour() { return QColor(30, 160, 30); }
inline QColor paleBlue() { return QColor(192, 192, 255); }

// Plain pictures of the real pictures' sizes.
inline QPixmap standInThumb()
{
    QPixmap p(16, 16);
    p.fill(thumbColour());
    return p;
}
inline QPixmap standInRail()
{
    QPixmap p(540, 10);
    p.fill(railColour());
    return p;
}

// Every event of the slider, in the order raised.
struct EventLog {
    QStringList events;
    explicit EventLog(zelSlider& s)
    {
        QObject::connect(&s, &zelSlider::Click, [this] { events << QStringLiteral("Click"); });
        QObject::connect(&s, &zelSlider::ArrivedFirst, [this] { events << QStringLiteral("ArrivedFirst"); });
        QObject::connect(&s, &zelSlider::ArrivedLast, [this] { events << QStringLiteral("ArrivedLast"); });
        QObject::connect(&s, &zelSlider::ValueChanged, [this] { events << QStringLiteral("ValueChanged"); });
        QObject::connect(&s, &zelSlider::MouseDown, [this](qint16 shift) { events << QStringLiteral("MouseDown(%1)").arg(shift); });
        QObject::connect(&s, &zelSlider::MouseUp, [this](qint16 shift) { events << QStringLiteral("MouseUp(%1)").arg(shift); });
    }
    QStringList take() { return std::exchange(events, {}); }
};

// Mouse input in the control's pixels, sent straight to it as the window
// system would while the button is held.
inline void mouse(QWidget& w, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent e(type, at, w.mapToGlobal(at), button, held, modifiers);
    QCoreApplication::sendEvent(&w, &e);
}
inline void press(QWidget& w, QPointF at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    mouse(w, QEvent::MouseButtonPress, at, button, button, modifiers);
}
inline void move(QWidget& w, QPointF at, Qt::MouseButtons held = Qt::LeftButton)
{
    mouse(w, QEvent::MouseMove, at, Qt::NoButton, held);
}
inline void release(QWidget& w, QPointF at, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonRelease, at, button, Qt::NoButton);
}

// The drill screen's instance from its stored set with stand-in pictures:
// 276 by 16 pixels at 15 twips per pixel, range 0 to 20, value 10.
inline zelSlider* drillSlider(QWidget* parent)
{
    auto* s = new zelSlider(parent, speedSliderProperties(standInThumb(), standInRail()));
    s->setTwipsGeometry(360, 6360, 4140, 240);
    return s;
}

} // namespace qs::test
