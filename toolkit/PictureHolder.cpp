/*
 * Keeps a copy of a picture beside the label's own and resizes the label to it, leaving its
 * position unchanged.
 */
#include "toolkit/PictureHolder.h"

namespace qs {

PictureHolder::PictureHolder(QWidget* parent, bool hidden) : TwipsWidget<QLabel>(parent)
{
    if (hidden)
        hide();
}

void PictureHolder::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    setPixmap(picture);
    setTwipsGeometry(Left(), Top(), picture.width() * twips::perPixelX(), picture.height() * twips::perPixelY());
}

} // namespace qs
