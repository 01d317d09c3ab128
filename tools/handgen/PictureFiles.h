#pragma once
#include <string>

namespace handgen {

// Writes every picture the screens show into the folder, under the names
// the program looks for: front_a.bmp .. front_z.bmp, back_a.bmp ..
// back_z.bmp, toggle.bmp, slider_thumb.ico, speed_thumb.ico,
// speed_rail.bmp and window.ico. Throws std::runtime_error on failure.
void writePictureFiles(const std::string& folder);

} // namespace handgen
