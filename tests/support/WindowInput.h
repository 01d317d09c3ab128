#pragma once
// Input as the learner gives it: through the window, so that the control on
// top at that place takes it.
#include <QtTest>

namespace qs::test {

// The window is shown and exposed, so that events sent to it reach its controls.
inline bool windowReady(QWidget* w)
{
    QWidget* window = w->window();
    window->show();
    return QTest::qWaitForWindowExposed(window);
}

// A left click at a point of the control, given in its own pixels.
inline void clickThroughWindow(QWidget* w, const QPoint& local)
{
    QWidget* window = w->window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, w->mapTo(window, local));
}

// What the window shows of the control now, as the screen holds it.
inline QImage shownOnScreen(QWidget* w)
{
    QWidget* window = w->window();
    const QPoint at = w->mapTo(window, QPoint(0, 0));
    return window->screen()->grabWindow(window->winId(), at.x(), at.y(), w->width(), w->height()).toImage();
}

} // namespace qs::test
