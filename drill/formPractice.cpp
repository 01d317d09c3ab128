#include "drill/formPractice.h"
#include "core/Global.h"
#include "toolkit/Fonts.h"
#include "video/VideoDisplay.h"

namespace qs {

formPractice::formPractice(ScreenHost& host, Global& g_, VideoDisplay& video_)
    : Screen(host, QStringLiteral("Quellspan by Tolvane")), g(g_), video(video_)
{
    lblLettersPerSecond = new Label(this, QStringLiteral("letters per second"));
    lblLettersPerSecond->setTwipsGeometry(360, 7085, 4140, 255);
    lblLettersPerSecond->setAlignment(Qt::AlignRight | Qt::AlignTop);
}

void formPractice::Form_Load()
{
}

void formPractice::Form_Unload()
{
    g.ExitProgram();
}

void formPractice::FlashNBeep(TextBox& box)
{
    const QColor back = box.BackColor();
    const QColor fore = box.ForeColor();
    box.setBoxColors(fore, back);
    box.repaint();
    for (int i = 0; i < 300; ++i)
        g.platform.beeper->beep();
    box.setBoxColors(back, fore);
    box.repaint();
}

} // namespace qs
