#pragma once
#include "core/ScreenRegistry.h"
#include "core/SharedState.h"
#include "platform/Platform.h"
#include <QString>

namespace qs {

// The shared state together with what a run of the program stands on: the
// platform's services and the screens. It adds the shell operations every
// screen calls. Screens read and write the shared variables directly.
class Global : public SharedState {
public:
    Global(Platform& platform, ScreenRegistry& screens, QString programFolder,
           QString helpFileName = QStringLiteral(QUELLSPAN_HELP_FILE));

    // --- Shell operations ----------------------------------------------------
    // Moves the target to the current screen's place, hides the current
    // screen and shows the target (its activation handler runs). The first
    // touch of the target creates it, its load handler first of all.
    void SwitchForm(ScreenId current, ScreenId target);
    // Opens a topic of the help file beside the program. With no help-file
    // setting, says so and ends the program.
    void ShowHelpTopic(const QString& topic);
    // Closes the video and every help window, waits 10 ms and ends the program.
    void ExitProgram();
    // Empties the results page's two lists and zeroes NumCorrect and NumIncorrect.
    void ResetResults();

    // --- What a run of the program stands on ---------------------------------
    Platform& platform;
    ScreenRegistry& screens;
};

} // namespace qs
