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
    friend bool operator==(const FingerPose&, const FingerPose&) = default;
};

// The thumb's base joint turns it out to the side (yaw; negative swings it
// across the palm), towards the palm side (lift) and about its own length
// (roll); its two outer joints bend it towards its pad.
struct ThumbPose {
    double yaw = 30, lift = 25, roll = 0, mcp = 0, ip = 0;
    friend bool operator==(const ThumbPose&, const ThumbPose&) = default;
};

enum Finger { Index = 0, Middle = 1, Ring = 2, Little = 3 };

// A handshape and its place: the wrist in world coordinates (cm, x to the
// viewer's right, y up, z towards the viewer), the hand's orientation (the
// turn from a hand whose fingers point up and whose palm faces the viewer),
// and the direction from the wrist to the elbow.
struct HandPose {
    std::array<FingerPose, 4> fingers{};
    ThumbPose thumb;
    Vec3 wrist{-1, -4, 0};
    Quat orientation;
    Vec3 towardsElbow{-0.25, -1, -0.3};
    friend bool operator==(const HandPose&, const HandPose&) = default;
};

// The point of the hand (hand coordinates, cm) that moves straight from one
// place to the other while the hand turns about it: inside the closed
// fingers, so that neither they nor the wrist sweep far when the hand turns.
constexpr Vec3 TurnPivot{0, 6, 3.5};

// Where that point of a posed hand is, and where the wrist must be for it
// to lie at a place with the hand turned so.
Vec3 pivotOf(const HandPose& p, Vec3 handPivot = TurnPivot);
Vec3 wristFor(const Quat& orientation, Vec3 pivot, Vec3 handPivot = TurnPivot);

// From a to b at t (0 to 1): the joints evenly, the hand turning about the
// pivot (hand coordinates) while the pivot moves straight.
HandPose blend(const HandPose& a, const HandPose& b, double t, Vec3 handPivot = TurnPivot);

// The orientation from angles in degrees: the hand bent about its own x axis
// (fingers towards the viewer), then turned about the vertical (palm towards
// the viewer's right), then tilted in the picture (fingers to the left).
Quat orientation(double tilt, double turn, double bend);

} // namespace handgen
