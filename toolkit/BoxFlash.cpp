/*
 * Flashes a text box by swapping its two colours, beeping and sleeping on the calling thread, then
 * restoring the colours saved at the start.
 */
#include "toolkit/BoxFlash.h"
#include "platform/Beeper.h"
#include "platform/Sleeper.h"
#include "toolkit/TextBox.h"

namespace qs {
namespace {

constexpr int Beeps = 300;
constexpr int SwappedMs = 150;

} // namespace

void flashAndBeep(TextBox& box, Beeper& beeper, Sleeper& sleeper)
{
    const QColor back = box.BackColor();
    const QColor fore = box.ForeColor();
    box.setBoxColors(fore, back);
    // repaint() draws at once, whereas update() would wait for the event loop, which does not run
    // before the colours are swapped back.
    box.repaint();
    for (int i = 0; i < Beeps; ++i)
        beeper.beep();
    sleeper.sleepMs(SwappedMs);
    box.setBoxColors(back, fore);
    box.repaint();
}

} // namespace qs
