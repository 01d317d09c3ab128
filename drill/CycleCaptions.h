#pragma once
#include <QLatin1StringView>

namespace qs::cycle {

// The captions of the left answer button, which carry the state of the
// question cycle: a word is asked ("Play" at first, "Next" after an answer),
// it awaits a choice among the options ("Repeat") or a typed answer
// ("Enter"). The right answer button replays the word as "Repeat" too.
inline constexpr QLatin1StringView Play{"Play"};
inline constexpr QLatin1StringView Repeat{"Repeat"};
inline constexpr QLatin1StringView Enter{"Enter"};
inline constexpr QLatin1StringView Next{"Next"};

} // namespace qs::cycle
