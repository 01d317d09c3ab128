#pragma once
#include <QImage>
#include <QWidget>
#include <cstdint>

namespace qs {

// The media device's video window: a child widget that shows the last
// frame handed to it, scaled to its size, and black before the first.
class VideoWidget final : public QWidget {
    Q_OBJECT
public:
    explicit VideoWidget(QWidget* parent);

    // Shows the frame; it is painted before this returns when the widget is on screen.
    void showFrame(QImage frame);
    const QImage& currentImage() const { return image_; }
    // Frames handed over since the widget was made: every seek and every
    // frame of a play that was shown in time.
    std::int64_t framesShown() const { return framesShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
    std::int64_t framesShown_ = 0;
};

} // namespace qs
