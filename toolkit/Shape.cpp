/*
 * Draws a rectangle with optional fill and border that lets mouse events pass through it.
 */
#include "toolkit/Shape.h"
#include <QPainter>

namespace qs {

Shape::Shape(QWidget* parent) : TwipsWidget<QWidget>(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(borderWidth_ > 0 && border_.isValid() ? QPen(border_, borderWidth_) : QPen(Qt::NoPen));
    p.setBrush(fill_.isValid() ? QBrush(fill_) : QBrush(Qt::NoBrush));
    // The pen straddles the outline, so half its width is pulled in: a 4-pixel border insets by 2
    // and is not clipped.
    const qreal inset = borderWidth_ / 2.0;
    p.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace qs
