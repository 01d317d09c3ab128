#pragma once

namespace qs::fuzz {

// Starts the one QApplication of the process, without a display, for
// targets that need widgets or pictures. Later calls do nothing.
void startOffscreenApplication();

} // namespace qs::fuzz
