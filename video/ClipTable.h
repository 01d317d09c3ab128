#pragma once
#include <QChar>

namespace qs {

class Global;

// Fills the clip timing table of the letter video and its constants.
void FillStartTimes(Global& g);

// The handshape of a character: 0 to 25 for "a" to "z", 26 (rest) for every
// character coded below "a"; 27 and more above "z".
int HandshapeIndex(QChar character);

} // namespace qs
