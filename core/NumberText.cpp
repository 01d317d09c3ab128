#include "core/NumberText.h"
#include "toolkit/Rounding.h"
#include <QLocale>

namespace qs {

QString SpeedText(double lettersPerSecond)
{
    const double hundredths = roundHalfEven(lettersPerSecond * 100.0) / 100.0;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Adding 0.0 turns a negative zero (a speed just below 0) into 0, so it
    // cannot read "-0" whatever the formatting does with the sign of zero.
    return locale.toString(hundredths + 0.0, 'f', QLocale::FloatingPointShortest);
}

} // namespace qs
