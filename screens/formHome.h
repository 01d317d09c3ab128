#pragma once
#include "toolkit/CommandButton.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"
#include "toolkit/Screen.h"

namespace qs {

class Global;
class VideoDisplay;

// The home screen and level menu. It is the first screen the program makes,
// and its load handler is the program's start-up.
class formHome : public Screen {
    Q_OBJECT
public:
    formHome(ScreenHost& host, Global& g, VideoDisplay& video);

    void Form_Load() override;
    void Form_Unload() override;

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

    Global& g;
    VideoDisplay& video;
};

} // namespace qs
