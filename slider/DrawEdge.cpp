/*
 * Draws a raised or sunken border as two nested rings, each one pixel wide, in colours of the
 * given palette. DrawEdge picks the colours of each ring from the edge flags, and drawRing paints
 * the sides asked for.
 */
#include "slider/DrawEdge.h"
#include <QPainter>

namespace qs {
namespace {

// One ring of one-pixel lines: top and left first, so that the lower-left and
// upper-right corners take the bottom-right colour.
void drawRing(QPainter& dc, const PixelRect& r, const QColor& topLeft, const QColor& bottomRight, std::uint32_t sides)
{
    const int w = r.Right - r.Left;
    const int h = r.Bottom - r.Top;
    // Right and Bottom lie just outside the rectangle. One that is empty, or an inner ring shrunk
    // to nothing, is skipped.
    if (w <= 0 || h <= 0)
        return;
    if (sides & side::Top)
        dc.fillRect(r.Left, r.Top, w, 1, topLeft);
    if (sides & side::Left)
        dc.fillRect(r.Left, r.Top, 1, h, topLeft);
    if (sides & side::Bottom)
        dc.fillRect(r.Left, r.Bottom - 1, w, 1, bottomRight);
    if (sides & side::Right)
        dc.fillRect(r.Right - 1, r.Top, 1, h, bottomRight);
}

} // namespace

bool DrawEdge(QPainter& dc, const PixelRect& rect, std::uint32_t edgeKind, std::uint32_t sides, const QPalette& palette)
{
    if (!dc.isActive())
        return false;
    const QColor light = palette.color(QPalette::Light);
    const QColor midlight = palette.color(QPalette::Midlight);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor shadow = palette.color(QPalette::Shadow);

    // Raised wins if both outer flags are set.
    if (edgeKind & edge::RaisedOuter)
        drawRing(dc, rect, midlight, shadow, sides);
    else if (edgeKind & edge::SunkenOuter)
        drawRing(dc, rect, dark, light, sides);

    // {0, 0, 10, 10} becomes {1, 1, 9, 9}, even when no outer ring was drawn.
    const PixelRect inner{rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    if (edgeKind & edge::RaisedInner)
        drawRing(dc, inner, light, dark, sides);
    else if (edgeKind & edge::SunkenInner)
        drawRing(dc, inner, shadow, midlight, sides);
    return true;
}

} // namespace qs
