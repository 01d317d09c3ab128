#pragma once
#include <QColor>
#include <QPalette>
#include <cstdint>

namespace qs {

// A colour as the slider keeps and saves it: either red, green and blue
// (0x00BBGGRR) or, with the top bit set, a reference to a system colour by
// its index in the low byte (0x8000000F is the button face).
struct OleColor {
    std::uint32_t value = 0;

    static constexpr OleColor rgb(int red, int green, int blue)
    {
        return {static_cast<std::uint32_t>((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16)};
    }
    constexpr bool isSystemColor() const { return (value & 0x80000000u) != 0; }
    friend constexpr bool operator==(OleColor, OleColor) = default;
};

inline constexpr OleColor ButtonFaceColor{0x8000000Fu};

// The colour to paint with; system colours are taken from the palette.
QColor toQColor(OleColor colour, const QPalette& palette);

} // namespace qs
