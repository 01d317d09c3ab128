#pragma once

namespace qs {

class Program;

// Tells the screen registry how to make every screen, and fills in the hooks
// through which the lower parts of the program reach a screen.
void registerScreens(Program& program);

} // namespace qs
