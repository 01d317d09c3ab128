#include "screens/formHome.h"
#include "core/Global.h"
#include "core/LevelTables.h"
#include "core/Vocabulary.h"
#include "toolkit/Colors.h"
#include "toolkit/ScreenParts.h"
#include "video/ClipTable.h"
#include "video/SpeedModel.h"
#include "video/VideoDisplay.h"

namespace qs {

formHome::formHome(ScreenHost& host, Global& g_, VideoDisplay& video_)
    : ProgramScreen(host, QStringLiteral("Quellspan by Tolvane"), g_), video(video_)
{
    lblTitle = parts::title(this, QStringLiteral("Welcome to Quellspan"), 1275, 120, 11655, 1095);
    Line1 = parts::rule(this, 960);
    lblChoose = parts::prompt(this, QStringLiteral("Choose"), 2280, 1800, 1935, 495, 20.25);

    cmdAlphabet = parts::choiceButton(this, QStringLiteral("Alphabet"), 3600, 2640, colors::paleYellow());
    lblAlphabet = parts::text(this, QStringLiteral("Learn the manual alphabet..."), 7200, 3120, 4995, 735, 12);
    cmdSprigling = parts::choiceButton(this, QStringLiteral("Sprigling"), 3600, 4080, colors::lightGreen());
    lblSprigling = parts::text(this, QStringLiteral("Try your alphabet skills with short words..."), 7200, 4560, 4995, 735, 12);
    cmdIntermediate = parts::choiceButton(this, QStringLiteral("Intermediate"), 3600, 5520, colors::lightRed());
    lblIntermediate = parts::text(this, QStringLiteral("Increase your fingerspelling skills..."), 7200, 6000, 4995, 735, 12);
    cmdAdvanced = parts::choiceButton(this, QStringLiteral("Advanced"), 3600, 6960, colors::lightBlue());
    lblAdvanced = parts::text(this, QStringLiteral("Become a fingerspelling master!"), 7200, 7440, 4995, 735, 12);

    Line2 = parts::rule(this, 9240);
    cmdHelp = parts::navButton(this, QStringLiteral("Help"), 360, 9480);
    cmdQuit = parts::navButton(this, QStringLiteral("Exit program"), 12600, 9480);

    connect(cmdAlphabet, &QPushButton::clicked, this, [this] { chooseLevel(AlphabetLevel); });
    connect(cmdSprigling, &QPushButton::clicked, this, [this] { chooseLevel(SpriglingLevel); });
    connect(cmdIntermediate, &QPushButton::clicked, this, [this] { chooseLevel(IntermediateLevel); });
    connect(cmdAdvanced, &QPushButton::clicked, this, [this] { chooseLevel(AdvancedLevel); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { g.ShowHelpTopic(QStringLiteral("overview.htm")); });
    connect(cmdQuit, &QPushButton::clicked, this, [this] { g.ExitProgram(); });
}

// The program's start-up. Each step needs the ones before it: the drill
// screen opens the video at VideoPath, shows the rest handshape from the clip
// table and sends the normal speed; the drills need the word store and the seed.
void formHome::Form_Load()
{
    Show();                 // on the screen while the rest of the start-up runs
    FillLevelTables(g);
    FillStartTimes(g);
    video.InitVideoSpeed();
    g.screens.touch(ScreenId::Practice);  // created hidden; opens the video
    g.screens.setLettersPerSecondText(SpeedLabelText(g.LettersPerSecond));
    LoadVocabulary(g);
    g.Rnd.seedFromClock();
}

void formHome::chooseLevel(std::int16_t level)
{
    g.CurrentLevel = level;
    g.SwitchForm(ScreenId::Home, ScreenId::ChoosePracticeOrQuiz);
}

} // namespace qs
