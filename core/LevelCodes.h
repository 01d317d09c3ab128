#pragma once
#include <cstdint>

namespace qs {

// The level codes that CurrentLevel holds and the tables by level are
// indexed with; entry 0 of those tables stays unused.
inline constexpr std::int16_t AlphabetLevel = 1;
inline constexpr std::int16_t SpriglingLevel = 2;
inline constexpr std::int16_t IntermediateLevel = 3;
inline constexpr std::int16_t AdvancedLevel = 4;

// The mode codes that CurrentMode holds and the tables by mode are indexed
// with; the mode menu's buttons set the mode of their index.
inline constexpr std::int16_t DemoMode = 0;
inline constexpr std::int16_t PracticeMode = 1;
inline constexpr std::int16_t QuizMode = 2;

} // namespace qs
