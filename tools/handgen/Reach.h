#pragma once
#include "Pose.h"

namespace handgen {

// The thumb bent so that its tip touches the tip of the finger (or, with
// two fingers, the point between their tips), starting from the thumb the
// pose has. Deterministic: a fixed search from a fixed start.
ThumbPose thumbTouching(const HandPose& p, int finger, int secondFinger = -1);

// The thumb bent so that the centre of its tip comes as near as it can to
// a point given in hand coordinates (cm; x towards the thumb, y along the
// fingers, z out of the palm).
ThumbPose thumbReaching(const HandPose& p, Vec3 handPoint);

} // namespace handgen
