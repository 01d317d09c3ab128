#pragma once
#include <cstdint>

namespace qs {

// A rectangle in pixels; Right and Bottom lie just outside it.
struct PixelRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend constexpr bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace qs
