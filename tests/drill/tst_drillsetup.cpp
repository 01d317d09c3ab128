// The drill screen's frame: its controls, the video window, the layout of a
// new drill for every level and mode, resuming a drill, the navigation and
// the speed slider.
#include "DrillFixture.h"
#include "screens/formResults.h"
#include "slider/zelSlider.h"
#include "toolkit/Twips.h"
#include "video/VideoDisplay.h"

using namespace qs;
using namespace qs::test;

namespace {

// Looks a control up by its design name, so that a test row can name it as text. The map is built
// from the given screen on each call and so holds the pointers of the current fixture, not those
// of an earlier one. The array elements are listed as "Option1(0)" and "Option1(3)", the first and
// last option.
QWidget* control(formPractice& p, const QString& name)
{
    const std::map<QString, QWidget*> byName = {
        {"lblTitle", p.lblTitle},         {"lblType", p.lblType},
        {"txtEnter", p.txtEnter},         {"Option1(0)", p.Option1[0]},
        {"Option1(3)", p.Option1[3]},     {"lblFeedback", p.lblFeedback},
        {"cmdLeft", p.cmdLeft},           {"cmdRight", p.cmdRight},
        {"sldSpeedControl", p.sldSpeedControl}, {"lblSlow", p.lblSlow},
        {"lblSpeedControl", p.lblSpeedControl}, {"lblLettersPerSecond", p.lblLettersPerSecond},
        {"cmdHelp", p.cmdHelp},           {"cmdHome", p.cmdHome},
        {"cmdBack", p.cmdBack},           {"cmdQuickRefChart", p.cmdQuickRefChart},
        {"cmdHow", p.cmdHow},             {"lblCorrect", p.lblCorrect},
        {"lblNumCorrect", p.lblNumCorrect}, {"lblIncorrect", p.lblIncorrect},
        {"lblNumIncorrect", p.lblNumIncorrect}, {"cmdQuit", p.cmdQuit},
    };
    // A name not in the table makes at() throw std::out_of_range, so a misspelt row ends in an
    // exception, not in a null widget.
    return byName.at(name);
}

// A template because Left, Top, Width and Height are called on the control's own type, not through
// QWidget. The QRect only carries the four numbers, in twips; it is not a pixel rectangle.
template <class W>
QRect twipsRect(const W* w)
{
    return {w->Left(), w->Top(), w->Width(), w->Height()};
}

// Finds the control's real type by trying each cast in turn, as qobject_cast gives null for a type
// that does not match. A control of another type ends at the empty rectangle, which equals no
// designed position, so a new kind of control needs its own branch here.
QRect twipsOf(QWidget* w)
{
    if (auto* l = qobject_cast<Label*>(w))
        return twipsRect(l);
    if (auto* b = qobject_cast<CommandButton*>(w))
        return twipsRect(b);
    if (auto* t = qobject_cast<TextBox*>(w))
        return twipsRect(t);
    if (auto* o = qobject_cast<OptionButton*>(w))
        return twipsRect(o);
    if (auto* s = qobject_cast<zelSlider*>(w))
        return twipsRect(s);
    return {};
}

// Reads the text the learner sees, which is Text() for the answer box and Caption() for the
// others. The slider has no branch and gives a null string; QString compares that equal to the ""
// in its row.
QString captionOf(QWidget* w)
{
    if (auto* l = qobject_cast<Label*>(w))
        return l->Caption();
    if (auto* b = qobject_cast<CommandButton*>(w))
        return b->Caption();
    if (auto* t = qobject_cast<TextBox*>(w))
        return t->Text();
    if (auto* o = qobject_cast<OptionButton*>(w))
        return o->Caption();
    return {};
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the slot
// of the same name. Tests share no state: each one builds its own Drill, with a newly started
// program and recording devices, and a test with rows does so again for each row.
class DrillSetupTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // As the start-up leaves the screen: created, hidden, never set up.
    void controlsAsDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        // Font size in points; 0 means that the row has no font to check, which also leaves its
        // bold column unread.
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::newRow("lblTitle") << "lblTitle" << "" << QRect(0, 240, 14895, 1095) << 36.0 << true;
        QTest::newRow("lblType") << "lblType" << "Which word is it?" << QRect(360, 1440, 4095, 615) << 21.75 << true;
        QTest::newRow("txtEnter") << "txtEnter" << "" << QRect(360, 2280, 4215, 615) << 14.25 << false;
        // Of the four options only the ends are checked. They lie 1440 twips apart, 3720 - 2280,
        // which is three steps of 480.
        QTest::newRow("Option1(0)") << "Option1(0)" << "" << QRect(480, 2280, 3372, 372) << 12.0 << false;
        QTest::newRow("Option1(3)") << "Option1(3)" << "" << QRect(480, 3720, 3372, 372) << 12.0 << false;
        QTest::newRow("lblFeedback") << "lblFeedback" << "" << QRect(360, 4200, 4095, 855) << 14.25 << false;
        QTest::newRow("cmdLeft") << "cmdLeft" << "&Play" << QRect(360, 5400, 1935, 732) << 15.75 << false;
        QTest::newRow("cmdRight") << "cmdRight" << "Repeat" << QRect(2520, 5400, 1935, 732) << 15.75 << false;
        // The slider shows no text, so its 0.0 turns the font checks off.
        QTest::newRow("sldSpeedControl") << "sldSpeedControl" << "" << QRect(360, 6360, 4140, 240) << 0.0 << false;
        QTest::newRow("lblSlow") << "lblSlow" << "Slow" << QRect(351, 6786, 806, 260) << 9.75 << false;
        QTest::newRow("lblSpeedControl") << "lblSpeedControl" << "Fast" << QRect(3757, 6786, 702, 260) << 9.75 << false;
        // This caption belongs to the slider's starting value of 10; theSliderSetsTheSpeed checks
        // the two ends of the range.
        QTest::newRow("lblLettersPerSecond") << "lblLettersPerSecond" << "2 letters per second"
                                             << QRect(1924, 7085, 2535, 260) << 9.75 << false;
        QTest::newRow("cmdHelp") << "cmdHelp" << "Help" << QRect(360, 8280, 1932, 732) << 9.75 << true;
        QTest::newRow("cmdHome") << "cmdHome" << "Home" << QRect(360, 9480, 1932, 732) << 9.75 << true;
        QTest::newRow("cmdBack") << "cmdBack" << "I Quit" << QRect(2520, 9480, 1932, 732) << 9.75 << true;
        QTest::newRow("cmdQuickRefChart") << "cmdQuickRefChart" << "Alphabet" << QRect(4680, 9480, 1932, 732) << 9.75
                                          << true;
        QTest::newRow("cmdHow") << "cmdHow" << "How am I doing?" << QRect(7800, 9480, 1932, 732) << 9.75 << true;
        QTest::newRow("lblCorrect") << "lblCorrect" << "Correct:" << QRect(9960, 9560, 975, 375) << 9.0 << true;
        QTest::newRow("lblNumCorrect") << "lblNumCorrect" << "" << QRect(10920, 9550, 375, 375) << 9.75 << true;
        QTest::newRow("lblIncorrect") << "lblIncorrect" << "Incorrect: " << QRect(9960, 9920, 975, 375) << 9.0 << true;
        QTest::newRow("lblNumIncorrect") << "lblNumIncorrect" << "" << QRect(10920, 9910, 375, 375) << 9.75 << true;
        QTest::newRow("cmdQuit") << "cmdQuit" << "Exit Program" << QRect(12600, 9480, 1932, 732) << 9.75 << true;
    }
    void controlsAsDesigned()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        QFETCH(double, points);
        QFETCH(bool, bold);
        Drill d;
        formPractice& p = d.p();
        // The fixture has started the program but open() has not run, so the values below are the
        // designed ones, before newDrill's layout moves anything.
        QVERIFY(p.isHidden());
        QWidget* w = control(p, name);
        QCOMPARE(twipsOf(w), twips);
        QCOMPARE(captionOf(w), caption);
        // isHidden() asks for the control's own flag. isVisible() would be false for every control
        // here, since the screen around them is hidden.
        QVERIFY(!w->isHidden());
        QVERIFY(w->isEnabled());
        if (points > 0) {
            QCOMPARE(w->font().family(), QStringLiteral("Comic Sans MS"));
            QCOMPARE(w->font().pointSizeF(), points);
            QCOMPARE(w->font().bold(), bold);
        }
    }

    // Checks the designed look on a screen that was never opened. Colours are read from the
    // palette by role: Window for a ground, WindowText for writing. The command buttons keep
    // theirs in buttonColor().
    void coloursAndAlignment()
    {
        Drill d;
        formPractice& p = d.p();
        QCOMPARE(p.Caption(), QStringLiteral("Quellspan by Tolvane"));
        QCOMPARE(p.palette().color(QPalette::Window), QColor(192, 192, 255));
        QCOMPARE(p.lblTitle->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QCOMPARE(p.lblType->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        QCOMPARE(p.lblFeedback->palette().color(QPalette::WindowText), QColor(192, 0, 0));
        QCOMPARE(p.cmdLeft->buttonColor(), QColor(184, 222, 112));
        QCOMPARE(p.cmdRight->buttonColor(), QColor(255, 255, 128));
        for (CommandButton* b : {p.cmdHelp, p.cmdHome, p.cmdBack, p.cmdQuickRefChart, p.cmdHow, p.cmdQuit})
            QCOMPARE(b->buttonColor(), QColor(192, 192, 255));
        for (Label* l : {p.lblCorrect, p.lblNumCorrect, p.lblIncorrect, p.lblNumIncorrect})
            QCOMPARE(l->palette().color(QPalette::WindowText), QColor(Qt::black));
        for (Label* l : {p.lblTitle, p.lblType, p.lblFeedback, p.lblSlow, p.lblCorrect})
            QCOMPARE(l->palette().color(QPalette::Window), QColor(192, 192, 255));
        QCOMPARE(p.Option1[2]->palette().color(QPalette::Window), QColor(192, 192, 255));
        // Alignment is a set of flags and may hold a vertical part as well, so the horizontal flag
        // is tested by itself and not compared with the whole value.
        QVERIFY(p.lblSpeedControl->alignment() & Qt::AlignRight);
        QVERIFY(p.lblLettersPerSecond->alignment() & Qt::AlignRight);
        QVERIFY(p.lblNumCorrect->alignment() & Qt::AlignRight);
        QVERIFY(p.lblTitle->alignment() & Qt::AlignHCenter);
        QCOMPARE(p.Line1->X2(), 17250);
        QCOMPARE(p.Line1->Y1(), 1080);
        QCOMPARE(p.Line3->Y1(), 9240);
        QCOMPARE(p.Line3->X2(), 14880);
        // Value 10 of 20 is the middle of the slider, the setting behind "2 letters per second".
        QCOMPARE(p.sldSpeedControl->Value(), 10);
        QCOMPARE(p.sldSpeedControl->Max(), 20);
    }

    // Walks the focus chain from the Home button, comparing before each step. Qt's chain also
    // holds widgets that take no focus, so the thirteen controls must follow one another directly:
    // a label created or ordered between two of them breaks the test. What comes after cmdHelp is
    // not checked.
    void tabOrderAndNoDefaultButton()
    {
        Drill d;
        formPractice& p = d.p();
        const QList<QWidget*> expected = {p.cmdHome,    p.cmdBack,    p.txtEnter,   p.cmdRight,         p.cmdLeft,
                                          p.cmdHow,     p.cmdQuit,    p.Option1[0], p.Option1[1],       p.Option1[2],
                                          p.Option1[3], p.cmdQuickRefChart, p.cmdHelp};
        QWidget* w = p.cmdHome;
        for (QWidget* next : expected) {
            QCOMPARE(w, next);
            w = w->nextInFocusChain();
        }
        // Both flags matter: in a dialog, an auto-default button becomes the default one when it
        // gets the focus, and Enter would then press it.
        for (CommandButton* b : p.findChildren<CommandButton*>()) {
            QVERIFY(!b->isDefault());
            QVERIFY(!b->autoDefault());
        }
        for (Label* l : p.findChildren<Label*>())
            QCOMPARE(l->focusPolicy(), Qt::NoFocus);
    }

    // The window's place is fixed in twips but sent in pixels, so it changes with the scale, while
    // the film's size stays 640 by 480. The top is 1440 twips in both rows: 96 * 15 and 120 * 12.
    // The left edge, 329 * 15 = 4935 twips, lies past the answer box, which ends at 360 + 4215 =
    // 4575.
    void videoWindowBesideTheControls_data()
    {
        QTest::addColumn<int>("twipsPerPixel");
        QTest::addColumn<QByteArray>("place");
        QTest::newRow("15 twips per pixel") << 15 << QByteArray("put animation window at 329 96 640 480");
        QTest::newRow("12 twips per pixel") << 12 << QByteArray("put animation window at 412 120 640 480");
    }
    void videoWindowBesideTheControls()
    {
        QFETCH(int, twipsPerPixel);
        QFETCH(QByteArray, place);
        // Must stand before the fixture, because starting the program already places the video
        // window. Declared first, it is also destroyed last, so the scale holds for the program's
        // whole life.
        const twips::ScopedPerPixel scale(twipsPerPixel, twipsPerPixel);
        Drill d;
        const QByteArrayList& c = d.t.media->commands;
        // Joins the commands into the failure message, so a wrong position can be read off. It
        // also guards the slice below: with the placement absent, indexOf would give -1 and the
        // slice would start at 2. The slice begins three places after the placement, so the two
        // commands between are left unchecked.
        QVERIFY2(c.contains(place), c.join('\n').constData());
        // The rest handshape follows the opening.
        QCOMPARE(c.mid(c.indexOf(place) + 3, 3),
                 QByteArrayList({"seek animation to 11761", "seek animation to 11761",
                                 "play animation from 11761 to 11762 wait"}));
        // The speed for the slider's middle: 2 letters per second at 500 units each.
        QVERIFY(c.contains("set animation speed 1000"));
    }

    // What the learner sees when a new drill begins, per level and mode.
    void newDrill_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<bool>("boxShown");
        QTest::addColumn<bool>("boxEnabled");
        QTest::addColumn<bool>("boxCentred");
        QTest::addColumn<bool>("leftEnabled");
        QTest::addColumn<bool>("rightShown");
        QTest::addColumn<QString>("rightCaption");
        QTest::addColumn<bool>("chartShown");
        QTest::addColumn<QString>("back");
        // The four tops move together. From the feedback line the buttons are 1200 twips down, the
        // slider 960 more and its labels 360 more: 4200, 5400, 6360, 6720 with options. A typed
        // answer needs less room and lifts the group by 960, to 3240; the demonstration, without a
        // feedback line, lifts it by another 1300, to 1940.
        QTest::addColumn<int>("feedbackTop");
        QTest::addColumn<int>("buttonsTop");
        QTest::addColumn<int>("sliderTop");
        QTest::addColumn<int>("speedLabelsTop");
        // clang-format off
        QTest::newRow("Alphabet Practice") << 1 << 1 << "Alphabet Practice" << "Which letter is it?" << true << false << true << true << true << "Repeat" << true << "I Quit" << 3240 << 4440 << 5400 << 5760;
        QTest::newRow("Alphabet Quiz") << 1 << 2 << "Alphabet Quiz" << "Which letter is it?" << true << false << true << true << true << "Repeat" << false << "I Quit" << 3240 << 4440 << 5400 << 5760;
        // With options in place of the answer box, the enabled and centred columns are not read;
        // their values here only fill the row.
        QTest::newRow("Sprigling Practice") << 2 << 1 << "Sprigling Practice" << "Which word is it?" << false << true << false << true << true << "Repeat" << false << "I Quit" << 4200 << 5400 << 6360 << 6720;
        QTest::newRow("Sprigling Quiz") << 2 << 2 << "Sprigling Quiz" << "Which word is it?" << false << true << false << true << true << "Repeat" << false << "I Quit" << 4200 << 5400 << 6360 << 6720;
        // Mode 0 is the demonstration. It asks nothing, so the box is open for typing at once and
        // Play is disabled while the box is empty; in the other modes it is the other way round.
        QTest::newRow("Demonstration") << 3 << 0 << "Demonstration" << "Type a word" << true << true << false << false << true << "Repeat" << true << "Back" << 1940 << 3140 << 4100 << 4460;
        // The replay button is hidden, but its caption is already "Show it again"; the caption is
        // compared whether or not the button shows.
        QTest::newRow("Intermediate Practice") << 3 << 1 << "Intermediate Practice" << "Which word is it?" << false << true << false << true << false << "Show it again" << false << "I Quit" << 4200 << 5400 << 6360 << 6720;
        QTest::newRow("Intermediate Quiz") << 3 << 2 << "Intermediate Quiz" << "Which word is it?" << false << true << false << true << false << "Show it again" << false << "I Quit" << 4200 << 5400 << 6360 << 6720;
        QTest::newRow("Advanced Practice") << 4 << 1 << "Advanced Practice" << "Which word is it?" << true << false << false << true << true << "Repeat" << false << "I Quit" << 3240 << 4440 << 5400 << 5760;
        QTest::newRow("Advanced Quiz") << 4 << 2 << "Advanced Quiz" << "Type the word" << true << false << false << true << true << "Repeat" << false << "I Quit" << 3240 << 4440 << 5400 << 5760;
        // clang-format on
    }
    // Opens the drill with no word list set. That is enough, since a word is drawn only by Play
    // and this test stops before it.
    void newDrill()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(QString, prompt);
        QFETCH(bool, boxShown);
        QFETCH(bool, boxEnabled);
        QFETCH(bool, boxCentred);
        QFETCH(bool, leftEnabled);
        QFETCH(bool, rightShown);
        QFETCH(QString, rightCaption);
        QFETCH(bool, chartShown);
        QFETCH(QString, back);
        QFETCH(int, feedbackTop);
        QFETCH(int, buttonsTop);
        QFETCH(int, sliderTop);
        QFETCH(int, speedLabelsTop);
        Drill d;
        d.open(level, mode);
        formPractice& p = d.p();
        const bool demo = level == 3 && mode == 0;
        QVERIFY(p.isShownScreen());
        QCOMPARE(p.lblTitle->Caption(), title);
        QCOMPARE(p.lblType->Caption(), prompt);
        QCOMPARE(p.txtEnter->Visible(), boxShown);
        // A hidden box has no state worth checking. When shown it is 4075 twips wide, not the
        // designed 4215, so opening a drill sets the width anew.
        if (boxShown) {
            QCOMPARE(p.txtEnter->isEnabled(), boxEnabled);
            QCOMPARE(bool(p.txtEnter->alignment() & Qt::AlignHCenter), boxCentred);
            QCOMPARE(p.txtEnter->Width(), 4075);
        }
        QCOMPARE(p.txtEnter->Text(), QString());
        QCOMPARE(p.cmdLeft->Caption(), QStringLiteral("Play"));
        QCOMPARE(p.cmdLeft->isEnabled(), leftEnabled);
        QCOMPARE(p.cmdRight->Visible(), rightShown);
        QCOMPARE(p.cmdRight->Caption(), rightCaption);
        QVERIFY(!p.cmdRight->isEnabled());
        // The longer caption goes with a smaller font, 14 points in place of the designed 15.75.
        if (level == 3 && mode != 0)
            QCOMPARE(p.cmdRight->font().pointSizeF(), 14.0);
        QCOMPARE(p.cmdQuickRefChart->Visible(), chartShown);
        QCOMPARE(p.cmdBack->Caption(), back);
        QCOMPARE(p.lblFeedback->Visible(), !demo);
        QCOMPARE(p.lblFeedback->Caption(), QString());
        QCOMPARE(p.lblFeedback->Top(), feedbackTop);
        QCOMPARE(p.cmdLeft->Top(), buttonsTop);
        QCOMPARE(p.cmdRight->Top(), buttonsTop);
        QCOMPARE(p.sldSpeedControl->Top(), sliderTop);
        QCOMPARE(p.lblSlow->Top(), speedLabelsTop);
        QCOMPARE(p.lblSpeedControl->Top(), speedLabelsTop);
        // This label stays at its designed top in every layout, while the labels "Slow" and "Fast"
        // move with the slider.
        QCOMPARE(p.lblLettersPerSecond->Top(), 7085);
        for (OptionButton* o : p.Option1) {
            QVERIFY(!o->Visible());
            QCOMPARE(o->Caption(), QString());
            QVERIFY(!o->Value());
        }
        QVERIFY(!p.cmdHow->Visible());
        QVERIFY(!p.lblCorrect->Visible());
        QVERIFY(!p.lblIncorrect->Visible());
        QCOMPARE(p.lblNumCorrect->Caption(), QString());
        QCOMPARE(p.lblNumIncorrect->Caption(), QString());
        // The two number labels are shown but empty, so nothing is seen until a score is written,
        // whereas their "Correct:" and "Incorrect: " captions are really hidden.
        QCOMPARE(p.lblNumCorrect->Visible(), !demo);
        QCOMPARE(p.lblNumIncorrect->Visible(), !demo);
        QVERIFY(!d.g().Answered);
        // The results page and the chart go back to the screen named here, so both must name the
        // drill before either can be opened from it.
        QCOMPARE(d.g().ResultsReturnForm, ScreenId::Practice);
        QCOMPARE(d.g().ChartReturnForm, ScreenId::Practice);
        // The window's focus widget is asked for, which does not need the window to be active. The
        // cast gives both branches one pointer type; TextBox and CommandButton pointers alone have
        // none in common.
        QCOMPARE(p.window()->focusWidget(), demo ? static_cast<QWidget*>(p.txtEnter) : p.cmdHome);
    }

    // A new drill after a judged one starts from "Play" and a disabled
    // "Repeat", but keeps the replay button's font size; the scores start
    // over, the average speed stays.
    void aNewDrillStartsOver()
    {
        Drill d;
        d.setFirstWords({"cat", "bat", "hat", "rat", "mat"});
        d.open(2, 1);
        d.askAndAnswer(true);
        const double average = d.g().AverageSpeed;
        // Without a speed above zero, the comparison further down would also hold if the new drill
        // had reset the average.
        QVERIFY(average > 0);
        d.p().cmdBack->click();  // "I Quit"
        // Level 4 shows the carry-over, as only level 3 sets the small font by itself in newDrill.
        // The 14 points below thus come from the Sprigling drill before it.
        d.open(4, 1);
        formPractice& p = d.p();
        QCOMPARE(p.cmdLeft->Caption(), QStringLiteral("Play"));
        QCOMPARE(p.cmdRight->Caption(), QStringLiteral("Repeat"));
        QVERIFY(!p.cmdRight->isEnabled());
        QCOMPARE(p.cmdRight->font().pointSizeF(), 14.0);
        QCOMPARE(d.g().NumCorrect, 0);
        QCOMPARE(d.g().TotalLetters, 0);
        QCOMPARE(d.g().AverageSpeed, average);
        QCOMPARE(p.lblFeedback->Caption(), QString());
    }

    // "How am I doing?" in the middle of a question, then the results page's
    // Back: the drill goes on exactly as it was left.
    void resumesAfterHowAmIDoing_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("backCaption");
        QTest::newRow("Sprigling Practice") << 2 << 1 << "Back to Practice";
        QTest::newRow("Advanced Quiz") << 4 << 2 << "Back to Quiz";
    }
    void resumesAfterHowAmIDoing()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        QFETCH(QString, backCaption);
        Drill d;
        d.setFirstWords({"cat", "bat", "hat", "rat", "mat", "sit"});
        d.setCategory({"apple", "grape", "horse", "stone"});
        // A length of 10 keeps the quiz row from ending at its first answer, which would bring up
        // a message box.
        d.open(level, mode, 10);
        formPractice& p = d.p();
        // The wrong answer puts one entry in the missed list and a score on the screen, so the
        // return has something to preserve.
        d.askAndAnswer(false);
        d.play();
        // A half-typed answer must survive the trip too. Both letters pass the key filter; they
        // need not begin the word being asked.
        if (p.IsFillInTheBlank())
            d.type(QStringLiteral("ho"));
        // The state is copied before leaving. Read after the return, the values would only be
        // compared with themselves.
        const QString word = p.CurrentWord;
        QStringList captions;
        for (OptionButton* o : p.Option1)
            captions << o->Caption();
        const QString feedback = p.lblFeedback->Caption();
        const int incorrect = d.g().NumIncorrect;
        const int answered = d.g().NumQuestionsAnswered;
        const bool leftEnabled = p.cmdLeft->isEnabled();
        const bool rightEnabled = p.cmdRight->isEnabled();
        const bool rightShown = p.cmdRight->Visible();

        p.cmdHow->click();
        auto& results = d.t.screen<formResults>(ScreenId::Results);
        QVERIFY(results.isShownScreen());
        // This flag tells a return from a new drill: open() clears it before switching to the
        // drill screen, and the button sets it. Lost on the way, the return would start the drill
        // over.
        QVERIFY(d.g().ReturningToDrill);
        QCOMPARE(d.g().ResultsReturnForm, ScreenId::Practice);
        QCOMPARE(results.cmdBack->Caption(), backCaption);
        QVERIFY(results.cmdBack->Visible());
        QCOMPARE(results.listMissed->count(), 1);

        results.cmdBack->click();
        QVERIFY(p.isShownScreen());
        QCOMPARE(p.CurrentWord, word);
        QCOMPARE(p.txtEnter->Text(), p.IsFillInTheBlank() ? QStringLiteral("ho") : QString());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(p.Option1[static_cast<std::size_t>(i)]->Caption(), captions[i]);
        QCOMPARE(p.lblFeedback->Caption(), feedback);
        QCOMPARE(p.lblNumIncorrect->Caption(), QStringLiteral("1"));
        QCOMPARE(d.g().NumIncorrect, incorrect);
        QCOMPARE(d.g().NumQuestionsAnswered, answered);
        // While an answer is awaited, the left button enters it in a typed drill and repeats the
        // word in a multiple choice one.
        QCOMPARE(p.cmdLeft->Caption(), p.IsFillInTheBlank() ? QStringLiteral("Enter") : QStringLiteral("Repeat"));
        QCOMPARE(p.cmdLeft->isEnabled(), leftEnabled);
        QCOMPARE(p.cmdRight->isEnabled(), rightEnabled);
        QCOMPARE(p.cmdRight->Visible(), rightShown);
        // and the question is answered as if nothing happened
        if (p.IsFillInTheBlank()) {
            // Typing adds to what the box holds, so "ho" must go first; otherwise "horse" would be
            // judged as "hohorse". Setting the text from code does not pass the key filter.
            p.txtEnter->setTextValue(QString());
            d.answerTyped(d.bare());
        } else {
            d.choose(d.optionOf(d.bare()));
        }
        QCOMPARE(d.g().NumCorrect, 1);
    }

    void resumesAfterTheChart_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::newRow("Alphabet Practice") << 1 << 1;
        QTest::newRow("Demonstration") << 3 << 0;
    }
    // Covers the two drills that show the chart button. The demonstration has no question, so its
    // word is compared as it stood and only the typed text shows that the screen was kept.
    void resumesAfterTheChart()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        Drill d;
        d.open(level, mode);
        formPractice& p = d.p();
        // Practice takes typing only after Play has asked a letter; the demonstration's box is
        // open from the start.
        if (mode == 1)
            d.play();
        d.type(mode == 1 ? QStringLiteral("k") : QStringLiteral("Hello"));
        const QString word = p.CurrentWord;
        const bool leftEnabled = p.cmdLeft->isEnabled();
        const bool rightEnabled = p.cmdRight->isEnabled();
        QVERIFY(p.cmdQuickRefChart->Visible());
        p.cmdQuickRefChart->click();
        QVERIFY(d.t.screens().existing(ScreenId::QuickRefChart)->isShownScreen());
        QVERIFY(d.g().ReturningToDrill);
        QCOMPARE(d.g().ChartReturnForm, ScreenId::Practice);
        d.g().SwitchForm(ScreenId::QuickRefChart, d.g().ChartReturnForm);  // the chart's Back
        QVERIFY(p.isShownScreen());
        QCOMPARE(p.txtEnter->Text(), mode == 1 ? QStringLiteral("k") : QStringLiteral("Hello"));
        QCOMPARE(p.CurrentWord, word);
        QCOMPARE(p.cmdLeft->isEnabled(), leftEnabled);
        QCOMPARE(p.cmdRight->isEnabled(), rightEnabled);
        QCOMPARE(p.lblTitle->Caption(), mode == 1 ? QStringLiteral("Alphabet Practice") : QStringLiteral("Demonstration"));
    }

    void navigation_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("target");
        QTest::newRow("Home") << "cmdHome" << int(ScreenId::Home);
        QTest::newRow("I Quit") << "cmdBack" << int(ScreenId::ChoosePracticeOrQuiz);
    }
    void navigation()
    {
        QFETCH(QString, button);
        QFETCH(int, target);
        Drill d;
        d.setFirstWords({"cat", "bat", "hat", "rat", "mat"});
        d.open(2, 2, 10);
        d.askAndAnswer(true);
        // Set by hand, so that the check below proves the button clears it. Left true, it would
        // make the next drill look like a return.
        d.g().ReturningToDrill = true;
        // The cast is unchecked, so the button column may hold only names of command buttons.
        static_cast<CommandButton*>(control(d.p(), button))->click();
        QVERIFY(d.t.screens().existing(ScreenId(target))->isShownScreen());
        QVERIFY(!d.g().ReturningToDrill);
        QCOMPARE(d.g().NumQuestionsAnswered, 0);
        // Only Home is held to clearing the quiz length as well; for "I Quit" the test makes no
        // claim about it.
        if (target == int(ScreenId::Home))
            QCOMPARE(d.g().NumWordsAttempted, 0);
    }

    // Leaving a quiz midway does not shorten the next one.
    void aNewQuizAfterLeavingOneRunsItsLength()
    {
        Drill d;
        d.setFirstWords({"cat", "bat", "hat", "rat", "mat"});
        d.open(2, 2, 10);
        // Four answers of ten are given before leaving. If they were carried over, the second quiz
        // would end at its sixth answer, inside the loop of nine that must bring no message.
        for (int i = 0; i < 4; ++i)
            d.askAndAnswer(true);
        d.p().cmdHome->click();
        d.open(2, 2, 10);
        // Right and wrong answers alternate, since both count towards the length. The tenth
        // answer, after the loop, brings the one message.
        for (int i = 0; i < 9; ++i)
            d.askAndAnswer(i % 2 == 0);
        QVERIFY(d.t.messages->shown.empty());
        d.askAndAnswer(true);
        QCOMPARE(d.t.messages->shown.size(), std::size_t(1));
    }

    void helpOpensTheTopicOfLevelAndMode_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("topic");
        QTest::newRow("Alphabet Practice") << 1 << 1 << QByteArray("AlphabetPractice.htm");
        QTest::newRow("Sprigling Quiz") << 2 << 2 << QByteArray("GentleIntroTestSection.htm");
        QTest::newRow("Demonstration") << 3 << 0 << QByteArray("Demo.htm");
        QTest::newRow("Advanced Quiz") << 4 << 2 << QByteArray("AdvancedQuiz.htm");
    }
    // The help device records its calls instead of opening a viewer, so the last call holds the
    // topic asked for. The drill must still be the shown screen afterwards.
    void helpOpensTheTopicOfLevelAndMode()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        QFETCH(QByteArray, topic);
        Drill d;
        d.open(level, mode);
        d.p().cmdHelp->click();
        QCOMPARE(d.t.help->calls.back().data, topic);
        QVERIFY(d.p().isShownScreen());
    }

    // The end of the process is only counted here, so the test runs on after the exit button and
    // can close the window too. Each way adds one end, hence 1 and then 2. The last media command
    // must be the close, so nothing is sent to the film after it.
    void exitAndCloseEndTheProgram()
    {
        Drill d;
        d.open(2, 1);
        d.p().cmdQuit->click();
        QCOMPARE(d.t.processEnd->ends, 1);
        QCOMPARE(d.t.media->commands.last(), QByteArray("close animation"));
        d.t.program().host.close();
        QCOMPARE(d.t.processEnd->ends, 2);
    }

    // The slider passes its range and value to the speed model and sends
    // nothing; the speed holds in later drills.
    void theSliderSetsTheSpeed()
    {
        Drill d;
        d.open(2, 1);
        formPractice& p = d.p();
        // Counted after the drill has opened, because opening may send commands of its own; from
        // here on the slider must add none.
        const qsizetype sent = d.t.media->commands.size();
        p.sldSpeedControl->setValue(0);
        QCOMPARE(p.lblLettersPerSecond->Caption(), QStringLiteral("0.5 letters per second"));
        // The model holds 500 units for each letter per second: 0.5 * 500 = 250 at the slow end
        // and 9.5 * 500 = 4750 at the fast one. The scale is not even, as the middle of the slider
        // gives 2 letters, not 5.
        QCOMPARE(d.t.program().video.MciSpeed, std::int16_t(250));
        QCOMPARE(d.t.media->commands.size(), sent);
        p.sldSpeedControl->setValue(20);
        QCOMPARE(p.lblLettersPerSecond->Caption(), QStringLiteral("9.5 letters per second"));
        // Goes through the home screen to another level and mode, so the value cannot hold merely
        // because the same drill went on.
        p.cmdHome->click();
        d.open(4, 2);
        QCOMPARE(p.sldSpeedControl->Value(), 20);
        QCOMPARE(d.t.program().video.MciSpeed, std::int16_t(4750));
    }
};

// Supplies main() with an application object, which widgets need before they are created. The moc
// include after it is required because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(DrillSetupTest)
#include "tst_drillsetup.moc"
