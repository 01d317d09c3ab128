#pragma once
#include "Pose.h"

namespace handgen {

constexpr int LetterCount = 26;
constexpr int Rest = 26;           // the hand at rest, shown before and after a word
constexpr int HandshapeCount = 27;
constexpr int J = 9, Z = 25;       // the two letters drawn with a movement

// The handshape with this index: 0 to 25 the letters a to z, 26 rest.
HandPose handshape(int index);

} // namespace handgen
