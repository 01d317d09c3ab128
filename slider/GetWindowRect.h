#pragma once
#include "slider/PixelRect.h"

class QWidget;

namespace qs {

// The window's rectangle on the screen, frame included for a top-level
// window. False (rect untouched) without a window.
bool GetWindowRect(const QWidget* window, PixelRect& rect);

} // namespace qs
