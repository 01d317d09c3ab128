// The grid control: clicks and the current cell, sizes in twips, cell
// contents across resizing, and where pictures and text are drawn.
#include "toolkit/FlexGrid.h"
#include "toolkit/Twips.h"
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace qs;

namespace {

// Used for the area beyond the cells, to tell it from the white, yellow and grey of the cells.
const QColor Peach(255, 224, 192);

// A 3 by 4 grid of 60 by 30 pixel cells, one fixed row and column, in a
// control with room to spare beyond the last row and column.
std::unique_ptr<FlexGrid> smallGrid()
{
    // Rows and columns are set before the sizes, because a size for a column outside the grid is
    // ignored. The cells take 240 by 90 of the control's 300 by 120 pixels, which leaves free
    // strips on the right and below for the tests that need them.
    auto grid = std::make_unique<FlexGrid>(nullptr);
    grid->setTwipsGeometry(0, 0, 300 * 15, 120 * 15);
    grid->setRows(3);
    grid->setCols(4);
    grid->setFixedRows(1);
    grid->setFixedCols(1);
    for (int c = 0; c < 4; ++c)
        grid->setColWidth(c, 60 * 15);
    for (int r = 0; r < 3; ++r)
        grid->setRowHeight(r, 30 * 15);
    return grid;
}

// The rows of the image in which some pixel is darker than the threshold.
std::pair<int, int> darkRows(const QImage& image, const QRect& area)
{
    // Both stay at -1 when no pixel is dark enough, so callers have to check before they subtract.
    // Otherwise the rows are inclusive and counted from the top of the image, not of the area.
    int first = -1, last = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100) {
                if (first < 0)
                    first = y;
                last = y;
                // One dark pixel settles the row, so the scan goes on with the next one.
                break;
            }
    return {first, last};
}

} // namespace

// The scale is fixed at 15 twips to the pixel, so the pixel figures below do not depend on the
// screen.
class FlexGridTest final : public QObject {
    Q_OBJECT
    const twips::ScopedPerPixel scale_{15, 15};

private Q_SLOTS:
    void clickMakesTheClickedCellCurrentFirst_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // Row 0 and column 0 are fixed, so (1, 1) is the first cell that a click can make current
        // and (2, 3) the last.
        QTest::newRow("first movable cell") << 1 << 1;
        QTest::newRow("last cell") << 2 << 3;
        QTest::newRow("middle") << 2 << 2;
    }
    void clickMakesTheClickedCellCurrentFirst()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        auto grid = smallGrid();
        std::vector<std::pair<int, int>> seen;
        // The cell is noted while the signal is being handled, not after the click. A grid that
        // sent the signal first and moved the current cell afterwards would record the old cell
        // here.
        connect(grid.get(), &FlexGrid::Click, grid.get(), [&] { seen.emplace_back(grid->Row(), grid->Col()); });
        QTest::mouseClick(grid.get(), Qt::LeftButton, {}, grid->cellRect(row, col).center());
        QCOMPARE(seen.size(), size_t(1));
        QCOMPARE(seen.front(), std::make_pair(row, col));
    }

    // A press that lands on no movable cell must not let a click handler
    // act on whichever cell happened to be current.
    void pressesOffTheCellsGiveNoClick_data()
    {
        QTest::addColumn<QPoint>("point");
        // Column 1 covers x 61 to 120 and row 1 covers y 31 to 60, counted after the one-pixel
        // border. Each point misses in one direction only: (270, 45) is level with row 1 but right
        // of the last column, which ends at 240.
        QTest::newRow("fixed row") << QPoint(90, 15);
        QTest::newRow("fixed column") << QPoint(20, 45);
        QTest::newRow("beyond the last column") << QPoint(270, 45);
        QTest::newRow("below the last row") << QPoint(90, 110);
        QTest::newRow("border") << QPoint(0, 45);
    }
    void pressesOffTheCellsGiveNoClick()
    {
        QFETCH(QPoint, point);
        auto grid = smallGrid();
        // The last cell is made current beforehand, so that both a stray signal and a moved
        // current cell would be noticed.
        grid->setRow(2);
        grid->setCol(3);
        QSignalSpy clicks(grid.get(), &FlexGrid::Click);
        QTest::mouseClick(grid.get(), Qt::LeftButton, {}, point);
        QCOMPARE(clicks.count(), 0);
        QCOMPARE(grid->Row(), 2);
        QCOMPARE(grid->Col(), 3);
    }

    void rightButtonAndReleaseOutsideGiveNoClick()
    {
        auto grid = smallGrid();
        QSignalSpy clicks(grid.get(), &FlexGrid::Click);
        QTest::mouseClick(grid.get(), Qt::RightButton, {}, grid->cellRect(1, 1).center());
        QTest::mousePress(grid.get(), Qt::LeftButton, {}, grid->cellRect(1, 1).center());
        // The point lies outside the 300 by 120 control. The press alone was on a good cell, so a
        // click takes the release as well.
        QTest::mouseRelease(grid.get(), Qt::LeftButton, {}, QPoint(400, 400));
        QCOMPARE(clicks.count(), 0);
    }

    void cellsFollowTheTwipsSizes()
    {
        auto grid = smallGrid();
        // Made taller first, because the row of 117 pixels set below would otherwise be cut at the
        // edge.
        grid->setHeight(400 * 15);
        grid->setColWidth(1, 1770);
        grid->setRowHeight(1, 1759);
        // One border pixel, then the fixed column's 60 pixels.
        QCOMPARE(grid->cellRect(1, 1), QRect(61, 31, 118, 117));
        // 1770 / 15 is exactly 118 pixels. 1759 / 15 is 117.27 and gives 117, so the next row
        // starts at 31 + 117 = 148.
        QCOMPARE(grid->cellRect(1, 2).left(), 61 + 118);
        QCOMPARE(grid->cellRect(2, 1).top(), 31 + 117);
        // Cells are cut at the control's edge.
        grid->setHeight(120 * 15);
        QCOMPARE(grid->cellRect(1, 1), QRect(61, 31, 118, 88));
    }

    void rowHeightMinRaisesLowerRowsOnly()
    {
        auto grid = smallGrid();
        grid->setRowHeight(1, 1759);
        // The other rows have 30 * 15 = 450 twips and are raised to 1575. Row 1 already has 1759
        // and keeps it.
        grid->setRowHeightMin(1575);
        QCOMPARE(grid->RowHeight(0), 1575);
        QCOMPARE(grid->RowHeight(1), 1759);
        QCOMPARE(grid->RowHeightMin(), 1575);
    }

    void resizingKeepsTheRemainingCells()
    {
        auto grid = smallGrid();
        grid->setRow(1);
        grid->setCol(2);
        grid->setText(QStringLiteral("kept"));
        grid->setRow(2);
        grid->setCol(3);
        grid->setText(QStringLiteral("dropped"));
        // The current cell (2, 3) is cut away here. The current row and column move back to the
        // last ones left, which gives (1, 2), the cell with the kept text.
        grid->setRows(2);
        grid->setCols(3);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 2);
        QCOMPARE(grid->Text(), QStringLiteral("kept"));
        // Growing again adds empty cells. The text that was cut off must not come back.
        grid->setRows(3);
        grid->setCols(4);
        QCOMPARE(grid->TextMatrix(2, 3), QString());
        QCOMPARE(grid->TextMatrix(1, 2), QStringLiteral("kept"));
    }

    void valuesOutsideTheGridAreIgnored()
    {
        auto grid = smallGrid();
        grid->setRow(1);
        grid->setCol(1);
        // One past the last row, and below the first column on the next line. Such values are
        // dropped and not moved to the nearest cell, unlike the current cell when the grid
        // shrinks.
        grid->setRow(3);
        grid->setCol(-1);
        grid->setColWidth(9, 100);
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 1);
        // Reading outside the grid gives zero or an empty string instead of failing.
        QCOMPARE(grid->ColWidth(9), 0);
        QCOMPARE(grid->TextMatrix(5, 5), QString());
    }

    void selectionFollowsTheMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<QPoint>>("selected");  // (col, row)
        QTest::newRow("free") << int(FlexSelectionMode::Free) << QList<QPoint>{{2, 1}};
        // Selecting by row leaves out the fixed column 0, and selecting by column leaves out the
        // fixed row 0.
        QTest::newRow("by row") << int(FlexSelectionMode::ByRow) << QList<QPoint>{{1, 1}, {2, 1}, {3, 1}};
        QTest::newRow("by column") << int(FlexSelectionMode::ByColumn) << QList<QPoint>{{2, 1}, {2, 2}};
    }
    void selectionFollowsTheMode()
    {
        QFETCH(int, mode);
        QFETCH(QList<QPoint>, selected);
        auto grid = smallGrid();
        grid->setSelectionMode(FlexSelectionMode(mode));
        grid->setRow(1);
        grid->setCol(2);
        // Goes through all twelve cells, so a cell selected too many fails just as one too few.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(grid->isSelected(r, c), selected.contains(QPoint(c, r)));
    }

    void coloursOfCellsSelectionAndBeyond()
    {
        auto grid = smallGrid();
        grid->setGridLines(FlexGridLines::None);
        grid->setBackColor(Qt::white);
        grid->setBackColorBkg(Peach);
        grid->setBackColorSel(Qt::yellow);
        grid->setBackColorFixed(Qt::gray);
        // This cell is the selection, so it is drawn in yellow while its neighbours stay white.
        grid->setRow(2);
        grid->setCol(2);
        const QImage image = grid->grab().toImage();
        QCOMPARE(image.pixelColor(grid->cellRect(1, 1).center()), QColor(Qt::white));
        QCOMPARE(image.pixelColor(grid->cellRect(2, 2).center()), QColor(Qt::yellow));
        QCOMPARE(image.pixelColor(grid->cellRect(0, 2).center()), QColor(Qt::gray));
        // The first point lies right of the last column, the second below the last row.
        QCOMPARE(image.pixelColor(QPoint(270, 60)), Peach);
        QCOMPARE(image.pixelColor(QPoint(90, 110)), Peach);
    }

    void pictureIsPlacedByItsAlignment_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QPoint>("topLeft");  // within the 60 x 30 cell, for a 20 x 10 picture
        QTest::newRow("left top") << int(FlexAlign::LeftTop) << QPoint(0, 0);
        // (60 - 20) / 2 = 20 across and (30 - 10) / 2 = 10 down. At the bottom the offset is 30 -
        // 10 = 20, at the right 60 - 20 = 40.
        QTest::newRow("centre") << int(FlexAlign::CenterCenter) << QPoint(20, 10);
        QTest::newRow("centre bottom") << int(FlexAlign::CenterBottom) << QPoint(20, 20);
        QTest::newRow("right centre") << int(FlexAlign::RightCenter) << QPoint(40, 10);
    }
    void pictureIsPlacedByItsAlignment()
    {
        QFETCH(int, align);
        QFETCH(QPoint, topLeft);
        auto grid = smallGrid();
        grid->setGridLines(FlexGridLines::None);
        grid->setBackColor(Qt::white);
        // The cell under test is the current one and is painted in the selection colour, so this
        // has to be white as well.
        grid->setBackColorSel(Qt::white);
        QPixmap red(20, 10);
        red.fill(Qt::red);
        // The picture and its alignment go to the current cell, so the cell must be chosen before
        // them.
        grid->setRow(1);
        grid->setCol(1);
        grid->setCellPicture(red);
        grid->setCellPictureAlignment(FlexAlign(align));
        const QImage image = grid->grab().toImage();
        const QRect cell = grid->cellRect(1, 1);
        const QRect expected(cell.topLeft() + topLeft, QSize(20, 10));
        // Looks at the whole cell and not just the expected place, so a picture drawn twice or
        // spilling over would fail too.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                QCOMPARE(image.pixelColor(x, y) == QColor(Qt::red), expected.contains(x, y));
    }

    // A trailing carriage return is an empty last line: a bottom-aligned
    // text ending in one stands one line higher than the same text without.
    void trailingCarriageReturnLiftsBottomText()
    {
        auto lowestInk = [](const QString& text) {
            auto grid = smallGrid();
            grid->setGridLines(FlexGridLines::None);
            grid->setBackColor(Qt::white);
            grid->setBackColorSel(Qt::white);
            // The text stands in the current cell and takes the selection's text colour. Black on
            // white keeps it well below the threshold of darkRows().
            grid->setForeColorSel(Qt::black);
            // The taller row leaves room for the line of text and the empty line beneath it.
            grid->setRowHeight(1, 100 * 15);
            grid->setRow(1);
            grid->setCol(1);
            grid->setCellAlignment(FlexAlign::CenterBottom);
            grid->setText(text);
            return darkRows(grid->grab().toImage(), grid->cellRect(1, 1));
        };
        const auto plain = lowestInk(QStringLiteral(" Back View "));
        const auto lifted = lowestInk(QStringLiteral(" Back View \r"));
        // Without ink both results would be -1, and their difference would say nothing about the
        // text.
        QVERIFY(plain.first >= 0 && lifted.first >= 0);
        // smallGrid() sets no font, so a new grid has the same one.
        const int line = QFontMetrics(FlexGrid(nullptr).Font()).lineSpacing();
        QCOMPARE(plain.second - lifted.second, line);
        // The pair of carriage return and line feed counts as one line break. Taken as two, it
        // would lift the text by another line.
        QCOMPARE(lowestInk(QStringLiteral(" Back View \r\n")), lifted);
    }
};

QTEST_MAIN(FlexGridTest)
#include "tst_flexgrid.moc"
