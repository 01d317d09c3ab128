#pragma once
#include "toolkit/ListBox.h"
#include "toolkit/Screen.h"

namespace qs {

class Global;

// The results page: the scores of the current drill and the missed words.
class formResults : public Screen {
    Q_OBJECT
public:
    formResults(ScreenHost& host, Global& g);

    void Form_Unload() override;

    ListBox* listMissed;
    ListBox* listYourAnswers;

private:
    Global& g;
};

} // namespace qs
