/*
 * Offers the three choices of the current level and passes the user on to the screen behind the
 * chosen one. Form_Load fills tables indexed by level and button. Each showing copies the row of
 * g.CurrentLevel onto the same three buttons and labels, and a click reads that row again for the
 * mode and the target screen. The tables must therefore be filled, and the level set, before the
 * screen is shown.
 */
#include "screens/formChoosePracticeOrQuiz.h"
#include "core/Global.h"
#include "toolkit/Colors.h"
#include "toolkit/ScreenParts.h"

namespace qs {

formChoosePracticeOrQuiz::formChoosePracticeOrQuiz(ScreenHost& host, Global& g_)
    : ProgramScreen(host, QStringLiteral("Quellspan by Tolvane "), g_)
{
    // Made without text, like the buttons and labels below, because the wording depends on the
    // level; Form_Activate writes it.
    lblTitle = parts::title(this, QString(), 2948, 120, 9015, 1095);
    Line1 = parts::rule(this, 960);
    lblChoose = parts::prompt(this, QStringLiteral("Choose"), 2280, 1800, 1815, 495, 20.25);

    struct Row {
        int buttonTop;
        QColor colour;
        int labelTop;
        int labelWidth;
    };
    const Row rows[3] = {{2760, colors::lightRed(), 3120, 7335},
                         {4320, colors::paleYellow(), 4680, 6855},
                         {5880, colors::lightGreen(), 6120, 6975}};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = parts::choiceButton(this, QString(), 3600, rows[i].buttonTop, rows[i].colour);
        Label1[i] = parts::text(this, QString(), 7200, rows[i].labelTop, rows[i].labelWidth, 495, 12);
        // The index is captured by value, so each button still knows its own number after the loop
        // variable is gone.
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }

    Line2 = parts::rule(this, 9240);
    cmdHelp = parts::navButton(this, QStringLiteral("Help"), 360, 8280);
    cmdHome = parts::navButton(this, QStringLiteral("Home"), 360, 9480);
    cmdQuit = parts::navButton(this, QStringLiteral("Exit Program"), 12600, 9480, 1935, 735);

    connect(cmdHelp, &QPushButton::clicked, this, [this] { g.ShowHelpTopic(LevelHelpTopic()); });
    connect(cmdHome, &QPushButton::clicked, this,
            [this] { g.SwitchForm(ScreenId::ChoosePracticeOrQuiz, ScreenId::Home); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { g.ExitProgram(); });
}

void formChoosePracticeOrQuiz::Form_Load()
{
    struct Entry {
        int level;
        int button;
        const char* caption;
        const char* description;
        ScreenId target;
        bool visible;
    };
    // The mode a button sets is its index.
    static const Entry entries[] = {
        {1, 0, "Learn Alphabet", "See visuals of the alphabet handshapes", ScreenId::QuickRefChart, true},
        {1, 1, "Practice", "Fill-in-the-blank questions with unlimited repeats...", ScreenId::Practice, true},
        {1, 2, "Quiz", "Same as practice with only 1 repeat", ScreenId::Category, true},
        {2, 0, "Alphabet", "See visuals of the alphabet handshapes", ScreenId::QuickRefChart, true},
        {2, 1, "Practice", "Multiple choice with unlimited repeats...", ScreenId::Practice, true},
        {2, 2, "Quiz", "Multiple choice with only 1 repeat", ScreenId::Category, true},
        {3, 0, "Demo", "Type a word, see it spelled", ScreenId::Practice, true},
        {3, 1, "Practice", "Multiple choice with unlimited repeats...", ScreenId::Category, true},
        {3, 2, "Quiz", "Multiple choice with 1 repeat", ScreenId::Category, true},
        {4, 0, "", "See visuals of the alphabet handshapes", ScreenId::QuickRefChart, false},
        {4, 1, "Practice", "Fill-in-the-blank with unlimited repeats...", ScreenId::Category, true},
        {4, 2, "Quiz", "Fill-in-the-blank with 1 repeat", ScreenId::Category, true},
    };
    // Cells that no row names (level 0 and button 3) keep their default values and so stay
    // invisible. The target can differ for the same button: {3, 1} leads to Category, while {2, 1}
    // goes straight to Practice.
    for (const Entry& e : entries) {
        ButtonCaption[e.level][e.button] = QString::fromLatin1(e.caption);
        ButtonDescription[e.level][e.button] = QString::fromLatin1(e.description);
        ButtonMode[e.level][e.button] = static_cast<std::int16_t>(e.button);
        ButtonTarget[e.level][e.button] = e.target;
        ButtonVisible[e.level][e.button] = e.visible;
    }
}

// Every showing closes whatever drill came before: the drill screen starts
// afresh next time, and the next quiz counts its full length.
void formChoosePracticeOrQuiz::Form_Activate()
{
    g.EndDrill();
    g.ResetResults();
    // The chart's Back button switches to this screen id, so a chart opened from here returns
    // here.
    g.ChartReturnForm = ScreenId::ChoosePracticeOrQuiz;

    // The level is used as an index without a check, so it must lie between 1 and 4 for the menu
    // to have buttons.
    const int level = g.CurrentLevel;
    lblTitle->setCaption(g.LevelNames[level]);
    for (int i = 0; i < 3; ++i) {
        Command1[i]->setCaption(ButtonCaption[level][i]);
        Label1[i]->setCaption(ButtonDescription[level][i]);
        // Button and description are hidden together: at level 4 the description of button 0 is
        // written but not seen.
        Label1[i]->setVisible(ButtonVisible[level][i]);
        Command1[i]->setVisible(ButtonVisible[level][i]);
    }
    g.Answered = false;
}

QString formChoosePracticeOrQuiz::LevelHelpTopic() const
{
    // The beginner level's topic keeps its own fixed name.
    const QString level = g.CurrentLevel == SpriglingLevel ? QStringLiteral("Sprigling") : g.LevelNames[g.CurrentLevel];
    // Gives "SpriglingMain.htm" for the beginner level. Any other level uses its display name, so
    // renaming a level also changes the help topic asked for.
    return level + QStringLiteral("Main.htm");
}

void formChoosePracticeOrQuiz::Command1_Click(int index)
{
    const int level = g.CurrentLevel;
    // The mode is stored before the switch, so the next screen finds it in place. At level 3,
    // button 2 sets mode 2 and opens Category.
    g.CurrentMode = ButtonMode[level][index];
    g.SwitchForm(ScreenId::ChoosePracticeOrQuiz, ButtonTarget[level][index]);
}

} // namespace qs
