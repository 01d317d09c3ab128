#pragma once
#include "toolkit/Label.h"
#include "toolkit/Screen.h"
#include "toolkit/TextBox.h"

namespace qs {

class Global;
class VideoDisplay;

// The drill screen: every level and mode is drilled here.
class formPractice : public Screen {
    Q_OBJECT
public:
    formPractice(ScreenHost& host, Global& g, VideoDisplay& video);

    void Form_Load() override;
    void Form_Unload() override;

    // Refuses a key or an empty entry: swaps the box's background and text
    // colours, beeps 300 times and swaps them back.
    void FlashNBeep(TextBox& box);

    Label* lblLettersPerSecond;

private:
    Global& g;
    VideoDisplay& video;
};

} // namespace qs
