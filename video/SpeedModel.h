#pragma once
#include <QString>
#include <cstdint>

namespace qs {

// The playback speed, in thousandths of normal, for a slider position: Min
// gives 250, the middle of the range 1000 and Max 4750, on two straight
// lines that meet in the middle, rounded halves to even. Needs min < max,
// min <= value <= max and min + max within 16 bits; the slider ensures them.
std::int16_t MciSpeedForPosition(std::int16_t min, std::int16_t max, std::int16_t value);

// Letters per second at a playback speed: 30 / framesPerLetter frames'
// worth of letters at normal speed, scaled by the speed.
double LettersPerSecondAt(std::int16_t framesPerLetter, std::int16_t mciSpeed);

// The speed label's text: the speed to hundredths, then " letters per second".
QString SpeedLabelText(double lettersPerSecond);

} // namespace qs
