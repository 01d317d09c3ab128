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
#include <algorithm>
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

// Where the trace goes: a box of its size beside the tracing finger, over
// the background only, as near the fingertip as the picture allows. The
// capital's corner counts as taken.
QPointF traceCorner(const QImage& hand, QSizeF size, QPointF tip, bool back)
{
    constexpr int Pad = 3, Label = 24;
    auto taken = [&](int x, int y) {
        const bool label = y >= hand.height() - Label && (back ? x < Label : x >= hand.width() - Label);
        return label || hand.pixel(x, y) != qRgb(Background.r, Background.g, Background.b);
    };
    QPointF best;
    double bestCost = 1e18;
    const int w = int(std::ceil(size.width())) + 2 * Pad, h = int(std::ceil(size.height())) + 2 * Pad;
    for (int y = 0; y + h <= hand.height(); ++y)
        for (int x = 0; x + w <= hand.width(); ++x) {
            int covered = 0;
            for (int v = y; v < y + h; v += 2)
                for (int u = x; u < x + w; u += 2)
                    covered += taken(u, v) ? 1 : 0;
            const QPointF centre(x + w / 2.0, y + h / 2.0);
            const double cost = covered * 1000.0 + std::hypot(centre.x() - tip.x(), centre.y() - tip.y());
            if (cost < bestCost) {
                bestCost = cost;
                best = QPointF(x + Pad, y + Pad);
            }
        }
    return best;
}

// The letter's movement, drawn large enough to read (a Z at least 40
// pixels across) beside the finger that draws it.
void drawTrace(QPainter& p, int letter, const Camera& cam, const QImage& hand, bool back)
{
    std::vector<QPointF> path = tracePath(letter, cam);
    // The arrow head points along the last few points.
    if (path.size() < 4)
        return;
    if (letter == J) {
        // The tip's own path is mostly the wrist's twist, which reads as a
        // corner; the trace draws the letter it makes: a long stroke down
        // and a round hook to the side the little finger turns to.
        const double side = path.back().x() >= path.front().x() ? 1 : -1;
        constexpr double Down = 26, Hook = 8;
        std::vector<QPointF> letterShape;
        for (int i = 0; i <= 12; ++i)
            letterShape.emplace_back(0, Down * i / 12.0);
        for (int i = 1; i <= 16; ++i) {
            const double a = Pi * i / 16.0;
            letterShape.emplace_back(side * Hook * (1 - std::cos(a)), Down + Hook * std::sin(a));
        }
        path = letterShape;
    }
    double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
    for (const QPointF& q : path) {
        x0 = std::min(x0, q.x());
        y0 = std::min(y0, q.y());
        x1 = std::max(x1, q.x());
        y1 = std::max(y1, q.y());
    }
    const QRectF bounds(QPointF(x0, y0), QPointF(x1, y1));
    // A Z as wide as it can read; a J within a box of 40 pixels.
    const double scale = letter == Z ? 44.0 / std::max(1.0, bounds.width())
                                     : 40.0 / std::max({1.0, bounds.width(), bounds.height()});
    const QSizeF size(bounds.width() * scale, bounds.height() * scale);
    const QPointF corner = traceCorner(hand, size, path.front(), back);
    for (QPointF& q : path)
        q = corner + (q - bounds.topLeft()) * scale;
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
    // A drawn letter leaves room beside the hand for its trace.
    const Camera cam = pictureCamera(s, back, w, h, hasMovement(letter) ? 44 : 0);
    QImage picture = toQImage(render(handScene(s), cam, {4}));
    const QImage hand = picture;
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    if (hasMovement(letter))
        drawTrace(p, letter, cam, hand, back);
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
