/*
 * Draws the slider and window pictures pixel by pixel, apart from the hand, which comes from the
 * chart's renderer. The icons start as an opaque grey square from one helper, and only the speed
 * thumb then marks pixels transparent. The rail is a plain image without a mask.
 */
#include "Icons.h"
#include "Chart.h"
#include <algorithm>

namespace handgen {
namespace {

constexpr Rgb Black{0, 0, 0}, White{255, 255, 255}, LightGrey{192, 192, 192}, DarkGrey{128, 128, 128};

MaskedImage blank(int size)
{
    return {Image(size, size, LightGrey), std::vector<bool>(size_t(size) * size_t(size), false)};
}

} // namespace

MaskedImage sliderThumbIcon()
{
    MaskedImage icon = blank(16);
    Image& im = icon.image;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The tests run from the outside in and the first match wins, so the corner at (14, 1)
            // takes the shadow, not the light.
            Rgb c = LightGrey;
            if (x == 0 || y == 0 || x == 15 || y == 15)
                c = Black;
            else if (x == 14 || y == 14)
                c = DarkGrey;
            else if (x == 1 || y == 1)
                c = White;
            else if (x >= 4 && x <= 11 && y >= 4 && y <= 11) {
                // The sunken square: shadow on its upper left, light on its lower right.
                if (x == 4 || y == 4)
                    c = DarkGrey;
                else if (x == 11 || y == 11)
                    c = White;
                else
                    c = (x + y) % 2 ? DarkGrey : White;
            }
            im.at(x, y) = c;
        }
    return icon;
}

MaskedImage speedThumbIcon()
{
    MaskedImage icon = blank(16);
    // Points outside the picture count as clear, so knob pixels on the top and bottom rows find a
    // clear neighbour and get the black outline too.
    auto clear = [](int x, int y) {
        if (x < 0 || y < 0 || x > 15 || y > 15)
            return true;
        return x < 2 || x > 13 || (x >= 6 && x <= 9 && (y < 2 || y > 13));
    };
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool transparent = clear(x, y);
            icon.transparent[size_t(y) * 16 + size_t(x)] = transparent;
            if (transparent) {
                icon.image.at(x, y) = Black;
                continue;
            }
            const bool edge = clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1);
            Rgb c = LightGrey;
            if (edge)
                c = Black;
            else if (x >= 4 && x <= 11 && y >= 3 && y <= 12)
                c = y % 2 ? White : DarkGrey;
            icon.image.at(x, y) = c;
        }
    return icon;
}

Image speedRail()
{
    constexpr int W = 540, H = 10;
    const Rgb rows[H] = {{24, 24, 24},  {196, 210, 196}, {40, 210, 40},  {30, 190, 30},  {0, 110, 0},
                         {0, 110, 0},   {30, 190, 30},   {40, 210, 40},  {196, 210, 196}, {24, 24, 24}};
    Image rail(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // The three columns at each end become grey caps, but the dark top and bottom rows run
            // through the full length.
            const bool end = x < 3 || x >= W - 3;
            rail.at(x, y) = end && y > 0 && y < H - 1 ? Rgb{150, 150, 150} : rows[y];
        }
    return rail;
}

MaskedImage windowIcon(int size)
{
    MaskedImage icon = blank(size);
    icon.image = handPicture(1, false, size, size);
    // Each pass draws one ring, a pixel further in. Size 64 gives two rings, and sizes below 32
    // still get one.
    for (int b = 0; b < std::max(1, size / 32); ++b)
        for (int i = 0; i < size; ++i) {
            icon.image.at(i, b) = icon.image.at(i, size - 1 - b) = icon.image.at(b, i) =
                icon.image.at(size - 1 - b, i) = Rgb{60, 60, 110};
        }
    return icon;
}

} // namespace handgen
