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

// The same, but the thumb only touches the fingers and the palm, never
// sinking into them, and may turn about its length to lie along them.
ThumbPose thumbResting(const HandPose& p, Vec3 handPoint);

// The finger bent at its two inner joints so that its tip rests on the
// thumb, as the fingers of e and o do.
FingerPose fingerOntoThumb(const HandPose& p, int finger);

} // namespace handgen
