// The drill screen's way out: help, the results page, the chart, the menus,
// the end of the program; and the speed slider's link to the speed model.
#include "core/Global.h"
#include "drill/formPractice.h"
#include "slider/zelSlider.h"
#include "video/VideoDisplay.h"

namespace qs {

void formPractice::cmdHelp_Click()
{
    g.ShowHelpTopic(g.HelpTopics[static_cast<std::size_t>(g.CurrentLevel)][static_cast<std::size_t>(g.CurrentMode)]);
}

void formPractice::cmdHow_Click()
{
    g.ReturningToDrill = true;
    g.ResultsReturnForm = ScreenId::Practice;
    fillResultsPage(true);
    g.SwitchForm(ScreenId::Practice, ScreenId::Results);
}

// Sets the results page's Back button ("Back to " and the mode, or hidden)
// and fills the page with the drill's scores.
void formPractice::fillResultsPage(bool withBack)
{
    std::optional<QString> back;
    if (withBack)
        back = QStringLiteral("Back to ") + g.ModeNames[static_cast<std::size_t>(g.CurrentMode)];
    g.screens.fillResultsPage(back);
}

void formPractice::cmdQuickRefChart_Click()
{
    g.ChartReturnForm = ScreenId::Practice;
    g.ReturningToDrill = true;
    g.SwitchForm(ScreenId::Practice, ScreenId::QuickRefChart);
}

void formPractice::cmdHome_Click()
{
    g.EndDrill();
    g.SwitchForm(ScreenId::Practice, ScreenId::Home);
}

// "Back" in the demonstration, "I Quit" in practice and quiz.
void formPractice::cmdBack_Click()
{
    g.EndDrill();
    g.SwitchForm(ScreenId::Practice, ScreenId::ChoosePracticeOrQuiz);
}

void formPractice::cmdQuit_Click()
{
    g.ExitProgram();
}

// The new speed applies from the next clip played; nothing is sent now.
void formPractice::sldSpeedControl_ValueChanged()
{
    video.SetSpeed(static_cast<std::int16_t>(sldSpeedControl->Min()), static_cast<std::int16_t>(sldSpeedControl->Max()),
                   static_cast<std::int16_t>(sldSpeedControl->Value()));
}

} // namespace qs
