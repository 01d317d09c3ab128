// The alphabet chart: the grid's set-up, the letters' places, the toggle
// between front and back views, and the way out again.
#include "screens/formChoosePracticeOrQuiz.h"
#include "screens/formHome.h"
#include "screens/formQuickRefChart.h"
#include "support/TestProgram.h"
#include "toolkit/Twips.h"
#include <QDir>
#include <QtTest>
#include <optional>

using namespace qs;
using namespace qs::test;

namespace {

// Compared with the grid's colour properties and also with single pixels of the drawn grid, so it
// must match exactly.
const QColor Peach(255, 224, 192);

// A started program, with the chart opened the way the mode menu opens it.
struct Opened {
    TestProgram t;
    // Not owned here and never deleted by this struct. openFromModeMenu() sets it again at each
    // opening.
    formQuickRefChart* chart = nullptr;

    Opened()
    {
        t.program().start();
        openFromModeMenu();
    }
    // Works from whatever screen is shown: it goes to Home first if need be, then presses the real
    // buttons, so that the openers' own code runs. reopensOnTheFrontViews() calls it a second time
    // on a running program.
    void openFromModeMenu()
    {
        auto& home = t.screen<formHome>(ScreenId::Home);
        // SwitchForm() takes the screen to leave and then the one to show, so the current screen
        // has to be looked up. When Home is already shown, a switch from Home to itself is
        // avoided.
        if (!home.isShownScreen())
            t.g().SwitchForm(shown(), ScreenId::Home);
        home.cmdAlphabet->click();
        t.screen<formChoosePracticeOrQuiz>(ScreenId::ChoosePracticeOrQuiz).Command1[0]->click();
        chart = &t.screen<formQuickRefChart>(ScreenId::QuickRefChart);
    }
    ScreenId shown() { return t.screens().idOf(t.program().host.current()); }
    void clickCell(int row, int col)
    {
        // cellRect() is in the grid's own coordinates, so the click is sent to the grid and not to
        // the window.
        QTest::mouseClick(chart->flexGrid, Qt::LeftButton, {}, chart->flexGrid->cellRect(row, col).center());
    }
    // The toggle is the last of the 28 cells: 3 * 7 + 6 = 27. The letters take places 0 to 25, and
    // place 26, cell (3, 5), stays empty.
    void clickToggle() { clickCell(3, 6); }
};

bool picturesExist()
{
    // One picture is looked up for the whole set. Another one missing would show up later as a
    // null picture in verifyFilled(). The folder is joined to the name at compile time, so the
    // macro must be a string literal.
    return QFile::exists(QStringLiteral(QUELLSPAN_PROGRAM_DIR "/resources/front_a.bmp"));
}

// Checks the letters' pictures cell by cell and the toggle cell.
void verifyFilled(formQuickRefChart& chart, bool front)
{
    // Needs the toggle cell to be current, as a fill leaves it, because Text(), CellPicture() and
    // the alignments read the current cell. A failed check returns from this helper alone; the
    // calling test runs on, though it is already marked as failed.
    FlexGrid& grid = *chart.flexGrid;
    for (int i = 0; i < 26; ++i) {
        // The null check has to come before the comparison: two null pixmaps have equal cache
        // keys, so a chart without pictures would otherwise pass.
        const QPixmap expected = front ? chart.imgFront[i]->Picture() : chart.imgBack[i]->Picture();
        QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("letter %1").arg(i)));
        // Equal cache keys mean that the cell shares the holder's pixmap, which is stricter than
        // equal pixels. Letters run row by row: h is number 7 and lies in cell (1, 0), z is number
        // 25 and lies in cell (3, 4).
        QCOMPARE(grid.CellPictureAt(i / 7, i % 7).cacheKey(), expected.cacheKey());
    }
    QVERIFY(grid.CellPictureAt(3, 5).isNull());
    QCOMPARE(grid.TextMatrix(3, 5), QString());
    // The fill must end on the toggle cell. The checks from here to the label depend on it.
    QCOMPARE(grid.Row(), 3);
    QCOMPARE(grid.Col(), 6);
    // The toggle has one picture for both views, the 27th of the back pictures, so the expected
    // value does not depend on the view.
    QCOMPARE(grid.CellPicture().cacheKey(), chart.imgBack[26]->Picture().cacheKey());
    QCOMPARE(grid.CellPictureAlignment(), FlexAlign::CenterCenter);
    QCOMPARE(grid.CellAlignment(), FlexAlign::CenterBottom);
    // The label names the view that a click leads to, not the one on show. Its closing carriage
    // return adds an empty last line, which lifts the bottom-aligned words by one line.
    QCOMPARE(grid.Text(), front ? QStringLiteral(" Back View \r") : QStringLiteral(" Front View \r"));
    // QCOMPARE wants the same type on both sides, hence the cast to the field's 16-bit type.
    QCOMPARE(chart.FrontViewShown, std::int16_t(front ? 1 : 0));
}

// Whether the picture is drawn, pixel for pixel, centred in the cell.
bool drawnCentred(const QImage& grid, const QRect& cell, const QPixmap& picture)
{
    // Both sides are brought to one format, because images of different formats do not compare as
    // equal pixel by pixel.
    const QImage wanted = picture.toImage().convertToFormat(QImage::Format_RGB32);
    // An odd remainder rounds down. A back view of 105 by 104 pixels in a cell of 118 by 117
    // starts 6 pixels in and 6 down, since 13 / 2 is 6.
    const QPoint at(cell.left() + (cell.width() - wanted.width()) / 2, cell.top() + (cell.height() - wanted.height()) / 2);
    return grid.copy(QRect(at, wanted.size())).convertToFormat(QImage::Format_RGB32) == wanted;
}

} // namespace

// The tests that need a program build a fresh one, so no view or current cell passes from one test
// to the next. The scale is a member and therefore holds from before the first test until after
// the last.
class ChartTest final : public QObject {
    Q_OBJECT
    // Every test lays the chart out at 96 dpi, whatever the screen's.
    const twips::ScopedPerPixel scale_{15, 15};

private Q_SLOTS:
    // Qt Test runs this before the other tests and skips them all if it fails, so missing pictures
    // give one clear message instead of many failures.
    void initTestCase()
    {
        QVERIFY2(picturesExist(), "the chart's pictures are not built (target quellspan_assets)");
    }
    // The amounts taken off are two and four whole pixels in twips: 2 * 15 = 30 and 4 * 15 = 60 at
    // 96 dpi, 24 and 48 at 120 dpi. The quotients are rounded to the nearest twip, not cut, so
    // 1758.75 becomes 1759.
    void gridFigures_data()
    {
        QTest::addColumn<int>("twipsPerPixel");
        QTest::addColumn<int>("rowHeightMin");
        QTest::addColumn<int>("colWidth");
        QTest::addColumn<int>("rowHeight");
        // (12420 - 30) / 7 = 1770; (7095 - 60) / 4 = 1758.75; 1545 + 30.
        QTest::newRow("96 dpi") << 15 << 1575 << 1770 << 1759;
        // (12420 - 24) / 7 = 1770.86; (7095 - 48) / 4 = 1761.75; 103 * 12 + 24.
        QTest::newRow("120 dpi") << 12 << 1260 << 1771 << 1762;
    }
    void gridFigures()
    {
        QFETCH(int, twipsPerPixel);
        QFETCH(int, rowHeightMin);
        QFETCH(int, colWidth);
        QFETCH(int, rowHeight);
        // The optional lets the program be built inside the inner scope, under the row's own
        // scale, and still be alive for the checks after it.
        std::optional<Opened> o;
        {
            const twips::ScopedPerPixel scale(twipsPerPixel, twipsPerPixel);
            o.emplace();
        }
        FlexGrid& grid = *o->chart->flexGrid;
        QCOMPARE(grid.Rows(), 4);
        QCOMPARE(grid.Cols(), 7);
        QCOMPARE(grid.FixedRows(), 0);
        QCOMPARE(grid.FixedCols(), 0);
        QCOMPARE(grid.GridLines(), FlexGridLines::None);
        QCOMPARE(grid.SelectionMode(), FlexSelectionMode::Free);
        // The minimum lies below the row height in both cases, 1575 against 1759 and 1260 against
        // 1762, so it does not decide the heights checked below.
        QCOMPARE(grid.RowHeightMin(), rowHeightMin);
        for (int c = 0; c < 7; ++c)
            QCOMPARE(grid.ColWidth(c), colWidth);
        for (int r = 0; r < 4; ++r)
            QCOMPARE(grid.RowHeight(r), rowHeight);
    }

    void screenAndGridLook()
    {
        Opened o;
        formQuickRefChart& chart = *o.chart;
        QCOMPARE(o.shown(), ScreenId::QuickRefChart);
        QCOMPARE(o.t.program().host.windowTitle(), QStringLiteral("Quellspan by Tolvane"));
        QCOMPARE(chart.lblTitle->Caption(), QStringLiteral("Alphabet"));
        const FlexGrid& grid = *chart.flexGrid;
        // In twips; at 15 to the pixel the grid is 828 by 473 pixels.
        QCOMPARE(QRect(grid.Left(), grid.Top(), grid.Width(), grid.Height()), QRect(1200, 1080, 12420, 7095));
        QCOMPARE(grid.BackColor(), Peach);
        QCOMPARE(grid.BackColorBkg(), Peach);
        // The selection has the same colour as the cells, so the current cell does not stand out.
        QCOMPARE(grid.BackColorSel(), Peach);
        // Read from the palette at run time, because the colour depends on the system's settings.
        QCOMPARE(grid.ForeColorSel(), QGuiApplication::palette().color(QPalette::WindowText));
        QCOMPARE(grid.Font().family(), QStringLiteral("Comic Sans MS"));
        QCOMPARE(grid.Font().pointSizeF(), 10.0);
        QVERIFY(grid.Font().bold());
        const std::pair<CommandButton*, QString> buttons[] = {{chart.cmdHelp, "Help"},
                                                              {chart.cmdHome, "Home"},
                                                              {chart.cmdBack, "Back"},
                                                              {chart.cmdQuit, "Exit Program"}};
        for (const auto& [button, caption] : buttons)
            QCOMPARE(button->Caption(), caption);
        // The holders only store the pictures that the grid's cells show, so none of them may
        // appear on the screen itself.
        for (PictureHolder* picture : chart.imgFront)
            QVERIFY(!picture->Visible());
        for (PictureHolder* picture : chart.imgBack)
            QVERIFY(!picture->Visible());
    }

    void picturesAreTheLettersViews()
    {
        Opened o;
        for (int i = 0; i < 26; ++i) {
            QCOMPARE(o.chart->imgFront[i]->Picture().size(), QSize(106, 103));
            QCOMPARE(o.chart->imgBack[i]->Picture().size(), QSize(105, 104));
        }
        // The toggle's picture has a size of its own. At 106 pixels it is the tallest of the set
        // and still fits the 117-pixel row.
        QCOMPARE(o.chart->imgBack[26]->Picture().size(), QSize(103, 106));
        // 103 pixels * 15 = 1545 twips, the picture height from which the grid's least row height
        // is worked out.
        QCOMPARE(o.chart->imgFront[1]->Height(), 1545);
    }

    void opensOnTheFrontViewsInAlphabetOrder()
    {
        Opened o;
        verifyFilled(*o.chart, true);
    }

    void toggleAlternatesTheViews()
    {
        Opened o;
        // Starts from the front view, so the first click must give the back. The third click shows
        // that the change works again after a full round.
        for (bool front : {false, true, false}) {
            o.clickToggle();
            verifyFilled(*o.chart, front);
        }
    }

    void clicksElsewhereChangeNothing_data()
    {
        QTest::addColumn<bool>("onBackView");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // Row and column follow from the letter's number: j is 9 = 1 * 7 + 2, z is 25 = 3 * 7 + 4,
        // and u is 20 = 2 * 7 + 6, in the toggle's own column.
        QTest::newRow("a") << false << 0 << 0;
        QTest::newRow("j") << false << 1 << 2;
        QTest::newRow("z") << false << 3 << 4;
        QTest::newRow("empty cell") << false << 3 << 5;
        QTest::newRow("back view, u above the toggle") << true << 2 << 6;
        QTest::newRow("back view, empty cell") << true << 3 << 5;
    }
    void clicksElsewhereChangeNothing()
    {
        QFETCH(bool, onBackView);
        QFETCH(int, row);
        QFETCH(int, col);
        Opened o;
        if (onBackView)
            o.clickToggle();
        o.clickCell(row, col);
        FlexGrid& grid = *o.chart->flexGrid;
        QCOMPARE(grid.Row(), row);
        QCOMPARE(grid.Col(), col);
        QCOMPARE(o.chart->FrontViewShown, std::int16_t(onBackView ? 0 : 1));
        // The click has moved the current cell, and verifyFilled() reads the toggle's contents
        // through it, so it is put back first. Moving it by code must not change the view either.
        grid.setRow(3);
        grid.setCol(6);
        verifyFilled(*o.chart, !onBackView);
    }

    // The strip below the last row belongs to no cell; right after a fill
    // the toggle cell is current, and a press there must not toggle.
    void clickBelowTheRowsChangesNothing()
    {
        Opened o;
        FlexGrid& grid = *o.chart->flexGrid;
        const QRect toggle = grid.cellRect(3, 6);
        QVERIFY(toggle.bottom() + 2 < grid.height() - 1);
        QTest::mouseClick(&grid, Qt::LeftButton, {}, QPoint(toggle.center().x(), toggle.bottom() + 2));
        verifyFilled(*o.chart, true);
    }

    void reopensOnTheFrontViews()
    {
        Opened o;
        // Leaves the chart in the back view, so that a chart reopened without a new fill would be
        // noticed.
        o.clickToggle();
        verifyFilled(*o.chart, false);
        o.chart->cmdBack->click();
        QCOMPARE(o.shown(), ScreenId::ChoosePracticeOrQuiz);
        o.t.screen<formChoosePracticeOrQuiz>(ScreenId::ChoosePracticeOrQuiz).Command1[0]->click();
        QCOMPARE(o.shown(), ScreenId::QuickRefChart);
        verifyFilled(*o.chart, true);
        // Home and another level lead back to the same chart, again in front view.
        o.clickToggle();
        o.chart->cmdHome->click();
        QCOMPARE(o.shown(), ScreenId::Home);
        // Home is shown at this point, so the helper goes straight to its buttons.
        o.openFromModeMenu();
        verifyFilled(*o.chart, true);
    }

    void backReturnsToTheOpener_data()
    {
        QTest::addColumn<int>("opener");
        QTest::newRow("mode menu") << int(ScreenId::ChoosePracticeOrQuiz);
        QTest::newRow("drill screen") << int(ScreenId::Practice);
    }
    void backReturnsToTheOpener()
    {
        QFETCH(int, opener);
        TestProgram t;
        t.program().start();
        const ScreenId from = ScreenId(opener);
        // The opener has to be the shown screen before it can be left for the chart, just as when
        // a learner comes from it.
        t.g().SwitchForm(ScreenId::Home, from);
        // As the openers do: name the way back, then switch to the chart.
        t.g().ChartReturnForm = from;
        t.g().ReturningToDrill = from == ScreenId::Practice;
        t.g().SwitchForm(from, ScreenId::QuickRefChart);
        auto& chart = t.screen<formQuickRefChart>(ScreenId::QuickRefChart);
        QVERIFY(chart.isShownScreen());
        // Opening the chart must leave this value alone, since the Back button relies on it.
        QCOMPARE(t.g().ChartReturnForm, from);
        chart.cmdBack->click();
        QCOMPARE(t.screens().idOf(t.program().host.current()), from);
        // The chart is hidden and not destroyed, which is why the reference is still good here.
        QVERIFY(chart.isHidden());
    }

    void helpHomeAndExit()
    {
        Opened o;
        o.chart->cmdHelp->click();
        QCOMPARE(o.t.help->calls.size(), size_t(1));
        QCOMPARE(o.t.help->calls.front().data, QByteArray("SeeAlphabet.htm"));
        // The test's process end merely counts, so the program lives on after the exit and the
        // remaining steps can run.
        o.chart->cmdQuit->click();
        QCOMPARE(o.t.processEnd->ends, 1);
        QCOMPARE(o.t.media->commands.last(), QByteArray("close animation"));
        // Closing the window ends the program as well, which raises the count from 1 to 2.
        o.t.program().host.close();
        QCOMPARE(o.t.processEnd->ends, 2);
        o.chart->cmdHome->click();
        QCOMPARE(o.shown(), ScreenId::Home);
    }

    // Every letter's picture is drawn whole in the middle of its cell, the
    // empty cell and the area beyond the cells are peach, and the toggle's
    // label lies centred over the blank lower third of its picture. With
    // QUELLSPAN_SCREENSHOTS set to a folder, both views are saved there.
    void bothViewsAreDrawn()
    {
        Opened o;
        const QString shots = qEnvironmentVariable("QUELLSPAN_SCREENSHOTS");
        for (bool front : {true, false}) {
            if (!front)
                o.clickToggle();
            FlexGrid& grid = *o.chart->flexGrid;
            // The grid is grabbed alone, so the rectangles from cellRect() can be used on the
            // image as they are.
            const QImage image = grid.grab().toImage();
            for (int i = 0; i < 26; ++i) {
                const QPixmap& picture = front ? o.chart->imgFront[i]->Picture() : o.chart->imgBack[i]->Picture();
                QVERIFY2(drawnCentred(image, grid.cellRect(i / 7, i % 7), picture),
                         qPrintable(QStringLiteral("letter %1").arg(QChar(u'a' + i))));
            }
            QCOMPARE(image.pixelColor(grid.cellRect(3, 5).center()), Peach);
            // The third line from the bottom, 470 of 473, lies in the strip below the last row.
            QCOMPARE(image.pixelColor(QPoint(grid.cellRect(3, 6).center().x(), grid.height() - 3)), Peach);

            // The label: the pixels where the toggle cell differs from its picture.
            const QRect cell = grid.cellRect(3, 6);
            // drawnCentred() cannot serve here, because the label is drawn over the picture. The
            // same centring is used, but the differing pixels are collected instead.
            const QImage toggle = o.chart->imgBack[26]->Picture().toImage().convertToFormat(QImage::Format_RGB32);
            const QPoint at(cell.left() + (cell.width() - toggle.width()) / 2,
                            cell.top() + (cell.height() - toggle.height()) / 2);
            // Starts as a null rectangle, and uniting that with a pixel gives just the pixel. The
            // result is the smallest box around the label.
            QRect ink;
            for (int y = 0; y < toggle.height(); ++y)
                for (int x = 0; x < toggle.width(); ++x)
                    if (image.pixel(at.x() + x, at.y() + y) != toggle.pixel(x, y))
                        ink |= QRect(x, y, 1, 1);
            QVERIFY(!ink.isEmpty());
            QVERIFY2(ink.top() >= toggle.height() * 2 / 3, qPrintable(QStringLiteral("label top %1").arg(ink.top())));
            QVERIFY(ink.bottom() < toggle.height());
            // Left and right are both inclusive, and halving as a double keeps the half pixel. Two
            // pixels of play allow for the shapes of the letters.
            QVERIFY(qAbs((ink.left() + ink.right()) / 2.0 - toggle.width() / 2.0) <= 2.0);

            if (!shots.isEmpty()) {
                QDir().mkpath(shots);
                const QString name = front ? QStringLiteral("chart_front.png") : QStringLiteral("chart_back.png");
                // Saves the whole window, not just the grid, and a picture that cannot be written
                // fails the test.
                QVERIFY(o.t.program().host.grab().save(shots + QLatin1Char('/') + name));
            }
        }
    }
};

// Supplies main() with an application object. The moc file is included below because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(ChartTest)
#include "tst_chart.moc"
