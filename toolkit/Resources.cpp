/*
 * Builds file paths from one folder setting shared by the whole program, which falls back to the
 * default while it is empty.
 */
#include "toolkit/Resources.h"
#include <QCoreApplication>

namespace qs::resources {
namespace {

QString& overridden()
{
    static QString path;
    return path;
}

} // namespace

QString folder()
{
    if (!overridden().isEmpty())
        return overridden();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
}

void setFolder(const QString& path)
{
    overridden() = path;
}

ScopedFolder::ScopedFolder(const QString& path) : saved_(overridden())
{
    setFolder(path);
}

ScopedFolder::~ScopedFolder()
{
    // Nested objects must end in reverse order of creation, or an outdated setting is put back.
    setFolder(saved_);
}

QString path(const QString& name)
{
    return folder() + QLatin1Char('/') + name;
}

QPixmap picture(const QString& name)
{
    return QPixmap(path(name));
}

} // namespace qs::resources
