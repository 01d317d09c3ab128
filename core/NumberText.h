#pragma once
#include <QString>

namespace qs {

// A speed as the learner reads it: rounded to hundredths (halves to even),
// in the shortest decimal form (0.5, 0.65, 2) with the decimal separator of
// the number settings (QLocale's default, which is the system's).
QString SpeedText(double lettersPerSecond);

// A whole number in plain decimal, without blank or grouping.
inline QString WholeNumberText(long long value) { return QString::number(value); }

} // namespace qs
