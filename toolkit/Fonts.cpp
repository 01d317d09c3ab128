/*
 * Registers substitute families for two fonts and builds fonts of the first; Qt tries the
 * substitutes in the order listed, and only where the requested family is not installed.
 */
#include "toolkit/Fonts.h"
#include <QStringList>

namespace qs::fonts {

void installSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("Comic Sans MS"),
                               QStringList{QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               QStringList{QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
}

QFont comicSans(double points, bool bold)
{
    QFont f(QStringLiteral("Comic Sans MS"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace qs::fonts
