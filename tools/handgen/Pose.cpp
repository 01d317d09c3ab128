#include "Pose.h"

namespace handgen {
namespace {

double mix(double a, double b, double t) { return a + (b - a) * t; }

FingerPose mix(const FingerPose& a, const FingerPose& b, double t)
{
    return {mix(a.spread, b.spread, t), mix(a.mcp, b.mcp, t), mix(a.pip, b.pip, t),
            mix(a.dip, b.dip, t), mix(a.lift, b.lift, t), mix(a.twist, b.twist, t)};
}

} // namespace

HandPose blend(const HandPose& a, const HandPose& b, double t)
{
    HandPose out;
    for (size_t i = 0; i < 4; ++i)
        out.fingers[i] = mix(a.fingers[i], b.fingers[i], t);
    out.thumb = {mix(a.thumb.yaw, b.thumb.yaw, t), mix(a.thumb.lift, b.thumb.lift, t),
                 mix(a.thumb.roll, b.thumb.roll, t), mix(a.thumb.mcp, b.thumb.mcp, t),
                 mix(a.thumb.ip, b.thumb.ip, t)};
    out.wrist = lerp(a.wrist, b.wrist, t);
    out.orientation = slerp(a.orientation, b.orientation, t);
    out.towardsElbow = normalize(lerp(normalize(a.towardsElbow), normalize(b.towardsElbow), t));
    return out;
}

Quat orientation(double tilt, double turn, double bend)
{
    return Quat::about({0, 0, 1}, radians(tilt)) * Quat::about({0, 1, 0}, radians(turn)) *
           Quat::about({1, 0, 0}, radians(bend));
}

} // namespace handgen
