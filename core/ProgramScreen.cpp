/*
 * Routes a screen's unload to ExitProgram through a Global that must outlive it.
 */
#include "core/ProgramScreen.h"
#include "core/Global.h"

namespace qs {

ProgramScreen::ProgramScreen(ScreenHost& host, const QString& caption, Global& g_) : Screen(host, caption), g(g_) {}

void ProgramScreen::Form_Unload()
{
    g.ExitProgram();
}

} // namespace qs
