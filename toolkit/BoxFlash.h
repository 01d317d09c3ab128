#pragma once

namespace qs {

class Beeper;
class Sleeper;
class TextBox;

// Refuses a key or an entry: swaps the box's background and text colours,
// beeps 300 times and swaps them back. The beeps return at once, so the box
// then keeps its swapped colours a while longer, 150 milliseconds, for the
// flash to be seen; the thread is held meanwhile and takes no input.
void flashAndBeep(TextBox& box, Beeper& beeper, Sleeper& sleeper);

} // namespace qs
