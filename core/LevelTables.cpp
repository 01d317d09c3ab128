#include "core/LevelTables.h"
#include "core/SharedState.h"

namespace qs {

void FillLevelTables(SharedState& g)
{
    g.VideoPath = g.programPath(QStringLiteral("animation.avi"));
    g.VideoIsOpen = false;
    g.CurrentLevel = SpriglingLevel;
    g.CurrentMode = PracticeMode;

    g.LevelNames = {QString(), QStringLiteral("Alphabet"), QStringLiteral("Sprigling"),
                    QStringLiteral("Intermediate"), QStringLiteral("Advanced")};
    g.ModeNames = {QStringLiteral("Demo"), QStringLiteral("Practice"), QStringLiteral("Quiz"), QString()};
    g.Answered = false;

    // (level, mode). Level 0 and mode 3 stay empty. "Overview.htm" with its
    // capital letter is the help file's overview, which the home screen
    // opens as "overview.htm": topic names are not case-sensitive there.
    auto& t = g.HelpTopics;
    t = {};
    t[AlphabetLevel] = {QStringLiteral("SeeAlphabet.htm"), QStringLiteral("AlphabetPractice.htm"), QStringLiteral("AlphabetQuiz.htm"), QString()};
    t[SpriglingLevel] = {QStringLiteral("SeeAlphabet.htm"), QStringLiteral("GentleIntro.htm"), QStringLiteral("GentleIntroTestSection.htm"), QString()};
    t[IntermediateLevel] = {QStringLiteral("Demo.htm"), QStringLiteral("IntermediatePractice.htm"), QStringLiteral("IntermediateQuiz.htm"), QString()};
    t[AdvancedLevel] = {QStringLiteral("Overview.htm"), QStringLiteral("AdvancedPractice.htm"), QStringLiteral("AdvancedQuiz.htm"), QString()};
}

} // namespace qs
