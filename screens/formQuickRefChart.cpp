/*
 * Shows the handshapes of the alphabet as pictures in a grid and swaps front and back views when
 * the last cell is clicked. The constructor loads the pictures once into holders; Form_Activate
 * then sizes the grid and fills it with the front views. A click runs through flexGrid_Click to
 * one of two fill methods, which share FillChart. The click handler picks the next view from
 * FrontViewShown alone, so that flag must match what was last drawn.
 */
#include "screens/formQuickRefChart.h"
#include "core/Global.h"
#include "toolkit/Fonts.h"
#include "toolkit/Resources.h"
#include "toolkit/Rounding.h"
#include "toolkit/ScreenParts.h"
#include "toolkit/Twips.h"
#include <QGuiApplication>
#include <QPalette>

namespace qs {
namespace {

// The bottom right cell of the grid of 4 by 7. FillChart writes the toggle there and
// flexGrid_Click tests for it, so both must use the same position.
constexpr int ToggleRow = 3;
constexpr int ToggleCol = 6;
const QColor Peach(255, 224, 192);

QPixmap letterPicture(const char* view, int letter)
{
    // Letter 0 is "a": view "front" with letter 2 gives "front_c.bmp".
    return resources::picture(QStringLiteral("%1_%2.bmp").arg(QLatin1String(view)).arg(QChar(u'a' + letter)));
}

} // namespace

formQuickRefChart::formQuickRefChart(ScreenHost& host, Global& g_)
    : ProgramScreen(host, QStringLiteral("Quellspan by Tolvane"), g_)
{
    lblTitle = parts::title(this, QStringLiteral("Alphabet"), 0, 0, 14895, 1095);
    Line1 = parts::rule(this, 840);

    flexGrid = new FlexGrid(this);
    flexGrid->setTwipsGeometry(1200, 1080, 12420, 7095);
    flexGrid->setFont(fonts::comicSans(14.25));
    flexGrid->setBackColor(Peach);
    flexGrid->setBackColorBkg(Peach);
    // A selected cell gets the same colours as the others, because filling the grid leaves the
    // toggle cell current and it would otherwise stand out.
    flexGrid->setBackColorSel(Peach);
    flexGrid->setForeColorSel(QGuiApplication::palette().color(QPalette::WindowText));
    connect(flexGrid, &FlexGrid::Click, this, [this] { flexGrid_Click(); });

    for (int i = 0; i < 26; ++i) {
        imgFront[i] = new PictureHolder(this);
        imgFront[i]->setPicture(letterPicture("front", i));
        imgBack[i] = new PictureHolder(this);
        imgBack[i]->setPicture(letterPicture("back", i));
    }
    // One element past the letters, so imgBack is a picture longer than imgFront.
    imgBack[26] = new PictureHolder(this);
    imgBack[26]->setPicture(resources::picture(QStringLiteral("toggle.bmp")));

    Line2 = parts::rule(this, 9240);
    cmdHelp = parts::navButton(this, QStringLiteral("Help"), 360, 8280);
    cmdHome = parts::navButton(this, QStringLiteral("Home"), 360, 9480);
    cmdBack = parts::navButton(this, QStringLiteral("Back"), 2520, 9480);
    cmdQuit = parts::navButton(this, QStringLiteral("Exit Program"), 12600, 9480);

    connect(cmdBack, &QPushButton::clicked, this,
            [this] { g.SwitchForm(ScreenId::QuickRefChart, g.ChartReturnForm); });
    connect(cmdHome, &QPushButton::clicked, this, [this] { g.SwitchForm(ScreenId::QuickRefChart, ScreenId::Home); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { g.ShowHelpTopic(QStringLiteral("SeeAlphabet.htm")); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { g.ExitProgram(); });
}

// Every showing lays the grid out afresh and opens on the front views. The
// columns and rows share the grid's inside, less a pixel or two for its
// border; a row is never lower than a picture and a pixel above and below.
void formQuickRefChart::Form_Activate()
{
    flexGrid->setRows(4);
    flexGrid->setCols(7);
    flexGrid->setFixedRows(0);
    flexGrid->setFixedCols(0);
    flexGrid->setGridLines(FlexGridLines::None);
    flexGrid->setSelectionMode(FlexSelectionMode::Free);

    const int pixelX = twips::perPixelX();
    const int pixelY = twips::perPixelY();
    // The picture of "b" stands for them all, so the letter pictures need to be of the same
    // height.
    flexGrid->setRowHeightMin(roundHalfEvenToInt(imgFront[1]->Height() + 2.0 * pixelY));
    // At 15 twips per pixel a column gets (12420 - 30) / 7 = 1770 twips and a row (7095 - 60) / 4
    // = 1758.75, rounded to 1759.
    for (int c = 0; c < 7; ++c)
        flexGrid->setColWidth(c, roundHalfEvenToInt((flexGrid->Width() - 2.0 * pixelX) / 7));
    for (int r = 0; r < 4; ++r)
        flexGrid->setRowHeight(r, roundHalfEvenToInt((flexGrid->Height() - 4.0 * pixelY) / 4));

    FillChartFrontView();
    FrontViewShown = 1;
}

void formQuickRefChart::FillChartFrontView()
{
    FillChart(imgFront, QStringLiteral(" Back View \r"));
}

void formQuickRefChart::FillChartBackView()
{
    // Leaves out element 26, the toggle picture, since FillChart takes exactly 26 letters.
    FillChart(std::span(imgBack).first<26>(), QStringLiteral(" Front View \r"));
}

// The toggle text names the view a click will show. Its trailing carriage
// return ends the text on an empty line, which lifts the bottom-aligned
// label onto the blank lower third of the toggle picture.
void formQuickRefChart::FillChart(std::span<PictureHolder* const, 26> letters, const QString& toggleText)
{
    int i = 0;
    // The cells are filled row by row. "z" (i = 25) lands in row 3, column 4; then i reaches 26
    // and ends both loops, so column 5 of that row gets no picture.
    for (int r = 0; r < 4 && i < 26; ++r) {
        flexGrid->setRow(r);
        for (int c = 0; c < 7 && i < 26; ++c) {
            flexGrid->setCol(c);
            flexGrid->setCellPicture(letters[i]->Picture());
            flexGrid->setCellPictureAlignment(FlexAlign::CenterCenter);
            ++i;
        }
    }

    // The cell setters act on the current cell, so row and column must be set before them.
    flexGrid->setRow(ToggleRow);
    flexGrid->setCol(ToggleCol);
    flexGrid->setCellPicture(imgBack[26]->Picture());
    flexGrid->setCellPictureAlignment(FlexAlign::CenterCenter);
    flexGrid->setCellAlignment(FlexAlign::CenterBottom);
    QFont font = flexGrid->Font();
    font.setPointSizeF(10);
    font.setBold(true);
    flexGrid->setFont(font);
    flexGrid->setText(toggleText);
}

void formQuickRefChart::flexGrid_Click()
{
    // Clicks on letters do nothing. This relies on Row and Col naming the clicked cell.
    if (flexGrid->Row() != ToggleRow || flexGrid->Col() != ToggleCol)
        return;
    if (FrontViewShown == 1) {
        FillChartBackView();
        FrontViewShown = 0;
    } else {
        FillChartFrontView();
        FrontViewShown = 1;
    }
}

} // namespace qs
