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
    out.turn = mix(a.turn, b.turn, t);
    out.tilt = mix(a.tilt, b.tilt, t);
    out.bend = mix(a.bend, b.bend, t);
    out.towardsElbow = normalize(lerp(normalize(a.towardsElbow), normalize(b.towardsElbow), t));
    return out;
}

} // namespace handgen
