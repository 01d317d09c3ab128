#include "TransitionSheet.h"
#include "Animation.h"
#include "ClipOrder.h"
#include "Handshapes.h"
#include "QtImage.h"
#include <QFont>
#include <QPainter>
#include <array>

namespace handgen {
namespace {

// From, to; '_' is rest.
constexpr std::array<const char*, 10> Reviewed{"as", "ae", "et", "mn", "st", "ei", "xr", "qr", "kp", "ja"};

int index(char c) { return c == '_' ? Rest : c - 'a'; }

const Clip& clipOf(const char* pair)
{
    for (const Clip& c : clipSet())
        if (c.from == index(pair[0]) && c.to == index(pair[1]))
            return c;
    return clipSet().front();
}

} // namespace

QImage transitionSheet()
{
    // Eight frames to a row, cropped to where the hand moves, at a little
    // over a third of the video's size; a clip and its arrival take two
    // rows, a clip that draws j or z four.
    constexpr int PerRow = 8, CellW = 150, CellH = 180, Label = 56, Gap = 10;
    const QRect middle(120, 0, 400, 480);
    int rows = 0;
    for (const char* pair : Reviewed)
        rows += (clipOf(pair).length + PerRow) / PerRow;
    QImage sheet(Label + PerRow * CellW, rows * CellH + int(Reviewed.size()) * Gap + Gap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(13);
    int y = Gap;
    for (const char* pair : Reviewed) {
        const Clip& clip = clipOf(pair);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(0, y, Label, CellH), Qt::AlignCenter, QStringLiteral("%1-%2").arg(QChar(pair[0])).arg(QChar(pair[1])));
        p.setFont(small);
        for (int f = 0; f <= clip.length; ++f) {
            // The arrival is the next clip's first frame: the to-handshape.
            const Image frame = f < clip.length ? renderSetFrame(clip.start + f) : renderHandshapeFrame(clip.to);
            const QImage cell = toQImage(frame).copy(middle).scaled(CellW - 2, CellH - 2, Qt::IgnoreAspectRatio,
                                                                    Qt::SmoothTransformation);
            const int x = Label + (f % PerRow) * CellW, top = y + (f / PerRow) * CellH;
            p.drawImage(x, top, cell);
            p.drawText(QRect(x + 4, top + 2, 60, 16), Qt::AlignLeft, f < clip.length ? QString::number(f) : QStringLiteral("next"));
        }
        y += (clip.length + PerRow) / PerRow * CellH + Gap;
    }
    p.end();
    return sheet;
}

} // namespace handgen
