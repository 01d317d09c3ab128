#pragma once
#include <QChar>

namespace qs {

class SharedState;

// The handshape of the hand at rest, shown before and after every word.
inline constexpr int RestHandshape = 26;
// Handshape indexes that the clip tables have room for: 0 to 27.
inline constexpr int HandshapeTableSize = 28;

// Fills the clip timing table of the letter video (StartTimes, ClipLengths,
// ExtraFrames), its constants, the starting LettersPerSecond and
// AlphabetLetters. Touches no screen and no device; running it again writes
// the same values.
void FillStartTimes(SharedState& g);

// The handshape of a character: 0 to 25 for "a" to "z", 26 (rest) for every
// character coded below "a"; 27 and more above "z", which the tables hold
// no clip for.
int HandshapeIndex(QChar character);

} // namespace qs
