// What a reviewer of the signing hand measures on a pose or a clip: how far
// the fingers are curled, where the fingertips land in the video, how far the
// hand turns from one frame to the next and where the hand lies in the
// picture. Shared by the suites that hold the hand to its limits.
#pragma once
#include "ClipMotion.h"
#include "ClipOrder.h"
#include "Framing.h"
#include "Hand.h"
#include "Handshapes.h"
#include "Movement.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace handgen::measures {

// How far a finger is curled: the sum of its three joints' bends, degrees.
inline double flexion(const FingerPose& f) { return f.mcp + f.pip + f.dip; }

struct Point2 {
    double x = 0, y = 0;
};

// The tips of the four fingers and of the thumb in the video's picture.
inline std::array<Point2, 5> fingertipsInVideo(const HandPose& p)
{
    const Skeleton s = pose(p);
    const Camera cam = videoCamera();
    std::array<Point2, 5> out{};
    for (size_t i = 0; i < 5; ++i) {
        const Vec3 tip = i < 4 ? s.fingers[i][3] : s.thumb[3];
        double depth = 0;
        cam.project(tip, out[i].x, out[i].y, depth);
    }
    return out;
}

// The farthest any fingertip moves in the video between two poses, pixels.
inline double fingertipStepPixels(const HandPose& a, const HandPose& b)
{
    const auto s = fingertipsInVideo(a), t = fingertipsInVideo(b);
    double most = 0;
    for (size_t i = 0; i < s.size(); ++i)
        most = std::max(most, std::hypot(t[i].x - s[i].x, t[i].y - s[i].y));
    return most;
}

// The angle between the hand's orientations in two poses, degrees.
inline double turnDegrees(const HandPose& a, const HandPose& b)
{
    return angleBetween(a.orientation, b.orientation);
}

// Whether the step from frame f to f + 1 of a clip is part of a j or z
// being drawn, which moves as the letter asks rather than by the limits.
inline bool drawsMovement(const Clip& c, int f)
{
    return hasMovement(c.from) && f >= HoldFrames - 1 && f < HoldFrames - 1 + MovementFrames;
}

// How near the hand, from the wrist to the fingertips, comes to the edge of
// the video: the least distance of any joint's outline from the picture's
// border, pixels (negative when a joint leaves it).
inline double marginInVideo(const HandPose& p)
{
    const Skeleton s = pose(p);
    const Camera cam = videoCamera();
    double least = 1e9;
    auto check = [&](Vec3 at, double radius) {
        double x = 0, y = 0, depth = 0;
        if (!cam.project(at, x, y, depth)) {
            least = -1e9;
            return;
        }
        const double r = cam.focalPixels * radius / depth;
        least = std::min({least, x - r, y - r, cam.width - x - r, cam.height - y - r});
    };
    check(s.wrist, 0);
    for (size_t f = 0; f < 4; ++f)
        for (size_t k = 0; k < 4; ++k)
            check(s.fingers[f][k], s.fingerRadii[f][k]);
    for (size_t k = 0; k < 4; ++k)
        check(s.thumb[k], s.thumbRadii[k]);
    return least;
}

// Every frame of a clip, the arrival (the next clip's first frame) included.
inline std::vector<HandPose> clipFrames(const Clip& c)
{
    std::vector<HandPose> out;
    for (int f = 0; f <= c.length; ++f)
        out.push_back(clipPose(c, f));
    return out;
}

} // namespace handgen::measures
