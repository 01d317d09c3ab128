#pragma once
#include "toolkit/TwipsWidget.h"
#include <QLabel>
#include <QPixmap>

namespace qs {

// Holds a picture. Hidden holders are never drawn themselves: they only keep
// a picture that another control paints (the chart's grid, the slider).
// Width and height in twips follow the picture's size in pixels.
class PictureHolder : public TwipsWidget<QLabel> {
    Q_OBJECT
public:
    explicit PictureHolder(QWidget* parent, bool hidden = true);
    void setPicture(const QPixmap& picture);
    const QPixmap& Picture() const { return picture_; }

private:
    QPixmap picture_;
};

} // namespace qs
