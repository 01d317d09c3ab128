#include "toolkit/CommandButton.h"
#include <QPainter>
#include <qdrawutil.h>

namespace qs {
namespace {

// The 3D edge takes two pixels; the focus mark lies just inside it.
constexpr int FocusInsetPixels = 3;

} // namespace

CommandButton::CommandButton(QWidget* parent, const QString& caption)
    : TwipsWidget<QPushButton>(caption, parent)
{
    setAutoDefault(false);
    setDefault(false);
}

void CommandButton::setButtonColor(const QColor& colour)
{
    QPalette p = palette();
    p.setColor(QPalette::Button, colour);
    p.setColor(QPalette::Window, colour);
    setPalette(p);
    setAutoFillBackground(true);
}

// Drawn here rather than by the platform style, whose gradients and rounded
// frames would hide the button's colour.
void CommandButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& pal = palette();
    const QRect face = rect();
    const bool sunken = isDown();

    painter.fillRect(face, pal.color(QPalette::Button));
    qDrawWinButton(&painter, face, pal, sunken);

    if (hasFocus()) {
        painter.setPen(QPen(pal.color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(face.adjusted(FocusInsetPixels, FocusInsetPixels, -FocusInsetPixels - 1,
                                       -FocusInsetPixels - 1));
    }

    // A pressed face shows its caption one pixel down and to the right, as if
    // pushed in.
    QRect captionArea = face.adjusted(FocusInsetPixels + 1, FocusInsetPixels + 1, -FocusInsetPixels - 1,
                                      -FocusInsetPixels - 1);
    if (sunken)
        captionArea.translate(1, 1);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
    if (isEnabled()) {
        painter.setPen(pal.color(QPalette::ButtonText));
        painter.drawText(captionArea, flags, text());
    } else {
        // Engraved: a light copy below and right, the dark caption over it.
        painter.setPen(pal.color(QPalette::Light));
        painter.drawText(captionArea.translated(1, 1), flags, text());
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawText(captionArea, flags, text());
    }
}

} // namespace qs
