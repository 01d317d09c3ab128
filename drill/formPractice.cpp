/*
 * Builds the drill screen and handles its arrival, departure and keyboard focus. The constructor
 * creates the controls at fixed twip positions and wires their signals to the handlers; Form_Load
 * then reads some of those positions back to place the video window. Form_Activate starts a fresh
 * drill or resumes one, as the shared flag g.ReturningToDrill says. Hiding the screen remembers
 * the focused control, and the next activation tries to give it the focus again. The level in g
 * decides whether answers are typed or picked.
 */
#include "drill/formPractice.h"
#include "core/Global.h"
#include "drill/CycleCaptions.h"
#include "slider/SpeedSliderProperties.h"
#include "slider/zelSlider.h"
#include "toolkit/BoxFlash.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/ScreenParts.h"
#include "toolkit/Twips.h"
#include "video/VideoDisplay.h"

namespace qs {
namespace {

Label* label(QWidget* screen, const QString& caption, int left, int top, int width, int height, double points,
             bool bold = false)
{
    auto* l = new Label(screen, caption);
    l->setTwipsGeometry(left, top, width, height);
    l->setFont(fonts::comicSans(points, bold));
    l->setBackColor(colors::screenBlue());
    return l;
}

CommandButton* answerButton(QWidget* screen, const QString& caption, int left, const QColor& colour)
{
    auto* b = new CommandButton(screen, caption);
    b->setTwipsGeometry(left, 5400, 1935, 732);
    b->setFont(fonts::comicSans(15.75));
    b->setButtonColor(colour);
    return b;
}

} // namespace

formPractice::formPractice(ScreenHost& host, Global& g_, VideoDisplay& video_)
    : ProgramScreen(host, QStringLiteral("Quellspan by Tolvane"), g_), video(video_)
{
    lblTitle = parts::title(this, QString(), 0, 240, 14895, 1095);
    lblTitle->setBackColor(colors::screenBlue());
    Line1 = parts::rule(this, 1080, 0, 17250);

    // Form_Load lines the video window up with this label's top, so moving the label moves the
    // video too.
    lblType = parts::prompt(this, QStringLiteral("Which word is it?"), 360, 1440, 4095, 615, 21.75);
    lblType->setBackColor(colors::screenBlue());

    txtEnter = new TextBox(this);
    txtEnter->setTwipsGeometry(360, 2280, 4215, 615);
    txtEnter->setFont(fonts::comicSans(14.25));

    // The options stand 480 twips apart and are 372 high, which leaves gaps of 108. The first
    // shares its top, 2280, with the answer box, so the two kinds of input overlap if shown
    // together.
    const int optionTops[] = {2280, 2760, 3240, 3720};
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i] = new OptionButton(this);
        Option1[i]->setTwipsGeometry(480, optionTops[i], 3372, 372);
        Option1[i]->setFont(fonts::comicSans(12));
        Option1[i]->setBackColor(colors::screenBlue());
        // Events for an option reach this screen's eventFilter before the option handles them.
        Option1[i]->installEventFilter(this);
    }

    lblFeedback = label(this, QString(), 360, 4200, 4095, 855, 14.25);
    lblFeedback->setForeColor(colors::promptRed());

    cmdLeft = answerButton(this, QStringLiteral("&Play"), 360, QColor(184, 222, 112));
    cmdRight = answerButton(this, cycle::Repeat, 2520, QColor(255, 255, 128));
    sldSpeedControl = makeSpeedSlider(this);

    // Both right-aligned captions end at 4459 twips (3757 + 702 and 1924 + 2535); keep the sums
    // equal when changing either.
    lblSlow = label(this, QStringLiteral("Slow"), 351, 6786, 806, 260, 9.75);
    lblSpeedControl = label(this, QStringLiteral("Fast"), 3757, 6786, 702, 260, 9.75);
    lblSpeedControl->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblLettersPerSecond = label(this, QStringLiteral("letters per second"), 1924, 7085, 2535, 260, 9.75);
    lblLettersPerSecond->setAlignment(Qt::AlignRight | Qt::AlignTop);

    cmdHelp = parts::navButton(this, QStringLiteral("Help"), 360, 8280);
    Line3 = parts::rule(this, 9240);
    cmdHome = parts::navButton(this, QStringLiteral("Home"), 360, 9480);
    cmdBack = parts::navButton(this, QStringLiteral("I Quit"), 2520, 9480);
    cmdQuickRefChart = parts::navButton(this, QStringLiteral("Alphabet"), 4680, 9480);
    cmdHow = parts::navButton(this, QStringLiteral("How am I doing?"), 7800, 9480);

    lblCorrect = label(this, QStringLiteral("Correct:"), 9960, 9560, 975, 375, 9, true);
    lblNumCorrect = label(this, QString(), 10920, 9550, 375, 375, 9.75, true);
    lblIncorrect = label(this, QStringLiteral("Incorrect: "), 9960, 9920, 975, 375, 9, true);
    lblNumIncorrect = label(this, QString(), 10920, 9910, 375, 375, 9.75, true);
    for (Label* l : {lblCorrect, lblNumCorrect, lblIncorrect, lblNumIncorrect})
        l->setForeColor(Qt::black);
    lblNumCorrect->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblNumIncorrect->setAlignment(Qt::AlignRight | Qt::AlignTop);

    cmdQuit = parts::navButton(this, QStringLiteral("Exit Program"), 12600, 9480);

    // Tab order; labels and lines take no focus.
    const QList<QWidget*> tabOrder = {cmdHome, cmdBack,    txtEnter,   cmdRight,   cmdLeft,          cmdHow, cmdQuit,
                                      Option1[0], Option1[1], Option1[2], Option1[3], cmdQuickRefChart, cmdHelp,
                                      sldSpeedControl};
    // Each call puts the second widget right after the first, so the pairs must be linked in list
    // order for the chain to hold.
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdHow, &QPushButton::clicked, this, [this] { cmdHow_Click(); });
    connect(cmdQuickRefChart, &QPushButton::clicked, this, [this] { cmdQuickRefChart_Click(); });
    connect(cmdHome, &QPushButton::clicked, this, [this] { cmdHome_Click(); });
    connect(cmdBack, &QPushButton::clicked, this, [this] { cmdBack_Click(); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { cmdQuit_Click(); });
    // Connected after makeSpeedSlider has returned, so value changes signalled while the slider is
    // being made do not reach the handler.
    connect(sldSpeedControl, &zelSlider::ValueChanged, this, [this] { sldSpeedControl_ValueChanged(); });
    connect(cmdLeft, &QPushButton::clicked, this, [this] { cmdLeft_Click(); });
    connect(cmdRight, &QPushButton::clicked, this, [this] { cmdRight_Click(); });
    for (int i = 0; i < 4; ++i)
        connect(Option1[static_cast<std::size_t>(i)], &OptionButton::Click, this, [this, i] { Option1_Click(i); });
    // The key is passed by reference, so what the handler writes to it goes back to the box.
    txtEnter->keyPress = [this](int& keyAscii) { txtEnter_KeyPress(keyAscii); };
    // The answer box takes text only through its key filter.
    txtEnter->pasteRefused = [this] { FlashNBeep(*txtEnter); };
}

// Creation: the layout tables, then the video window beside the column of
// controls, its left a quarter of the right answer button's width past that
// button, its top level with the prompt.
void formPractice::Form_Load()
{
    FillLayoutTables();
    const auto y = static_cast<std::int16_t>(twips::toPixelsY(lblType->Top()));
    // With the constructor's layout this is 2520 + 1.25 * 1935 = 4938.75 twips, which is 483.75
    // past the button's right edge at 4455.
    const auto x = static_cast<std::int16_t>(twips::toPixelsX(cmdRight->Left() + 1.25 * cmdRight->Width()));
    video.OpenVideo(*this, g.VideoPath, x, y);
    video.ShowHandshape(QStringLiteral("_"));
}

// A new drill, unless the learner comes back from the results page or the
// chart in the middle of one: then everything stays as it was left.
void formPractice::Form_Activate()
{
    // Set on resuming as well as on a fresh start, so both pages lead back here either way.
    g.ResultsReturnForm = ScreenId::Practice;
    g.ChartReturnForm = ScreenId::Practice;
    if (!g.ReturningToDrill) {
        SetUpForLevelAndMode();
        txtEnter->setTextValue(QString());
        ResetScores();
    }
    // Comes after the set-up because the choice depends on which controls are visible and enabled
    // by then.
    restoreFocus();
    Refresh();
}

void formPractice::hideEvent(QHideEvent* event)
{
    // Read during the hide event, since Qt moves the focus off a hidden widget afterwards. A focus
    // outside this screen is stored as null, which also forgets any older control.
    QWidget* focused = window()->focusWidget();
    focusWhenHidden_ = isAncestorOf(focused) ? focused : nullptr;
    Screen::hideEvent(event);
}

// The focus goes back where the learner left it; failing that (the first
// showing, or that control is gone from view) to the first control in tab
// order that can take it.
void formPractice::restoreFocus()
{
    QWidget* focused = window()->focusWidget();
    // isVisibleTo(this) ignores whether the screen itself is showing, so the test also works
    // before it appears.
    if (focused && isAncestorOf(focused) && focused->isVisibleTo(this) && focused->isEnabled())
        return;
    if (focusWhenHidden_ && focusWhenHidden_->isVisibleTo(this) && focusWhenHidden_->isEnabled()) {
        focusWhenHidden_->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The focus chain is a ring through the whole window, so it can pass through widgets of other
    // screens; isAncestorOf keeps those out.
    for (QWidget* w = cmdHome;; w = w->nextInFocusChain()) {
        if (w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && isAncestorOf(w)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
        // One full round found no taker; without this stop the loop would never end.
        if (w->nextInFocusChain() == cmdHome)
            return;
    }
}

bool formPractice::IsFillInTheBlank() const
{
    return g.CurrentLevel == AlphabetLevel || g.CurrentLevel == AdvancedLevel;
}

bool formPractice::IsMultipleChoice() const
{
    // Defined as the negation, so exactly one of the two holds for any CurrentLevel, even one
    // outside 1 to 4.
    return !IsFillInTheBlank();
}

void formPractice::FlashNBeep(TextBox& box)
{
    // Both platform pointers are dereferenced here, so they must be set before the first refused
    // key or paste.
    flashAndBeep(box, *g.platform.beeper, *g.platform.sleeper);
}

} // namespace qs
