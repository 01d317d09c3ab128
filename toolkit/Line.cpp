/*
 * Draws a line inside a widget that covers the box between its two ends; a change of ends or
 * border recomputes that box, and painting maps the ends back into it.
 */
#include "toolkit/Line.h"
#include "toolkit/Twips.h"
#include <QPainter>
#include <algorithm>

namespace qs {

Line::Line(QWidget* parent, int x1, int y1, int x2, int y2) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setEnds(x1, y1, x2, y2);
}

void Line::setEnds(int x1, int y1, int x2, int y2)
{
    x1_ = x1;
    y1_ = y1;
    x2_ = x2;
    y2_ = y2;
    const int px1 = twips::toPixelsX(x1), px2 = twips::toPixelsX(x2);
    const int py1 = twips::toPixelsY(y1), py2 = twips::toPixelsY(y2);
    // Without the padding a horizontal or vertical line would have no area to paint in. From pixel
    // 10 to 50 with width 3, the widget is 43 wide.
    const int pad = std::max(1, width_);
    setGeometry(std::min(px1, px2), std::min(py1, py2), std::abs(px2 - px1) + pad, std::abs(py2 - py1) + pad);
    update();
}

void Line::setBorder(const QColor& colour, int widthPixels)
{
    colour_ = colour;
    width_ = widthPixels;
    setEnds(x1_, y1_, x2_, y2_);
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setPen(QPen(colour_, width_, Qt::SolidLine, Qt::FlatCap));
    const QPoint origin = geometry().topLeft();
    const QPoint a(twips::toPixelsX(x1_), twips::toPixelsY(y1_));
    const QPoint b(twips::toPixelsX(x2_), twips::toPixelsY(y2_));
    // Half the width centres the stroke in the padding.
    const qreal half = width_ / 2.0;
    p.drawLine(QPointF(a - origin) + QPointF(half, half), QPointF(b - origin) + QPointF(half, half));
}

} // namespace qs
