#pragma once
#include <cfenv>
#include <cmath>

namespace qs {

// Rounds to the nearest whole number, halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4), as every conversion of the program does.
inline double roundHalfEven(double value)
{
    const int saved = std::fegetround();
    if (saved != FE_TONEAREST)
        std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(value);
    if (saved != FE_TONEAREST)
        std::fesetround(saved);
    return r;
}

inline int roundHalfEvenToInt(double value)
{
    return static_cast<int>(roundHalfEven(value));
}

} // namespace qs
