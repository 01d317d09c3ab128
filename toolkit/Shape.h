#pragma once
#include "toolkit/TwipsWidget.h"
#include <QWidget>

namespace qs {

// A drawn rectangle, filled or not, with a border of a given colour and
// width in pixels.
class Shape : public TwipsWidget<QWidget> {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent);
    void setFill(const QColor& colour) { fill_ = colour; update(); }   // invalid colour: transparent
    void setBorder(const QColor& colour, int widthPixels = 1) { border_ = colour; borderWidth_ = widthPixels; update(); }
    QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor fill_;
    QColor border_ = Qt::black;
    int borderWidth_ = 1;
};

} // namespace qs
