#pragma once
#include "Pose.h"
#include "Scene.h"
#include <array>

namespace handgen {

// Joint centres of a posed hand in world coordinates: for each finger the
// knuckle, the two middle joints and the tip (index 0 to 3), the thumb's
// base, its two joints and its tip, and the hand's frame.
struct Skeleton {
    std::array<std::array<Vec3, 4>, 4> fingers{};
    std::array<std::array<double, 4>, 4> fingerRadii{};
    std::array<Vec3, 4> thumb{};
    std::array<double, 4> thumbRadii{};
    Mat3 frame; // hand axes: x towards the thumb, y along the fingers, z out of the palm
    Vec3 wrist;
    Vec3 towardsElbow;
    std::array<Mat3, 4> fingerTipFrames{};
};

Skeleton pose(const HandPose& p);

// The shapes of the hand, its forearm and the sleeve.
Scene handScene(const Skeleton& s);

// Parts for the renderer's edges.
enum Part { PalmPart = 0, IndexPart, MiddlePart, RingPart, LittlePart, ThumbPart, ArmPart, SleevePart };

} // namespace handgen
