#pragma once
#include "Pose.h"

namespace handgen {

// The hand drawing the letter j or z, at s from 0 (the letter's handshape,
// where the movement starts) to 1 (where it ends).
HandPose letterMovement(int letter, double s);

// Whether the letter is drawn with a movement (j and z).
bool hasMovement(int letter);

} // namespace handgen
