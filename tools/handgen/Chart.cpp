#include "Chart.h"
#include "Framing.h"
#include "Hand.h"
#include "Handshapes.h"
#include "Movement.h"
#include "QtImage.h"
#include "Renderer.h"
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace handgen {
namespace {

const QColor TraceRed(220, 0, 0);

// Where the tracing finger's tip goes while the letter is drawn.
std::vector<QPointF> tracePath(int letter, const Camera& cam)
{
    std::vector<QPointF> path;
    constexpr int Steps = 48;
    for (int i = 0; i <= Steps; ++i) {
        const Skeleton s = pose(letterMovement(letter, double(i) / Steps));
        const Vec3 tip = letter == J ? s.fingers[Little][3] : s.fingers[Index][3];
        double x, y, depth;
        if (cam.project(tip, x, y, depth))
            path.emplace_back(x, y);
    }
    return path;
}

void arrowHead(QPainter& p, QPointF tip, QPointF from, double size)
{
    const QPointF d = tip - from;
    const double len = std::hypot(d.x(), d.y());
    if (len < 1e-6)
        return;
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head;
    head << tip + u * (size * 0.3) << tip - u * size + n * (size * 0.6) << tip - u * size - n * (size * 0.6);
    p.setPen(Qt::NoPen);
    p.setBrush(TraceRed);
    p.drawPolygon(head);
}

void drawTrace(QPainter& p, int letter, const Camera& cam)
{
    std::vector<QPointF> path = tracePath(letter, cam);
    // The arrow head points along the last few points.
    if (path.size() < 4)
        return;
    // Drawn a little above the fingertip, so that the trace stays readable.
    for (QPointF& q : path)
        q += QPointF(0, -5);
    QPainterPath line(path.front());
    for (size_t i = 1; i < path.size(); ++i)
        line.lineTo(path[i]);
    QPen pen(TraceRed, 2.0);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    if (letter == Z)
        pen.setDashPattern({1.2, 1.6});
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    arrowHead(p, path.back(), path[path.size() - 4], 6.5);
}

} // namespace

Image handPicture(int handshape, bool back, int width, int height)
{
    const Skeleton s = pose(handgen::handshape(handshape));
    return render(handScene(s), pictureCamera(s, back, width, height), {4});
}

Image chartPicture(int letter, bool back)
{
    const int w = back ? BackWidth : FrontWidth, h = back ? BackHeight : FrontHeight;
    const Skeleton s = pose(handshape(letter));
    const Camera cam = pictureCamera(s, back, w, h);
    QImage picture = toQImage(render(handScene(s), cam, {4}));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    if (hasMovement(letter))
        drawTrace(p, letter, cam);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(19);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::black);
    const QRect box(3, 0, w - 6, h - 1);
    p.drawText(box, (back ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignBottom, QString(QChar('A' + letter)));
    p.end();
    return fromQImage(picture);
}

Image togglePicture()
{
    constexpr int W = 103, H = 106;
    QImage picture(W, H, QImage::Format_RGB32);
    picture.fill(QColor(192, 192, 255));
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The button fills the upper two thirds; the lower third holds the text.
    const QRectF oval(6, 5, W - 12, 62);
    p.setPen(QPen(QColor(128, 128, 128), 4));
    QLinearGradient shine(oval.topLeft(), oval.bottomLeft());
    shine.setColorAt(0, QColor(70, 200, 90));
    shine.setColorAt(1, QColor(20, 120, 40));
    p.setBrush(shine);
    p.drawEllipse(oval);
    QPolygonF triangle;
    const QPointF c = oval.center();
    triangle << c + QPointF(22, 0) << c + QPointF(-14, -19) << c + QPointF(-14, 19);
    p.setPen(QPen(QColor(150, 140, 60), 1.5));
    p.setBrush(QColor(255, 255, 160));
    p.drawPolygon(triangle);
    p.end();
    return fromQImage(picture);
}

} // namespace handgen
