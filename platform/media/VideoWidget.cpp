/*
 * Keeps the last frame and paints it, unscaled when its size equals the widget's.
 */
#include "platform/media/VideoWidget.h"
#include <QPainter>

namespace qs {

VideoWidget::VideoWidget(QWidget* parent) : QWidget(parent)
{
    // Each branch of paintEvent covers the whole widget, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoWidget::showFrame(QImage frame)
{
    image_ = std::move(frame);
    ++framesShown_;
    if (isVisible())
        repaint();
}

void VideoWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (image_.isNull())
        painter.fillRect(rect(), Qt::black);
    else if (image_.size() == size())
        painter.drawImage(0, 0, image_);
    else
        painter.drawImage(rect(), image_);
}

} // namespace qs
