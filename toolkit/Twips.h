#pragma once

namespace qs::twips {

// Every screen is laid out in twips (1/1440 inch). Twips per pixel is 1440
// divided by the screen's logical dots per inch, rounded half to even: 15 at
// 96 dpi, 12 at 120 dpi. Taken from the primary screen at first use; tests
// may set it before they create any control.
int perPixelX();
int perPixelY();
void setPerPixel(int x, int y);
void resetFromScreen();

// Sets twips per pixel for as long as it lives, then gives back the setting
// it found (none: the screen's scale again), also when a test fails midway.
class ScopedPerPixel {
public:
    ScopedPerPixel(int x, int y);
    ~ScopedPerPixel();
    ScopedPerPixel(const ScopedPerPixel&) = delete;
    ScopedPerPixel& operator=(const ScopedPerPixel&) = delete;

private:
    int savedX_;
    int savedY_;
};

// Twips to pixels, rounded half to even.
int toPixelsX(double twips);
int toPixelsY(double twips);

// The inside of every screen.
inline constexpr int ScreenWidth = 14910;
inline constexpr int ScreenHeight = 10485;

} // namespace qs::twips
