/*
 * Saves the window icon as a PNG in one folder per size, throwing at the first folder or file that
 * cannot be written.
 */
#include "AppIcons.h"
#include "Icons.h"
#include "QtImage.h"
#include <QDir>
#include <stdexcept>

namespace handgen {

void writeAppIcons(const std::string& folder)
{
    for (const int size : {32, 64, 128, 256}) {
        // The single arg() fills both %1 marks: 64 gives /64x64/apps.
        const QString apps = QString::fromStdString(folder) + QStringLiteral("/%1x%1/apps").arg(size);
        const QString file = apps + QStringLiteral("/quellspan.png");
        if (!QDir().mkpath(apps) || !toQImage(windowIcon(size).image).save(file))
            throw std::runtime_error("cannot write " + file.toStdString());
    }
}

} // namespace handgen
