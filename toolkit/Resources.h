#pragma once
#include <QPixmap>
#include <QString>

namespace qs::resources {

// The pictures the screens show lie in the "resources" folder of the
// program's folder (made by tools/handgen):
//   front_a.bmp .. front_z.bmp   chart, hand seen from the front (106 x 103)
//   back_a.bmp  .. back_z.bmp    chart, hand seen from behind (105 x 104)
//   toggle.bmp                   chart's front/back toggle (103 x 106)
//   slider_thumb.ico             the speed slider control's own thumb (16 x 16)
//   speed_thumb.ico              the drill screen's slider thumb (16 x 16)
//   speed_rail.bmp               the drill screen's slider rail (540 x 10)
//   window.ico                   the window icon (32 x 32)

// The folder, by default "resources" beside the executable. Tests point it
// at the program folder that the build lays out.
QString folder();
void setFolder(const QString& path);

// Points the folder at the path for as long as it lives, then gives back the
// setting it found (none: the default folder again).
class ScopedFolder {
public:
    explicit ScopedFolder(const QString& path);
    ~ScopedFolder();
    ScopedFolder(const ScopedFolder&) = delete;
    ScopedFolder& operator=(const ScopedFolder&) = delete;

private:
    QString saved_;
};

QString path(const QString& name);
// The picture, or a null pixmap when the file is missing.
QPixmap picture(const QString& name);

} // namespace qs::resources
