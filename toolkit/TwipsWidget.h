#pragma once
#include "toolkit/Twips.h"
#include <QColor>
#include <QPalette>
#include <QWidget>

namespace qs {

// Gives a Qt widget a place and size in twips. The twips values are kept as
// they were set, so that reading Left() or Top() gives back exactly what the
// layout wrote; the pixel geometry follows from them.
template <class Base>
class TwipsWidget : public Base {
public:
    using Base::Base;

    void setTwipsGeometry(int left, int top, int width, int height)
    {
        left_ = left;
        top_ = top;
        width_ = width;
        height_ = height;
        applyGeometry();
    }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void setLeft(int twips) { left_ = twips; applyGeometry(); }
    void setTop(int twips) { top_ = twips; applyGeometry(); }
    void setWidth(int twips) { width_ = twips; applyGeometry(); }
    void setHeight(int twips) { height_ = twips; applyGeometry(); }

    // Shown in its own right (Qt's isVisible() is also false while the
    // screen around the control is hidden).
    bool Visible() const { return !this->isHidden(); }

    void setBackColor(const QColor& colour) { setRole(QPalette::Window, colour); setRole(QPalette::Button, colour); setRole(QPalette::Base, colour); }
    void setForeColor(const QColor& colour) { setRole(QPalette::WindowText, colour); setRole(QPalette::ButtonText, colour); setRole(QPalette::Text, colour); }

protected:
    virtual void applyGeometry()
    {
        const int x = twips::toPixelsX(left_);
        const int y = twips::toPixelsY(top_);
        this->setGeometry(x, y, twips::toPixelsX(width_), twips::toPixelsY(height_));
    }

    void setRole(QPalette::ColorRole role, const QColor& colour)
    {
        QPalette p = this->palette();
        p.setColor(role, colour);
        this->setPalette(p);
    }

private:
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
};

} // namespace qs
