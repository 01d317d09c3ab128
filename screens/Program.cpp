/*
 * Builds one run: the members first, then the screen factories and hooks that refer to them, then
 * home on start.
 */
#include "screens/Program.h"
#include "screens/ScreenFactory.h"

namespace qs {

Program::Program(Platform platform_, const QString& programFolder, const QString& helpFileName)
    : platform(std::move(platform_)), global(platform, screens, programFolder, helpFileName)
{
    registerScreens(*this);
}

Program::~Program() = default;

void Program::start()
{
    screens.touch(ScreenId::Home);
}

} // namespace qs
