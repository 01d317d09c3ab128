#pragma once
#include <string>

namespace handgen {

// Writes the window icon as the desktop's icon of the program, in the icon
// theme's layout: folder/<size>x<size>/apps/quellspan.png at 32, 64, 128 and 256.
// The 32 by 32 one is the window icon's picture itself. Throws
// std::runtime_error on failure.
void writeAppIcons(const std::string& folder);

} // namespace handgen
