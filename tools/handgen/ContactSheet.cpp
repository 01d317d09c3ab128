/*
 * Draws every handshape into one grid image, each cell holding the front and back pictures side by
 * side with a centred label beneath. The cell size sets the size of the whole sheet.
 */
#include "ContactSheet.h"
#include "Chart.h"
#include "Handshapes.h"
#include "QtImage.h"
#include <QFont>
#include <QPainter>

namespace handgen {

QImage contactSheet(int cellSize)
{
    constexpr int Columns = 6, Label = 26, Gap = 10;
    const int pairWidth = 2 * cellSize + Gap;
    // Rounds up so that a part-filled last row still gets its space: 27 handshapes in 6 columns
    // take 5 rows.
    const int rows = (HandshapeCount + Columns - 1) / Columns;
    QImage sheet(Columns * pairWidth + Gap, rows * (cellSize + Label + Gap) + Gap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < HandshapeCount; ++i) {
        const int x = Gap + (i % Columns) * pairWidth, y = Gap + (i / Columns) * (cellSize + Label + Gap);
        p.drawImage(x, y, toQImage(handPicture(i, false, cellSize, cellSize)));
        p.drawImage(x + cellSize, y, toQImage(handPicture(i, true, cellSize, cellSize)));
        const QString name = i == Rest ? QStringLiteral("rest") : QString(QChar('a' + i));
        p.setPen(Qt::black);
        p.drawText(QRect(x, y + cellSize, 2 * cellSize, Label), Qt::AlignCenter,
                   name + QStringLiteral("   (front | back)"));
    }
    // Painting has to finish before the image is handed back, as the painter still works on it
    // until then.
    p.end();
    return sheet;
}

} // namespace handgen
