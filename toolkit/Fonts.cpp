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

static QFont make(const QString& family, double points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

QFont comicSans(double points, bool bold)
{
    return make(QStringLiteral("Comic Sans MS"), points, bold);
}

QFont courierNew(double points, bool bold)
{
    return make(QStringLiteral("Courier New"), points, bold);
}

} // namespace qs::fonts
