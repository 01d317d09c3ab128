/*
 * Shows the scores and missed words of a drill and prints them. FillResultsPage copies the counts,
 * the average and the misses from the shared Global into labels and two list boxes; Form_Activate
 * only refreshes two buttons, so the filling has to come before the switch to this page. Back
 * empties just the lists and keeps the scores, while Home and the level button end the drill. The
 * printout reads Global again, except for its title, which comes from the label on the page.
 */
#include "screens/formResults.h"
#include "core/Global.h"
#include "core/NumberText.h"
#include "platform/print/Printer.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/ScreenParts.h"
#include <algorithm>

namespace qs {
namespace {

constexpr int PanelHeightWithMisses = 4420;
// The "Speed" row made in buildPanel runs from 1800 to 1800 + 735 = 2535. If the rows there move,
// both heights must follow.
constexpr int PanelHeightWithoutMisses = 2540;  // ends just below the "Speed" row

// A label of the panel: "Comic Sans MS" 12, black on white.
Label* panelLabel(QWidget* panel, const QString& caption, int left, int top, int width, int height)
{
    Label* l = parts::text(panel, caption, left, top, width, height, 12);
    l->setForeColor(Qt::black);
    l->setOpaqueBackColor(Qt::white);
    return l;
}

// An opaque white row of the panel.
Shape* panelRow(QWidget* panel, int top, int width, int height, const QColor& fill, const QColor& border)
{
    auto* s = new Shape(panel);
    s->setTwipsGeometry(0, top, width, height);
    s->setFill(fill);
    s->setBorder(border, 1);
    return s;
}

ListBox* panelList(QWidget* panel, int left, int top, int width, int height)
{
    // Both lists are made here with the same font, which keeps entry k of one level with entry k
    // of the other.
    auto* list = new ListBox(panel);
    list->setTwipsGeometry(left, top, width, height);
    list->setFont(fonts::comicSans(12));
    list->setForeColor(Qt::black);
    list->setBackColor(Qt::white);
    return list;
}

} // namespace

formResults::formResults(ScreenHost& host, Global& g_)
    : ProgramScreen(host, QStringLiteral("Quellspan by Tolvane"), g_)
{
    // A first caption only; FillResultsPageLevelLabels replaces it with the level and mode.
    lblTitle = parts::title(this, QStringLiteral("Beginner Quiz"), 0, 120, 14895, 1095);
    Line4 = parts::rule(this, 960);
    lblYourResults = parts::text(this, QStringLiteral("Your Results:"), 4815, 1920, 5775, 735, 21.75);
    lblYourResults->setForeColor(colors::promptRed());
    lblYourResults->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    buildPanel();

    Line3 = parts::rule(this, 9240);
    cmdHelp = parts::navButton(this, QStringLiteral("Help"), 240, 8280);
    cmdBack = parts::navButton(this, QStringLiteral("Back to Quiz"), 5160, 8280);
    cmdBack->setFont(fonts::comicSans(12));
    cmdPrint = parts::navButton(this, QStringLiteral("Print Results"), 7680, 8280);
    cmdPrint->setFont(fonts::comicSans(12));
    cmdHome = parts::navButton(this, QStringLiteral("Home"), 240, 9480);
    cmdLevelHome = parts::navButton(this, QStringLiteral("More"), 2760, 9480);
    cmdQuit = parts::navButton(this, QStringLiteral("Exit Program"), 12600, 9480, 1932, 735);

    connect(cmdBack, &QPushButton::clicked, this, [this] {
        // The fill methods append to the lists, so they are emptied before the drill goes on;
        // otherwise the next filling would repeat the misses already listed. The counts in g are
        // left alone.
        listMissed->Clear();
        listYourAnswers->Clear();
        g.SwitchForm(ScreenId::Results, g.ResultsReturnForm);
    });
    connect(cmdHome, &QPushButton::clicked, this, [this] { leaveDrill(ScreenId::Home); });
    connect(cmdLevelHome, &QPushButton::clicked, this, [this] { leaveDrill(ScreenId::ChoosePracticeOrQuiz); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { g.ShowHelpTopic(QStringLiteral("howAmIDoing.htm")); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { printResults(); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { g.ExitProgram(); });

    // Each missed word stays beside the answer given for it.
    connect(listMissed, &ListBox::Scroll, this, [this] { listYourAnswers->setTopIndex(listMissed->TopIndex()); });
    // The link runs both ways, so either list can be the one scrolled. The same index fits both
    // because their entries are added in pairs.
    connect(listYourAnswers, &ListBox::Scroll, this, [this] { listMissed->setTopIndex(listYourAnswers->TopIndex()); });
}

// The children are made back to front, so that the rows lie behind the
// rules and labels and the lists in front of everything; the rows are a few
// twips wider than the panel, which clips them.
void formResults::buildPanel()
{
    frameResults = new Frame(this);
    frameResults->setTwipsGeometry(3840, 2880, 7092, PanelHeightWithMisses);
    // A copy: the panel's own palette changes with its back colour below.
    const QPalette system = frameResults->palette();
    frameResults->setBackColor(system.color(QPalette::HighlightedText));
    frameResults->setAutoFillBackground(true);
    const QColor window = system.color(QPalette::Base);
    const QColor windowText = system.color(QPalette::Text);

    // Each row starts slightly before the one above ends, so that their borders fall together
    // instead of doubling: this one ends at 615 and the next starts at 600.
    Shape2[0] = panelRow(frameResults, 0, 7095, 615, window, Qt::black);
    Shape1 = panelRow(frameResults, 600, 7095, 615, window, windowText);
    Shape3 = panelRow(frameResults, 1200, 7095, 615, window, windowText);
    Shape5 = panelRow(frameResults, 1800, 7095, 735, window, windowText);
    Shape4 = panelRow(frameResults, 2520, 7090, 852, Qt::white, windowText);
    Shape6 = panelRow(frameResults, 3360, 7095, 1070, window, windowText);

    // The rules are longer than the panel at its full height and are clipped by it, so they need
    // no change when FillResultsPageWordsMissedWithAnswer alters that height.
    Line1 = new Line(frameResults, 1440, 0, 1440, 4920);
    Line2 = new Line(frameResults, 4080, 0, 4080, 4800);

    lblNumWords = panelLabel(frameResults, QStringLiteral("Total"), 120, 120, 1215, 375);
    lblNumWordsAttempted = panelLabel(frameResults, QString(), 1560, 120, 2295, 375);
    lblCorrect = panelLabel(frameResults, QStringLiteral("Correct"), 120, 720, 1095, 375);
    lblNumCorrect = panelLabel(frameResults, QString(), 1560, 720, 2415, 375);
    lblIncorrect = panelLabel(frameResults, QStringLiteral("Incorrect"), 120, 1320, 1095, 375);
    lblNumIncorrect = panelLabel(frameResults, QString(), 1560, 1320, 2415, 375);
    lblAverageSpeed = panelLabel(frameResults, QStringLiteral("Speed"), 120, 1920, 1215, 375);
    // Sample text, overwritten by FillResultsPageNumbers.
    lblnumAverageSpeed = panelLabel(frameResults, QStringLiteral("2 letters per sec"), 1560, 1920, 2295, 495);
    lblCorrectItems = panelLabel(frameResults, QStringLiteral("Correct Answers"), 1560, 2760, 2055, 375);
    lblYourAnswers = panelLabel(frameResults, QStringLiteral("Your Answers"), 4200, 2760, 1695, 375);
    lblMissed = panelLabel(frameResults, QStringLiteral("Missed"), 120, 3600, 1095, 375);

    listMissed = panelList(frameResults, 1440, 3360, 2655, 1065);
    listYourAnswers = panelList(frameResults, 4080, 3360, 3015, 1065);
}

void formResults::FillResultsPageLevelLabels()
{
    // With a level named "Advanced" and a mode named "Quiz", the title becomes "Advanced Quiz" and
    // the heading "Your Quiz Results: ". printResultsOn reuses this title.
    const QString& mode = g.ModeNames[g.CurrentMode];
    lblTitle->setCaption(g.LevelNames[g.CurrentLevel] + QLatin1Char(' ') + mode);
    lblYourResults->setCaption(QStringLiteral("Your ") + mode + QStringLiteral(" Results: "));
}

void formResults::FillResultsPageWordsMissedWithAnswer()
{
    // Without misses the lower part is hidden and the panel shortened. lblCorrectItems is not in
    // the list below, but it goes too: its top, 2760, lies beneath the shorter panel's end at 2540
    // and is clipped.
    const bool missed = g.NumIncorrect != 0;
    for (QWidget* w : std::initializer_list<QWidget*>{Shape4, Shape6, lblYourAnswers, listYourAnswers, listMissed,
                                                       lblMissed})
        w->setVisible(missed);
    frameResults->setHeight(missed ? PanelHeightWithMisses : PanelHeightWithoutMisses);
    // The misses are counted from 1, so element 0 is not read, and both arrays must reach index
    // NumIncorrect.
    for (std::int32_t k = 1; k <= g.NumIncorrect; ++k) {
        listMissed->AddItem(g.MissedWords[k]);
        listYourAnswers->AddItem(g.MissedAnswers[k]);
    }
}

// Only turns values into text; the counts and the average must be final in g before the call.
void formResults::FillResultsPageNumbers()
{
    const QString words = QStringLiteral(" words");
    lblNumWordsAttempted->setCaption(WholeNumberText(g.NumWordsAttempted) + words);
    lblNumCorrect->setCaption(WholeNumberText(g.NumCorrect) + words);
    lblNumIncorrect->setCaption(WholeNumberText(g.NumIncorrect) + words);
    lblnumAverageSpeed->setCaption(SpeedText(g.AverageSpeed) + QStringLiteral(" letters per sec."));
}

// The three steps write to different controls and do not depend on each other's order. A second
// call without emptying the lists would show three misses as six entries.
void formResults::FillResultsPage()
{
    cmdLevelHome->setCaption(g.LevelNames[g.CurrentLevel]);
    FillResultsPageLevelLabels();
    FillResultsPageNumbers();
    FillResultsPageWordsMissedWithAnswer();
}

void formResults::Form_Activate()
{
    cmdLevelHome->setCaption(g.LevelNames[g.CurrentLevel]);
    // Set anew at each showing, because the flag in g can differ from one showing to the next.
    cmdBack->setVisible(g.ReturningToDrill);
}

// Home and the level button end the drill: its scores and lists go.
void formResults::leaveDrill(ScreenId target)
{
    // The state is cleared before the switch, so the target screen opens without the old scores.
    // The mode menu makes the same two calls in its Form_Activate, but formHome has no such
    // handler, so the way Home depends on these.
    g.ResetResults();
    g.EndDrill();
    g.SwitchForm(ScreenId::Results, target);
}

// Opens a document, lets printResultsOn write the lines and closes it, with a message if the start
// or the end fails.
void formResults::printResults()
{
    Printer& printer = *g.platform.printer;
    // Each failure says what went wrong and, where the print system gave
    // one, its reason; the page and its data stay as they were.
    const auto notPrinted = [&](const QString& why) {
        QString text = QStringLiteral("The results were not printed: ") + why;
        // The reason is asked for at the time of the message, so notPrinted has to be called right
        // after the step that failed, before the printer is used again.
        if (const QString reason = printer.failureReason(); !reason.isEmpty())
            text += QStringLiteral("\nThe printer says: ") + reason;
        g.platform.messages->showMessage(QStringLiteral("Quellspan"), text, MessageIcon::Error);
    };
    // Only Started goes on. The other cases return before a line is printed, so endDocument is
    // called just for a document that has begun.
    switch (printer.beginDocument(QStringLiteral("Quellspan results"))) {
    case PrintStart::Started:
        break;
    case PrintStart::NoDefaultPrinter:
        notPrinted(QStringLiteral("this computer has no default printer."));
        return;
    case PrintStart::NotAccepting:
        notPrinted(QStringLiteral("the printer does not accept print jobs now."));
        return;
    case PrintStart::Stopped:
        notPrinted(QStringLiteral("the printer is stopped."));
        return;
    case PrintStart::Failed:
        notPrinted(QStringLiteral("the printer could not start the document."));
        return;
    }
    printResultsOn(printer);
    // printResultsOn returns nothing, so trouble while the lines are printed can only be reported
    // from this result.
    if (!printer.endDocument())
        notPrinted(QStringLiteral("the print job failed."));
}

// The printout: "Courier New" 10 on character columns, bold up to the
// column headings of the misses. Misses that do not fit on the page go on
// to the next pages, each headed by the two column headings again.
void formResults::printResultsOn(Printer& printer)
{
    const QString font = QStringLiteral("Courier New");
    constexpr double points = 10;
    constexpr int column = 12;
    const auto at = [](int c, const QString& text) { return PrintLine{PrintPiece{c, text}}; };
    const auto empty = [&printer](int lines) {
        for (int i = 0; i < lines; ++i)
            printer.printLine({});
    };

    printer.setFont(font, points, true);
    empty(8);
    printer.printLine(at(column, QStringLiteral("Tolvane Quellspan")));
    // Read from the label, so the page must have been filled before printing.
    printer.printLine(at(column, lblTitle->Caption()));
    printer.printLine(at(column, printer.currentDateTimeText()));
    empty(2);
    // The four captions are padded to 15 characters; in this fixed-pitch font the values line up
    // at column 12 + 15 = 27.
    printer.printLine(at(column, QStringLiteral("Total words:   ") + WholeNumberText(g.NumWordsAttempted)));
    printer.printLine(at(column, QStringLiteral("Correct:       ") + WholeNumberText(g.NumCorrect)));
    printer.printLine(at(column, QStringLiteral("Incorrect:     ") + WholeNumberText(g.NumIncorrect)));
    printer.printLine(at(column, QStringLiteral("Average Speed: ") + SpeedText(g.AverageSpeed)
                                     + QStringLiteral(" letters per second")));
    // Without misses the printout ends after the scores, with no headings over an empty list.
    if (g.NumIncorrect <= 0)
        return;

    empty(2);
    printer.printLine(at(column, QStringLiteral("Missed words")));
    // The answers stand five empty cells after the longest missed word, and
    // never before column 34.
    qsizetype longest = 17;
    for (std::int32_t k = 1; k <= g.NumIncorrect; ++k)
        longest = std::max(longest, g.MissedWords[k].size());
    // 17 is the 12 columns before the word plus the five empty cells. A longest word of 20
    // characters fills columns 12 to 31 and puts the answers at 37; words of up to 17 leave them
    // at 34.
    const int answerColumn = int(longest) + 17;
    const PrintLine headings{{column, QStringLiteral("Correct Answers ")}, {answerColumn, QStringLiteral("Your Answers")}};
    printer.printLine(headings);
    printer.setFont(font, points, false);
    for (std::int32_t k = 1; k <= g.NumIncorrect; ++k) {
        // Tested before each miss rather than after it, so a new page begins only when there is a
        // miss to put on it. The headings need bold, and the font must then go back to regular for
        // the misses that follow.
        if (printer.linesLeftOnPage() < 1) {
            printer.newPage();
            printer.setFont(font, points, true);
            printer.printLine(headings);
            printer.setFont(font, points, false);
        }
        printer.printLine({{column, g.MissedWords[k]}, {answerColumn, g.MissedAnswers[k]}});
    }
}

} // namespace qs
