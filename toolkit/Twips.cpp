/*
 * Keeps one pair of twips-per-pixel values for the whole program and converts twips with it. The
 * pair starts at 0, which means not yet known; the first reading then takes it from the primary
 * screen. A pair set by hand before that wins, and nothing here tells controls already placed of a
 * later change.
 */
#include "toolkit/Twips.h"
#include "toolkit/Rounding.h"
#include <QGuiApplication>
#include <QScreen>

namespace qs::twips {
namespace {

struct Scale {
    int x = 0;
    int y = 0;
};

Scale& scale()
{
    static Scale s;
    return s;
}

int fromDpi(double dpi)
{
    return dpi > 0 ? roundHalfEvenToInt(1440.0 / dpi) : 15;
}

void ensure()
{
    Scale& s = scale();
    if (s.x > 0)
        return;
    const QScreen* screen = QGuiApplication::primaryScreen();
    s.x = screen ? fromDpi(screen->logicalDotsPerInchX()) : 15;
    s.y = screen ? fromDpi(screen->logicalDotsPerInchY()) : 15;
}

} // namespace

int perPixelX()
{
    ensure();
    return scale().x;
}

int perPixelY()
{
    ensure();
    return scale().y;
}

void setPerPixel(int x, int y)
{
    scale() = {x, y};
}

void resetFromScreen()
{
    scale() = {};
}

// Reads scale() directly, not perPixelX(), so an unset pair is saved as 0 and giving it back makes
// the next use ask the screen again.
ScopedPerPixel::ScopedPerPixel(int x, int y) : savedX_(scale().x), savedY_(scale().y)
{
    setPerPixel(x, y);
}

ScopedPerPixel::~ScopedPerPixel()
{
    scale() = {savedX_, savedY_};
}

int toPixelsX(double twips)
{
    return roundHalfEvenToInt(twips / perPixelX());
}

int toPixelsY(double twips)
{
    return roundHalfEvenToInt(twips / perPixelY());
}

} // namespace qs::twips
