#include "core/NumberText.h"
#include "toolkit/Rounding.h"
#include <QLocale>

namespace qs {

QString SpeedText(double lettersPerSecond)
{
    const double hundredths = roundHalfEven(lettersPerSecond * 100.0) / 100.0;
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(hundredths + 0.0, 'f', QLocale::FloatingPointShortest);
}

} // namespace qs
