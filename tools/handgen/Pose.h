#pragma once
#include "Vec.h"
#include <array>

namespace handgen {

// Joint angles in degrees. Flexion bends towards the palm; spread turns a
// finger in the plane of the palm towards the thumb; lift moves its knuckle
// towards the palm side (cm), so that crossed fingers can pass each other.
struct FingerPose {
    double spread = 0, mcp = 0, pip = 0, dip = 0;
    double lift = 0;
    double twist = 0; // turn about its own length, degrees
};

// The thumb's base joint turns it out to the side (yaw; negative swings it
// across the palm), towards the palm side (lift) and about its own length
// (roll); its two outer joints bend it towards its pad.
struct ThumbPose {
    double yaw = 30, lift = 25, roll = 0, mcp = 0, ip = 0;
};

enum Finger { Index = 0, Middle = 1, Ring = 2, Little = 3 };

// A handshape and its place: the wrist in world coordinates (cm, x to the
// viewer's right, y up, z towards the viewer), the hand's orientation as
// angles (degrees) applied as tilt(z) * turn(y) * bend(x) to a hand whose
// fingers point up and whose palm faces the viewer, and the direction from
// the wrist to the elbow.
struct HandPose {
    std::array<FingerPose, 4> fingers{};
    ThumbPose thumb;
    Vec3 wrist{0, -6, 0};
    double turn = 0, tilt = 0, bend = 0;
    Vec3 towardsElbow{-0.25, -1, -0.3};
};

HandPose blend(const HandPose& a, const HandPose& b, double t);

} // namespace handgen
