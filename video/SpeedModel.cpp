/*
 * Pure arithmetic that turns a slider position into a playback speed, and that speed into a letter
 * rate and its label.
 */
#include "video/SpeedModel.h"
#include "core/NumberText.h"
#include "toolkit/Rounding.h"

namespace qs {

std::int16_t MciSpeedForPosition(std::int16_t min, std::int16_t max, std::int16_t value)
{
    const double mid = static_cast<std::int16_t>(min + max) / 2.0;
    double raw;
    // With range 0 to 10, mid is 5: position 10 gives 5 * 3750 / 5 + 1000 = 4750, and 0 gives 1000
    // - 750 = 250.
    if (value > mid)
        raw = (value - mid) * 3750.0 / (max - mid) + 1000.0;
    else
        raw = 1000.0 - (value - mid) * -750.0 / (mid - min);
    return static_cast<std::int16_t>(roundHalfEvenToInt(raw));
}

double LettersPerSecondAt(std::int16_t framesPerLetter, std::int16_t mciSpeed)
{
    return 30.0 / framesPerLetter * (mciSpeed / 1000.0);
}

QString SpeedLabelText(double lettersPerSecond)
{
    return SpeedText(lettersPerSecond) + QStringLiteral(" letters per second");
}

} // namespace qs
