#include "screens/formResults.h"
#include "core/Global.h"

namespace qs {

formResults::formResults(ScreenHost& host, Global& g_)
    : Screen(host, QStringLiteral("Quellspan by Tolvane")), g(g_)
{
    listMissed = new ListBox(this);
    listYourAnswers = new ListBox(this);
}

void formResults::Form_Unload()
{
    g.ExitProgram();
}

} // namespace qs
