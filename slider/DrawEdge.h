#pragma once
#include "slider/PixelRect.h"
#include <QPalette>
#include <cstdint>

class QPainter;

namespace qs {

// Edge kinds: an outer and an inner one-pixel border, each raised or sunken.
namespace edge {
inline constexpr std::uint32_t RaisedOuter = 0x1;
inline constexpr std::uint32_t SunkenOuter = 0x2;
inline constexpr std::uint32_t RaisedInner = 0x4;
inline constexpr std::uint32_t SunkenInner = 0x8;
inline constexpr std::uint32_t Raised = RaisedOuter | RaisedInner;  // 5
inline constexpr std::uint32_t Sunken = SunkenOuter | SunkenInner;  // 10
} // namespace edge

// Which sides to draw.
namespace side {
inline constexpr std::uint32_t Left = 0x1;
inline constexpr std::uint32_t Top = 0x2;
inline constexpr std::uint32_t Right = 0x4;
inline constexpr std::uint32_t Bottom = 0x8;
inline constexpr std::uint32_t All = Left | Top | Right | Bottom;  // 15
} // namespace side

// Draws a three-dimensional border along the inside of rect in the palette's
// 3D colours, top and left / bottom and right: raised outer Midlight/Shadow,
// raised inner Light/Dark, sunken outer Dark/Light, sunken inner
// Shadow/Midlight. Edge 0 draws nothing.
// False when there is nothing to draw on.
bool DrawEdge(QPainter& dc, const PixelRect& rect, std::uint32_t edgeKind, std::uint32_t sides, const QPalette& palette);

} // namespace qs
