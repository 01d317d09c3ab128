/*
 * Lets the learner choose how many questions to take and, at two levels, from which word category.
 * The constructor builds the controls once; Form_Load fills the per-level tables and column
 * positions, and Form_Activate lays the controls out from them for the current level and mode, so
 * Form_Load has to run first. The click handlers leave the choices in the shared state, as
 * NumWordsAttempted and CurrentCategory, and SwitchForm then leads to the level's target screen.
 * Go starts a run without categories, a category button one with them.
 */
#include "screens/formCategory.h"
#include "core/Global.h"
#include "toolkit/BoxFlash.h"
#include "toolkit/Colors.h"
#include "toolkit/Fonts.h"
#include "toolkit/ScreenParts.h"
#include <limits>

namespace qs {

std::optional<std::int32_t> QuestionCountFromText(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (const QChar c : text) {
        // A plain range test, since QChar::isDigit would also accept digits of other scripts.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        // Checked after each digit, so the 64-bit value cannot overflow however long the text is:
        // 2147483647 passes, while 2147483648 is refused at its last digit.
        if (value > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

formCategory::formCategory(ScreenHost& host, Global& g_)
    : ProgramScreen(host, QStringLiteral("Quellspan by Tolvane"), g_)
{
    lblTitle = parts::title(this, QStringLiteral("Sprigling Quiz"), 0, 120, 14895, 1095);
    Line1 = parts::rule(this, 960);
    lblHowMany = parts::prompt(this, QStringLiteral("How many questions do you want?"), 2520, 1680, 3735, 1095, 18);
    lblHowMany->hide();
    lblChoose = parts::prompt(this, QStringLiteral("Choose One:"), 8160, 2160, 2055, 615, 18);
    lblChoose->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // The fourth option has no caption, because the text box stands beside it.
    const char* counts[4] = {"10", "25", "50", ""};
    for (int i = 0; i < 4; ++i) {
        Option1[i] = new OptionButton(this, QString::fromLatin1(counts[i]));
        Option1[i]->setTwipsGeometry(3480, 2880 + 720 * i, 1092, 492);
        Option1[i]->setFont(fonts::comicSans(20.25));
        Option1[i]->setBackColor(colors::screenBlue());
        connect(Option1[i], &OptionButton::Click, this, [this, i] { Option1_Click(i); });
    }
    txtHowMany = new TextBox(this, QStringLiteral("3"));
    txtHowMany->setTwipsGeometry(3960, 5040, 2655, 615);
    txtHowMany->setFont(fonts::comicSans(20.25));
    // The key comes by reference: the filter sets it to 0 to drop it.
    txtHowMany->keyPress = [this](int& key) { txtHowMany_KeyPress(key); };

    cmdGo = parts::choiceButton(this, QStringLiteral("Go!"), 3360, 5880, colors::lightGreen(), 24, true);
    const QColor categoryColours[3] = {colors::lightRed(), colors::paleYellow(), colors::lightGreen()};
    for (int i = 0; i < 3; ++i) {
        cmdCategory[i] = parts::choiceButton(this, QString(), 9720, 2760 + 1440 * i, categoryColours[i], 14.25);
        connect(cmdCategory[i], &QPushButton::clicked, this, [this, i] { cmdCategory_Click(i); });
    }
    cmdMore = parts::choiceButton(this, QStringLiteral("More..."), 9720, 7080, colors::lightBlue(), 14.25);

    Line2 = parts::rule(this, 9240);
    cmdHelp = parts::navButton(this, QStringLiteral("Help"), 360, 8280);
    cmdHome = parts::navButton(this, QStringLiteral("Home"), 360, 9480);
    cmdBack = parts::navButton(this, QStringLiteral("Back"), 2520, 9480);
    cmdQuit = parts::navButton(this, QStringLiteral("Exit Program"), 12480, 9480);

    // Level and target are looked up at the click, since the screen is built once but serves every
    // level.
    connect(cmdGo, &QPushButton::clicked, this,
            [this] { g.SwitchForm(ScreenId::Category, TargetForm[g.CurrentLevel]); });
    connect(cmdMore, &QPushButton::clicked, this, [this] { ShowNextCategories(); });
    connect(cmdBack, &QPushButton::clicked, this,
            [this] { g.SwitchForm(ScreenId::Category, ScreenId::ChoosePracticeOrQuiz); });
    connect(cmdHome, &QPushButton::clicked, this, [this] { g.SwitchForm(ScreenId::Category, ScreenId::Home); });
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { g.ShowHelpTopic(g.HelpTopics[g.CurrentLevel][g.CurrentMode]); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { g.ExitProgram(); });
}

void formCategory::Form_Load()
{
    for (int level = AlphabetLevel; level <= AdvancedLevel; ++level) {
        HowManyChoices[level] = {10, 25, 50};
        ShowCategories[level] = level == IntermediateLevel || level == AdvancedLevel;
        TargetForm[level] = ScreenId::Practice;
    }
    // Left edges of three columns, left to right; Form_Activate picks the column by index.
    LabelLeft = {1800, 5000, 7440};
    ControlLeft = {2760, 6120, 9000};
    NextCategory = 0;
}

void formCategory::Form_Activate()
{
    const int level = g.CurrentLevel;
    const int mode = g.CurrentMode;

    lblTitle->setCaption(g.LevelNames[level] + QLatin1Char(' ') + g.ModeNames[mode]);

    const bool categories = ShowCategories[level];
    lblChoose->setVisible(categories);
    cmdMore->setVisible(categories);
    for (CommandButton* b : cmdCategory)
        b->setVisible(categories);
    lblChoose->setLeft(LabelLeft[2]);
    cmdMore->setLeft(ControlLeft[2]);
    for (CommandButton* b : cmdCategory)
        b->setLeft(ControlLeft[2]);

    lblHowMany->setLeft(LabelLeft[1]);
    lblHowMany->show();

    // The same controls serve every visit, and a practice with categories hides these, so each
    // activation shows them again.
    for (int i = 0; i < 4; ++i) {
        Option1[i]->setValue(false);
        Option1[i]->setCaption(i < 3 ? QString::number(HowManyChoices[level][i]) : QString());
        Option1[i]->setLeft(ControlLeft[1]);
        Option1[i]->setEnabled(true);
        Option1[i]->show();
    }
    txtHowMany->setLeft(Option1[3]->Left() + 350);
    txtHowMany->show();
    txtHowMany->setTextValue(QStringLiteral("3"));

    Option1[0]->setValue(true);  // its Click sets the count to 10

    cmdGo->setVisible(!categories);
    cmdGo->setLeft(ControlLeft[1]);

    // Has to follow the selection above, whose Click has just stored 10 in any mode: a quiz keeps
    // that first choice, other modes start from 0.
    g.NumWordsAttempted = mode == QuizMode ? HowManyChoices[level][0] : 0;

    // Other levels are finished here, with the count in the middle column and Go below it. The two
    // that go on need the left column for the count, as the categories take the right one.
    if (level != IntermediateLevel && level != AdvancedLevel)
        return;

    ShowNextCategories();
    for (OptionButton* o : Option1)
        o->setLeft(ControlLeft[0]);
    // The box is placed relative to the fourth option, so it has to be moved again once the
    // options have moved.
    txtHowMany->setLeft(Option1[3]->Left() + 350);
    lblHowMany->setLeft(LabelLeft[0]);
    lblHowMany->show();

    if (mode != PracticeMode)
        return;

    // A practice needs no count: only the categories.
    for (OptionButton* o : Option1)
        o->hide();
    txtHowMany->hide();
    lblHowMany->hide();
    lblChoose->show();
    for (CommandButton* b : cmdCategory)
        b->setLeft(ControlLeft[1]);
    cmdMore->setLeft(ControlLeft[1]);
    lblChoose->setLeft(LabelLeft[1]);
}

void formCategory::ShowNextCategories()
{
    // With a CategoryCount of 8, successive calls show 0 1 2, then 3 4 5, then 6 7 0. With a count
    // of 2 the buttons show 0 1 0, so a category can appear twice.
    for (int i = 0; i < 3; ++i) {
        // With nothing loaded there is no name to show, not even the mega list's.
        const bool named = NextCategory >= 0 && NextCategory < static_cast<std::int32_t>(g.CategoryNames.size());
        cmdCategory[i]->setCaption(named ? g.CategoryNames[NextCategory] : QString());
        // Kept for the click, because NextCategory has moved on by then.
        ButtonCategory[i] = NextCategory;
        ++NextCategory;
        if (NextCategory >= g.CategoryCount)
            NextCategory = 0;
    }
}

void formCategory::Option1_Click(int index)
{
    // The first three options index the level's table; only the fourth reads the text box.
    if (index < 3) {
        g.NumWordsAttempted = HowManyChoices[g.CurrentLevel][index];
        return;
    }
    // The box is read at this click; text typed later does not change the count.
    // Pasted text bypasses the key filter, so anything that is not a whole
    // number in range is refused like an empty box.
    if (const auto count = QuestionCountFromText(txtHowMany->Text())) {
        g.NumWordsAttempted = *count;
        return;
    }
    refuseCount();
}

// Falls back to the first option after the alert, leaving the refused text in the box.
void formCategory::refuseCount()
{
    flashAndBeep(*txtHowMany, *g.platform.beeper, *g.platform.sleeper);
    Option1[0]->setValue(true);
    Option1[3]->setValue(false);
    // Paints both options at once instead of waiting for the event loop.
    Option1[0]->repaint();
    Option1[3]->repaint();
    g.NumWordsAttempted = HowManyChoices[g.CurrentLevel][0];
}

void formCategory::txtHowMany_KeyPress(int& keyAscii)
{
    const bool backspace = keyAscii == 8;
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    // Backspace passes even when the box is full, or a seventh character could not be removed.
    // Typing alone therefore reaches at most 9999999, well inside the 32-bit range.
    if ((txtHowMany->Text().size() >= 7 && !backspace) || !(digit || backspace)) {
        keyAscii = 0;
        flashAndBeep(*txtHowMany, *g.platform.beeper, *g.platform.sleeper);
    }
}

void formCategory::cmdCategory_Click(int index)
{
    // Stored before the switch, so that the category is already set when the target screen comes
    // up.
    g.CurrentCategory = ButtonCategory[index];
    g.SwitchForm(ScreenId::Category, TargetForm[g.CurrentLevel]);
}

} // namespace qs
