#pragma once
#include <QColor>
#include <QWidget>

namespace qs {

// A straight line from (X1, Y1) to (X2, Y2), in twips on its parent.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, int x1, int y1, int x2, int y2);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setEnds(int x1, int y1, int x2, int y2);
    void setBorder(const QColor& colour, int widthPixels = 1);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int x1_, y1_, x2_, y2_;
    QColor colour_ = Qt::black;
    int width_ = 1;
};

} // namespace qs
