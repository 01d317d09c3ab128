/*
 * Resets the drill's progress and builds file paths for the shared state.
 */
#include "core/SharedState.h"

namespace qs {

SharedState::SharedState(QString programFolder_, QString helpFileName_)
    : programFolder(std::move(programFolder_)), helpFileName(std::move(helpFileName_))
{
}

void SharedState::EndDrill()
{
    ReturningToDrill = false;
    NumWordsAttempted = 0;
    NumQuestionsAnswered = 0;
}

QString SharedState::programPath(const QString& relative) const
{
    // Plain joining, nothing checked: "/opt/qs" and "animation.avi" give "/opt/qs/animation.avi".
    return programFolder + QLatin1Char('/') + relative;
}

} // namespace qs
