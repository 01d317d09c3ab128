#pragma once
#include "toolkit/Screen.h"

namespace qs {

class Global;

// A screen of the program: it works on the shared state through the shell
// operations, and its unload handler, which runs when the learner closes
// the window while the screen is shown, ends the program.
class ProgramScreen : public Screen {
    Q_OBJECT
public:
    ProgramScreen(ScreenHost& host, const QString& caption, Global& g);

    void Form_Unload() override;

protected:
    Global& g;
};

} // namespace qs
