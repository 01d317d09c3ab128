#pragma once
#include <QFont>

namespace qs::fonts {

// "Comic Sans MS" and "Courier New" are asked for by name; on Linux they
// resolve to Comic Neue and Liberation Mono, which look alike.
void installSubstitutes();

QFont comicSans(double points, bool bold = false);

} // namespace qs::fonts
