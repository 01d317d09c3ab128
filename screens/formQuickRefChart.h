#pragma once
#include "core/ProgramScreen.h"
#include "toolkit/CommandButton.h"
#include "toolkit/FlexGrid.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"
#include "toolkit/PictureHolder.h"
#include <array>
#include <cstdint>
#include <span>

namespace qs {

class Global;

// The alphabet chart: the handshape of every letter in a grid of 4 rows by
// 7 columns, from the front or, after a click on the toggle cell in the
// bottom right corner, from behind. Every showing opens on the front views.
class formQuickRefChart : public ProgramScreen {
    Q_OBJECT
public:
    formQuickRefChart(ScreenHost& host, Global& g);

    void Form_Activate() override;

    Label* lblTitle;
    Line* Line1;
    FlexGrid* flexGrid;
    std::array<PictureHolder*, 26> imgFront;  // letter 0 "a" .. 25 "z"
    std::array<PictureHolder*, 27> imgBack;   // the letters, then 26: the toggle picture
    Line* Line2;
    CommandButton* cmdHelp;
    CommandButton* cmdHome;
    CommandButton* cmdBack;
    CommandButton* cmdQuit;

    // 1 while the grid shows the front views, 0 while the back views.
    std::int16_t FrontViewShown = 0;

private:
    void FillChartFrontView();
    void FillChartBackView();
    // Puts the pictures in the 26 letter cells and fills the toggle cell,
    // which stays the current cell.
    void FillChart(std::span<PictureHolder* const, 26> letters, const QString& toggleText);
    void flexGrid_Click();
};

} // namespace qs
