#pragma once
#include "core/ProgramScreen.h"
#include "core/ScreenId.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Frame.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"
#include "toolkit/ListBox.h"
#include "toolkit/Shape.h"
#include <array>

namespace qs {

class Global;
class Printer;

// The results page: the scores of the current drill, every missed word
// beside the answer given for it, and their printout. The drill screen sets
// cmdBack, fills the page and then switches to it; the page is never shown
// unfilled.
class formResults : public ProgramScreen {
    Q_OBJECT
public:
    formResults(ScreenHost& host, Global& g);

    // The steps of FillResultsPage.
    void FillResultsPageLevelLabels();
    void FillResultsPageWordsMissedWithAnswer();
    void FillResultsPageNumbers();
    // Writes the level button, the titles, the four rows and, appended to
    // the lists, the misses. The lists must be empty before (Back and
    // ResetResults empty them).
    void FillResultsPage();

    void Form_Activate() override;

    Label* lblTitle;
    Line* Line4;
    Label* lblYourResults;

    // The panel of results; its children are placed relative to it and
    // clipped by it. Back to front: the white rows, the rules, the labels,
    // the two lists.
    Frame* frameResults;
    std::array<Shape*, 1> Shape2;  // "Total" row
    Shape* Shape1;                 // "Correct" row
    Shape* Shape3;                 // "Incorrect" row
    Shape* Shape5;                 // "Speed" row
    Shape* Shape4;                 // the column headings
    Shape* Shape6;                 // the row of the two lists
    Line* Line1;
    Line* Line2;
    Label* lblNumWords;
    Label* lblNumWordsAttempted;
    Label* lblCorrect;
    Label* lblNumCorrect;
    Label* lblIncorrect;
    Label* lblNumIncorrect;
    Label* lblAverageSpeed;
    Label* lblnumAverageSpeed;
    Label* lblCorrectItems;
    Label* lblYourAnswers;
    Label* lblMissed;
    ListBox* listMissed;
    ListBox* listYourAnswers;

    Line* Line3;
    CommandButton* cmdHelp;
    CommandButton* cmdBack;  // caption set by the drill screen; each showing shows it only while ReturningToDrill
    CommandButton* cmdPrint;
    CommandButton* cmdHome;
    CommandButton* cmdLevelHome;
    CommandButton* cmdQuit;

private:
    void buildPanel();
    void leaveDrill(ScreenId target);
    void printResults();
    void printResultsOn(Printer& printer);
};

} // namespace qs
