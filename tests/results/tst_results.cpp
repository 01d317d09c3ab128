// The results page: its fill, its buttons, the coupled lists and the
// printout as the recording printer receives it.
#include "screens/formResults.h"
#include "support/QuizScores.h"
#include "support/TestProgram.h"
#include <QScrollBar>
#include <QtTest>

using namespace qs;
using namespace qs::test;

// Fills the results page from scores put into the shared Global and checks its labels, its lists,
// the buttons that leave it and the lines it prints. Fixture starts the program and keeps the
// page; a test then calls setScores() before openPage(), because the fill reads the scores, and
// openPage() fills the page before it switches to it. Printed lines, message boxes, help calls and
// the end of the process go to recorders, so a test can read them back and carry on.
Q_DECLARE_METATYPE(qs::PrintStart)

namespace {

// A started program whose mode menu is a bare screen, so that what the level
// button leaves behind is seen before any handler of the menu changes it.
struct Fixture {
    TestProgram t;
    // Bound from t, so it must be declared after it; members are initialised in the order of
    // declaration.
    Global& g = t.g();
    formResults* page = nullptr;

    Fixture()
    {
        // Replaced before start(), so that the bare screen is in place before anything can open
        // the menu.
        t.screens().setFactory(ScreenId::ChoosePracticeOrQuiz, [](ScreenHost& host) {
            return new Screen(host, QStringLiteral("Quellspan by Tolvane "));
        });
        t.program().start();
        g.CurrentLevel = 3;  // Intermediate
        g.CurrentMode = 2;   // Quiz
        page = &t.screen<formResults>(ScreenId::Results);
    }

    // The number of misses also gives the incorrect count: 25 attempted, 3 correct and one miss
    // make 1 incorrect, a quiz left in the middle. The default speed of 2 shows as a plain 2.
    void setScores(int attempted, int correct, const Misses& misses, double speed = 2)
    {
        setQuizScores(g, attempted, correct, misses, speed);
    }

    // What the drill screen does: Back's caption and visibility, the fill,
    // the switch to the page.
    void openPage(bool returningToDrill)
    {
        // Has to be set before the switch, because the page's activation takes Back's visibility
        // from it.
        g.ReturningToDrill = returningToDrill;
        g.ResultsReturnForm = ScreenId::Home;
        page->cmdBack->setCaption(QStringLiteral("Back to ") + g.ModeNames[g.CurrentMode]);
        page->cmdBack->setVisible(returningToDrill);
        page->FillResultsPage();
        g.SwitchForm(t.screens().idOf(t.program().host.current()), ScreenId::Results);
    }

    QStringList rows(ListBox* list) const
    {
        QStringList r;
        for (int i = 0; i < list->ListCount(); ++i)
            r << list->List(i);
        return r;
    }

    QStringList printedTexts() const
    {
        QStringList texts;
        for (const auto& line : t.printer->allLines())
            texts << line.text();
        return texts;
    }
};

// Numbered from 1, while list rows count from 0, so row 25 holds word26 and answer26.
Misses manyMisses(int count)
{
    Misses m;
    for (int i = 1; i <= count; ++i)
        m << qMakePair(QStringLiteral("word%1").arg(i), QStringLiteral("answer%1").arg(i));
    return m;
}

// Eleven blanks, which put the text that follows in column 12 when columns count from 1.
const QString col12 = QString(11, QLatin1Char(' '));

} // namespace

class ResultsTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each test function and data row. The default locale belongs to the
    // whole process, and a failed comparison leaves the test early, so it is restored here and not
    // at the end of the locale test.
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    // Four of 25 questions are answered. The unit stays in the plural even for one, and the panel
    // has its full height of 4420 because there is a miss to list.
    void midQuizFillShowsTheCountsAndTheMisses()
    {
        Fixture f;
        f.setScores(25, 3, {{QStringLiteral("table"), QStringLiteral("cable")}}, 2.5);
        f.openPage(true);
        formResults& p = *f.page;
        QVERIFY(p.isShownScreen());
        QCOMPARE(p.lblTitle->Caption(), QStringLiteral("Intermediate Quiz"));
        QCOMPARE(p.lblYourResults->Caption(), QStringLiteral("Your Quiz Results: "));
        QCOMPARE(p.cmdLevelHome->Caption(), QStringLiteral("Intermediate"));
        QCOMPARE(p.lblNumWordsAttempted->Caption(), QStringLiteral("25 words"));
        QCOMPARE(p.lblNumCorrect->Caption(), QStringLiteral("3 words"));
        QCOMPARE(p.lblNumIncorrect->Caption(), QStringLiteral("1 words"));
        QCOMPARE(p.lblnumAverageSpeed->Caption(), QStringLiteral("2.5 letters per sec."));
        QCOMPARE(p.frameResults->Height(), 4420);
        for (QWidget* w : {static_cast<QWidget*>(p.Shape4), static_cast<QWidget*>(p.Shape6),
                           static_cast<QWidget*>(p.lblYourAnswers), static_cast<QWidget*>(p.listYourAnswers),
                           static_cast<QWidget*>(p.listMissed), static_cast<QWidget*>(p.lblMissed)})
            QVERIFY(!w->isHidden());
        QCOMPARE(f.rows(p.listMissed), QStringList{QStringLiteral("table")});
        QCOMPARE(f.rows(p.listYourAnswers), QStringList{QStringLiteral("cable")});
    }

    // The panel shrinks from 4420 to 2540 when there is nothing to list, and the lists with their
    // headings are hidden. After ResetResults() a drill with a miss must undo both, since the page
    // object is the same.
    void withoutMissesThePanelEndsBelowTheSpeedRow()
    {
        Fixture f;
        f.setScores(10, 10, {});
        f.openPage(false);
        formResults& p = *f.page;
        QCOMPARE(p.frameResults->Height(), 2540);
        QCOMPARE(p.lblNumIncorrect->Caption(), QStringLiteral("0 words"));
        QCOMPARE(p.listMissed->ListCount(), 0);
        QVERIFY(p.Shape4->isHidden());
        QVERIFY(p.Shape6->isHidden());
        QVERIFY(p.lblYourAnswers->isHidden());
        QVERIFY(p.listYourAnswers->isHidden());
        QVERIFY(p.listMissed->isHidden());
        QVERIFY(p.lblMissed->isHidden());
        // Still shown, but below the panel's edge, which clips it away.
        QVERIFY(!p.lblCorrectItems->isHidden());
        QVERIFY(p.lblCorrectItems->Top() >= p.frameResults->Height());
        QVERIFY(!p.frameResults->rect().intersects(p.lblCorrectItems->geometry()));

        // A later drill with misses brings the lower rows back.
        f.g.ResetResults();
        f.setScores(10, 9, {{QStringLiteral("a"), QStringLiteral("b")}});
        f.openPage(false);
        QCOMPARE(p.frameResults->Height(), 4420);
        QVERIFY(!p.listMissed->isHidden());
    }

    void thePanelStacksRowsBehindRulesAndLabelsAndListsInFront()
    {
        Fixture f;
        formResults& p = *f.page;
        // Qt keeps child widgets in stacking order, the backmost first, so a lower index means
        // drawn behind.
        const QObjectList order = p.frameResults->children();
        const auto at = [&order](QObject* o) { return order.indexOf(o); };
        for (Shape* row : {p.Shape2[0], p.Shape1, p.Shape3, p.Shape5, p.Shape4, p.Shape6}) {
            QVERIFY(at(row) < at(p.Line1));
            QVERIFY(at(row) < at(p.lblNumWords));
        }
        QVERIFY(at(p.Line2) < at(p.lblNumWords));
        QVERIFY(at(p.lblMissed) < at(p.listMissed));
        QCOMPARE(at(p.listYourAnswers), int(order.size()) - 1);
        // The rows overhang the 7092-twip panel, which clips them.
        QCOMPARE(p.Shape6->Top() + p.Shape6->Height(), 4430);
        QCOMPARE(p.Shape1->Width(), 7095);
        QCOMPARE(p.frameResults->Width(), 7092);
    }

    // The panel is drawn in the system's colours: its background in the
    // highlight-text colour, its rows (but the white headings row) in the
    // window colour. A palette in which the two differ shows each one
    // landing where it belongs.
    void thePanelTakesTheSystemsColours()
    {
        // The colours are taken while the page is built, so the palette has to be changed before
        // the Fixture. It is put back before the first comparison, because a failing one returns
        // at once and would leave the whole process with the changed palette.
        const QPalette before = QApplication::palette();
        QPalette system = before;
        system.setColor(QPalette::HighlightedText, QColor(10, 20, 30));
        system.setColor(QPalette::Base, QColor(250, 240, 200));
        QApplication::setPalette(system);
        Fixture f;
        QApplication::setPalette(before);
        formResults& p = *f.page;
        QCOMPARE(p.frameResults->palette().color(QPalette::Window), QColor(10, 20, 30));
        for (Shape* row : {p.Shape2[0], p.Shape1, p.Shape3, p.Shape5, p.Shape6})
            QCOMPARE(row->fill(), QColor(250, 240, 200));
        QCOMPARE(p.Shape4->fill(), QColor(Qt::white));
    }

    // 2.625 and 2.375 are exact in binary and so true halves: one goes down to 2.62, the other up
    // to 2.38, each to the even digit. Rounding halves up would give 2.63 for the first. Trailing
    // zeros are dropped, and the decimal sign follows the locale.
    void speedIsShownToHundredthsHalvesToEven_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("2.625") << 2.625 << "C" << "2.62";
        QTest::newRow("2.375") << 2.375 << "C" << "2.38";
        QTest::newRow("2.3456") << 2.3456 << "C" << "2.35";
        QTest::newRow("whole") << 2.0 << "C" << "2";
        QTest::newRow("decimal comma") << 2.625 << "de_DE" << "2,62";
    }
    void speedIsShownToHundredthsHalvesToEven()
    {
        QFETCH(double, speed);
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QLocale::setDefault(QLocale(locale));
        Fixture f;
        f.setScores(5, 5, {}, speed);
        f.openPage(false);
        QCOMPARE(f.page->lblnumAverageSpeed->Caption(), text + QStringLiteral(" letters per sec."));
        f.page->cmdPrint->click();
        QCOMPARE(f.printedTexts().last(), col12 + QStringLiteral("Average Speed: ") + text + QStringLiteral(" letters per second"));
    }

    void backIsShownOnlyWhenReturningToTheDrill_data()
    {
        QTest::addColumn<bool>("returning");
        QTest::newRow("How am I doing?") << true;
        QTest::newRow("end of a quiz") << false;
    }
    // Goes round openPage(), which would give Back the right visibility before the activation had
    // a chance to.
    void backIsShownOnlyWhenReturningToTheDrill()
    {
        QFETCH(bool, returning);
        Fixture f;
        f.setScores(4, 4, {});
        // The drill sets Back's visibility itself, but the activation decides.
        f.page->cmdBack->setVisible(!returning);
        f.g.ReturningToDrill = returning;
        f.page->FillResultsPage();
        f.g.SwitchForm(ScreenId::Home, ScreenId::Results);
        QCOMPARE(f.page->cmdBack->Visible(), returning);
        f.g.CurrentLevel = 4;  // the activation also renames the level button
        f.g.SwitchForm(ScreenId::Results, ScreenId::Home);
        f.g.SwitchForm(ScreenId::Home, ScreenId::Results);
        QCOMPARE(f.page->cmdLevelHome->Caption(), QStringLiteral("Advanced"));
    }

    // The rows go but the scores stay. The next fill adds the drill's misses again, so rows left
    // behind would show twice.
    void backEmptiesTheListsAndReturns()
    {
        Fixture f;
        f.setScores(3, 1, {{QStringLiteral("x"), QStringLiteral("y")}, {QStringLiteral("z"), QStringLiteral("w")}});
        f.openPage(true);
        QCOMPARE(f.page->cmdBack->Caption(), QStringLiteral("Back to Quiz"));
        f.page->cmdBack->click();
        QVERIFY(f.t.screens().existing(ScreenId::Home)->isShownScreen());
        QCOMPARE(f.page->listMissed->ListCount(), 0);
        QCOMPARE(f.page->listYourAnswers->ListCount(), 0);
        // The drill goes on: its scores stay.
        QCOMPARE(f.g.NumIncorrect, 2);
        QCOMPARE(f.g.NumWordsAttempted, 3);
    }

    void homeAndLevelButtonEndTheDrill_data()
    {
        QTest::addColumn<bool>("levelButton");
        QTest::addColumn<int>("target");
        QTest::newRow("Home") << false << int(ScreenId::Home);
        QTest::newRow("level button") << true << int(ScreenId::ChoosePracticeOrQuiz);
    }
    // Each counter starts out above zero, so one that the button does not reset shows up. The
    // level button leads to the bare screen of the Fixture, so the zeros come from the button's
    // own work. The letter total and the speed are not reset.
    void homeAndLevelButtonEndTheDrill()
    {
        QFETCH(bool, levelButton);
        QFETCH(int, target);
        Fixture f;
        f.setScores(25, 3, {{QStringLiteral("x"), QStringLiteral("y")}}, 3.5);
        f.g.NumQuestionsAnswered = 4;
        f.g.TotalLetters = 12;
        f.openPage(true);
        (levelButton ? f.page->cmdLevelHome : f.page->cmdHome)->click();
        QVERIFY(f.t.screens().existing(ScreenId(target))->isShownScreen());
        QCOMPARE(f.g.NumCorrect, 0);
        QCOMPARE(f.g.NumIncorrect, 0);
        QCOMPARE(f.g.NumWordsAttempted, 0);
        QCOMPARE(f.g.NumQuestionsAnswered, 0);
        QCOMPARE(f.page->listMissed->ListCount(), 0);
        QCOMPARE(f.page->listYourAnswers->ListCount(), 0);
        QCOMPARE(f.g.TotalLetters, 12);  // left to the drill's own set-up
        QCOMPARE(f.g.AverageSpeed, 3.5);
    }

    void rowsNeverDouble_data()
    {
        QTest::addColumn<QString>("between");
        QTest::newRow("Back") << "back";
        QTest::newRow("Home") << "home";
        QTest::newRow("level button") << "level";
        QTest::newRow("new drill") << "reset";
    }
    // The page is opened twice with one way of clearing it in between. After Back the second fill
    // has three misses, and two rows left over would make five; after the others it has one, and
    // leftovers would make three.
    void rowsNeverDouble()
    {
        QFETCH(QString, between);
        Fixture f;
        // An empty answer still takes a row, or the two lists would fall out of step.
        const Misses first{{QStringLiteral("cat"), QStringLiteral("cot")}, {QStringLiteral("dog"), QStringLiteral("")}};
        f.setScores(2, 0, first);
        f.openPage(true);
        if (between == QLatin1String("back"))
            f.page->cmdBack->click();
        else if (between == QLatin1String("home"))
            f.page->cmdHome->click();
        else if (between == QLatin1String("level"))
            f.page->cmdLevelHome->click();
        else
            f.g.ResetResults();
        // Back keeps the drill's misses; the others start a new drill.
        const Misses second = between == QLatin1String("back")
                                  ? first + Misses{{QStringLiteral("emu"), QStringLiteral("emo")}}
                                  : Misses{{QStringLiteral("emu"), QStringLiteral("emo")}};
        f.setScores(3, 0, second);
        f.openPage(false);
        QStringList words, answers;
        for (const auto& m : second) {
            words << m.first;
            answers << m.second;
        }
        QCOMPARE(f.rows(f.page->listMissed), words);
        QCOMPARE(f.rows(f.page->listYourAnswers), answers);
    }

    // Both directions are tried: the missed list moves the answers list, then the other way round.
    // It matters because a miss is read across the two lists, row by row.
    void scrollingOneListScrollsTheOther()
    {
        Fixture f;
        f.setScores(40, 0, manyMisses(40));
        f.openPage(false);
        // Lets pending layout events run, so that the scroll range read below is up to date.
        QCoreApplication::processEvents();
        ListBox* missed = f.page->listMissed;
        ListBox* answers = f.page->listYourAnswers;
        QVERIFY(missed->verticalScrollBar()->maximum() > 10);
        missed->setTopIndex(10);
        QCOMPARE(answers->TopIndex(), 10);
        // Works the scroll bar as a user does and not through setTopIndex(). The page size depends
        // on the list's height, so the test checks the direction and the match, not an exact row.
        answers->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(answers->TopIndex() > 10);
        QCOMPARE(missed->TopIndex(), answers->TopIndex());
        missed->verticalScrollBar()->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(answers->TopIndex(), 0);
        // Row k of both lists still belongs to the same miss.
        QCOMPARE(missed->List(25), QStringLiteral("word26"));
        QCOMPARE(answers->List(25), QStringLiteral("answer26"));
    }

    void helpAndExit()
    {
        Fixture f;
        f.setScores(1, 1, {});
        f.openPage(false);
        f.page->cmdHelp->click();
        QCOMPARE(f.t.help->calls.back().data, QByteArray("howAmIDoing.htm"));
        QVERIFY(f.page->isShownScreen());
        f.page->cmdQuit->click();
        QCOMPARE(f.t.processEnd->ends, 1);
        f.t.program().host.close();  // the page's unload handler
        QCOMPARE(f.t.processEnd->ends, 2);
    }

    // The head takes 21 lines: 8 blank, 3 of title and time, 2 blank, 4 values, 2 blank and 2
    // headings. The rows of misses follow, so index 21 is the first of them. The time is compared
    // as fixed text, so the program's clock has to stand still in tests.
    void printoutLinesColumnsAndWeights()
    {
        Fixture f;
        f.setScores(25, 3, {{QStringLiteral("keyboard"), QStringLiteral("keybored")}}, 2.625);
        f.openPage(true);
        f.page->cmdPrint->click();
        QCOMPARE(f.t.printer->documents.size(), size_t(1));
        const auto& doc = f.t.printer->last();
        QVERIFY(doc.sent);
        QCOMPARE(doc.pages.size(), size_t(1));
        const QStringList expected{
            "", "", "", "", "", "", "", "",
            col12 + "Tolvane Quellspan",
            col12 + "Intermediate Quiz",
            col12 + "3/14/2025 9:26:53 AM",
            "", "",
            col12 + "Total words:   25",
            col12 + "Correct:       3",
            col12 + "Incorrect:     1",
            col12 + "Average Speed: 2.62 letters per second",
            "", "",
            col12 + "Missed words",
            col12 + "Correct Answers       Your Answers",
            col12 + QString("keyboard").leftJustified(22) + "keybored",
        };
        QCOMPARE(f.printedTexts(), expected);
        const auto lines = f.t.printer->allLines();
        for (size_t i = 0; i < lines.size(); ++i) {
            QCOMPARE(lines[i].fontName, QStringLiteral("Courier New"));
            QCOMPARE(lines[i].points, 10.0);
            QCOMPARE(lines[i].bold, i < 21);  // bold off after line 21
        }
        // The four values start in column 27.
        QCOMPARE(lines[13].text().indexOf(QLatin1String("25")), 26);
        // The page and the data are as they were.
        QVERIFY(f.page->isShownScreen());
        QCOMPARE(f.page->listMissed->ListCount(), 1);
        QCOMPARE(f.g.NumIncorrect, 1);
    }

    // Seventeen lines are the head without its last four, the two blank lines and the two headings
    // above the misses. Bold goes off where the rows of misses begin, so without any it lasts to
    // the end.
    void printoutWithoutMissesIsBoldThroughout()
    {
        Fixture f;
        f.setScores(10, 10, {});
        f.openPage(false);
        f.page->cmdPrint->click();
        const auto lines = f.t.printer->allLines();
        QCOMPARE(lines.size(), size_t(17));
        QCOMPARE(lines.back().text(), col12 + QStringLiteral("Average Speed: 2 letters per second"));
        for (const auto& line : lines)
            QVERIFY(line.bold);
    }

    // The answers begin in column 12 plus the longest word plus 5, but not before column 34.
    // Seventeen letters give 12 + 17 + 5 = 34, the last length that fits the normal column; twenty
    // give 37.
    void answersColumnFollowsTheLongestMissedWord_data()
    {
        QTest::addColumn<QString>("longest");
        QTest::addColumn<int>("column");
        QTest::newRow("short words") << "cat" << 34;
        QTest::newRow("17 letters") << "abcdefghijklmnopq" << 34;
        QTest::newRow("20 letters") << "abcdefghijklmnopqrst" << 37;
    }
    void answersColumnFollowsTheLongestMissedWord()
    {
        QFETCH(QString, longest);
        QFETCH(int, column);
        Fixture f;
        // The longest word comes second, so the column must be known from the whole list before
        // the first row is printed.
        f.setScores(3, 1, {{QStringLiteral("dog"), QStringLiteral("dig")}, {longest, QStringLiteral("guess")}});
        f.openPage(false);
        f.page->cmdPrint->click();
        const auto lines = f.t.printer->allLines();
        QCOMPARE(lines.size(), size_t(23));
        QCOMPARE(lines[20].text().indexOf(QLatin1String("Your Answers")), column - 1);
        // Text starts in column 12 and dog takes 3, so column - 15 blanks lead up to the answer:
        // 22 of them for column 37.
        QCOMPARE(lines[21].text(), col12 + "dog" + QString(column - 12 - 3, ' ') + "dig");
        QCOMPARE(lines[22].text().indexOf(QLatin1String("guess")), column - 1);
        QCOMPARE(lines[22].text().indexOf(longest), 11);
    }

    // A missing answer must not leave blanks behind the word, nor shift the answer of the next
    // row, which still starts at index 33, column 34.
    void anEmptyAnswerLeavesTheWordAlone()
    {
        Fixture f;
        f.setScores(2, 0, {{QStringLiteral("moon"), QString()}, {QStringLiteral("sun"), QStringLiteral("son")}});
        f.openPage(false);
        QCOMPARE(f.rows(f.page->listYourAnswers), (QStringList{QString(), QStringLiteral("son")}));
        f.page->cmdPrint->click();
        const auto lines = f.t.printer->allLines();
        QCOMPARE(lines[21].text(), col12 + QStringLiteral("moon"));
        QCOMPARE(lines[22].text().indexOf(QLatin1String("son")), 33);
    }

    void manyMissesGoOnToFurtherPagesUnderTheHeadings()
    {
        Fixture f;
        f.t.printer->linesPerPage = 60;
        f.setScores(150, 30, manyMisses(120));
        f.openPage(false);
        f.page->cmdPrint->click();
        const auto& doc = f.t.printer->last();
        QVERIFY(doc.sent);
        // 21 lines of the head and 39 rows, then 59 rows and 22 rows, each
        // under the headings again.
        QCOMPARE(doc.pages.size(), size_t(3));
        QCOMPARE(doc.pages[0].size(), size_t(60));
        QCOMPARE(doc.pages[1].size(), size_t(60));
        QCOMPARE(doc.pages[2].size(), size_t(23));
        const QString headings = doc.pages[0][20].text();
        // Runs on across the pages. 39 + 59 + 22 rows make the 120 misses, so the final 121 shows
        // that no row was lost or printed twice at a page break.
        int next = 1;
        for (size_t p = 0; p < doc.pages.size(); ++p) {
            const auto& page = doc.pages[p];
            const size_t firstRow = p == 0 ? 21 : 1;
            if (p > 0) {
                QCOMPARE(page[0].text(), headings);
                QVERIFY(page[0].bold);
            }
            for (size_t i = firstRow; i < page.size(); ++i, ++next) {
                QCOMPARE(page[i].text(), col12 + QStringLiteral("word%1").arg(next).leftJustified(22, ' ')
                                             + QStringLiteral("answer%1").arg(next));
                // Bold is on for the repeated headings and must be switched off again for the rows
                // under them.
                QVERIFY(!page[i].bold);
            }
        }
        QCOMPARE(next, 121);
    }

    void noPrinterOrAFailedJobIsReported_data()
    {
        // PrintStart can be a column because it is declared as a meta type at the head of the
        // file.
        QTest::addColumn<PrintStart>("start");
        QTest::addColumn<bool>("jobFails");
        QTest::addColumn<QString>("reason");  // what the print system said
        QTest::addColumn<QString>("why");     // each failure says which it was
        QTest::newRow("no default printer") << PrintStart::NoDefaultPrinter << false << QString()
                                            << "this computer has no default printer.";
        QTest::newRow("printer will not start") << PrintStart::Failed << false << QString()
                                                << "the printer could not start the document.";
        QTest::newRow("job fails") << PrintStart::Started << true << QString() << "the print job failed.";
        // The printer's own words go on a second line. When it gives no reason, that line is left
        // out altogether and does not appear with an empty end.
        QTest::newRow("job refused, with the reason")
            << PrintStart::Started << true << "Destination is not accepting jobs."
            << "the print job failed.\nThe printer says: Destination is not accepting jobs.";
        QTest::newRow("printer refuses jobs")
            << PrintStart::NotAccepting << false << "Out of paper"
            << "the printer does not accept print jobs now.\nThe printer says: Out of paper";
        QTest::newRow("printer refuses jobs, no reason")
            << PrintStart::NotAccepting << false << QString() << "the printer does not accept print jobs now.";
        QTest::newRow("printer stopped") << PrintStart::Stopped << false << "Paper jam"
                                         << "the printer is stopped.\nThe printer says: Paper jam";
    }
    // The printer can fail at the start or later in the job. Either way there must be exactly one
    // error box, and page, lists, scores and program stay as they were. The same Fixture then
    // prints again, so a failure must not leave anything behind that blocks the next try.
    void noPrinterOrAFailedJobIsReported()
    {
        QFETCH(PrintStart, start);
        QFETCH(bool, jobFails);
        QFETCH(QString, reason);
        QFETCH(QString, why);
        Fixture f;
        RecordingPrinter& printer = *f.t.printer;
        printer.startResult = start;
        printer.jobFails = jobFails;
        printer.reason = reason;
        f.setScores(25, 3, {{QStringLiteral("table"), QStringLiteral("cable")}}, 2.5);
        f.openPage(true);
        f.page->cmdPrint->click();
        QCOMPARE(f.t.messages->shown.size(), size_t(1));
        const auto& box = f.t.messages->shown.front();
        QCOMPARE(box.title, QStringLiteral("Quellspan"));
        QCOMPARE(box.text, QStringLiteral("The results were not printed: ") + why);
        QVERIFY(!box.yesNo);
        QCOMPARE(box.icon, MessageIcon::Error);
        // Nothing else moved.
        QVERIFY(f.page->isShownScreen());
        QCOMPARE(f.page->lblNumWordsAttempted->Caption(), QStringLiteral("25 words"));
        QCOMPARE(f.rows(f.page->listMissed), QStringList{QStringLiteral("table")});
        QCOMPARE(f.g.NumIncorrect, 1);
        QCOMPARE(f.g.NumWordsAttempted, 25);
        // Stored misses count from 1, so the first one is at index 1.
        QCOMPARE(f.g.MissedWords[1], QStringLiteral("table"));
        QCOMPARE(f.t.processEnd->ends, 0);
        // A second try once the printer is back prints normally.
        printer.startResult = PrintStart::Started;
        printer.jobFails = false;
        printer.reason.clear();
        f.page->cmdPrint->click();
        QVERIFY(printer.last().sent);
        // Still the one box of the failed try: a successful print reports nothing.
        QCOMPARE(f.t.messages->shown.size(), size_t(1));
    }
};

QTEST_MAIN(ResultsTest)
#include "tst_results.moc"
