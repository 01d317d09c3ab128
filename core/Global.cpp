#include "core/Global.h"
#include "toolkit/Screen.h"
#include "toolkit/ScreenHost.h"

namespace qs {

Global::Global(Platform& platform_, ScreenRegistry& screens_, QString programFolder_, QString helpFileName_)
    : SharedState(std::move(programFolder_), std::move(helpFileName_)), platform(platform_), screens(screens_)
{
}

void Global::SwitchForm(ScreenId current, ScreenId target)
{
    Screen& from = screens.touch(current);
    // Touching the target here creates it when it is new: its load handler
    // runs before anything else of the switch.
    Screen& to = screens.touch(target);
    to.setTop(from.Top());
    to.setLeft(from.Left());
    from.Hide();
    to.Show();
}

void Global::ShowHelpTopic(const QString& topic)
{
    if (helpFileName.isEmpty()) {
        platform.messages->showMessage(QStringLiteral("Problems with installed software"),
                                       QStringLiteral("Installation not complete (missing help file).  Reinstall software"),
                                       MessageIcon::Error);
        platform.processEnd->endProgram();
        return;
    }
    const QString path = programPath(helpFileName);
    // The help window belongs to the program's main window for the whole run.
    const WindowHandle owner = platform.windows.handleOf(&screens.host());
    platform.help->htmlHelp(owner, path.toLocal8Bit(), HelpCommand::DisplayTopic, topic.toLocal8Bit());
}

void Global::ExitProgram()
{
    platform.media->sendString("close animation");  // result ignored: the video may never have opened
    const WindowHandle owner = platform.windows.handleOf(&screens.host());
    platform.help->htmlHelp(owner, {}, HelpCommand::CloseAll, {});
    platform.sleeper->sleepMs(10);
    platform.processEnd->endProgram();
}

void Global::ResetResults()
{
    if (screens.clearResultsLists)
        screens.clearResultsLists();
    NumCorrect = 0;
    NumIncorrect = 0;
}

} // namespace qs
