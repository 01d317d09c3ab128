#pragma once
#include "core/ProgramScreen.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"

namespace qs {

class Global;
class VideoDisplay;

// The home screen and level menu. It is the first screen the program makes,
// and its load handler is the program's start-up.
class formHome : public ProgramScreen {
    Q_OBJECT
public:
    formHome(ScreenHost& host, Global& g, VideoDisplay& video);

    void Form_Load() override;

    Label* lblTitle;
    Line* Line1;
    Label* lblChoose;
    CommandButton* cmdAlphabet;
    Label* lblAlphabet;
    CommandButton* cmdSprigling;
    Label* lblSprigling;
    CommandButton* cmdIntermediate;
    Label* lblIntermediate;
    CommandButton* cmdAdvanced;
    Label* lblAdvanced;
    Line* Line2;
    CommandButton* cmdHelp;
    CommandButton* cmdQuit;

private:
    void chooseLevel(std::int16_t level);

    VideoDisplay& video;
};

} // namespace qs
