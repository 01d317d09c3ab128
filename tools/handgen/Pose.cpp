#include "Pose.h"

namespace handgen {
namespace {

double mix(double a, double b, double t) { return a + (b - a) * t; }

FingerPose mix(const FingerPose& a, const FingerPose& b, double t)
{
    return {mix(a.spread, b.spread, t), mix(a.mcp, b.mcp, t), mix(a.pip, b.pip, t),
            mix(a.dip, b.dip, t), mix(a.lift, b.lift, t), mix(a.twist, b.twist, t)};
}

Quat conjugate(const Quat& q) { return {q.w, -q.x, -q.y, -q.z}; }

Vec3 rotate(const Quat& q, Vec3 v) { return q.matrix() * v; }

// From a to b as a forearm and wrist would turn it: the fingers swing the
// short way from the one direction to the other while the hand rolls about
// its own length. The shortest turn between two orientations can sweep the
// fingertips along a wide arc out of the picture, where the swing and the
// roll keep them near.
Quat turn(const Quat& a, const Quat& b, double t)
{
    Quat r = b * conjugate(a);
    if (r.w < 0)
        r = {-r.w, -r.x, -r.y, -r.z};
    const Vec3 along = rotate(a, {0, 1, 0});
    const double p = r.x * along.x + r.y * along.y + r.z * along.z;
    Quat roll{r.w, along.x * p, along.y * p, along.z * p};
    const double n = std::sqrt(roll.w * roll.w + p * p);
    roll = n > 1e-9 ? Quat{roll.w / n, roll.x / n, roll.y / n, roll.z / n} : Quat{};
    const Quat swing = r * conjugate(roll);
    return slerp({}, swing, t) * slerp({}, roll, t) * a;
}

} // namespace

Vec3 pivotOf(const HandPose& p, Vec3 handPivot) { return p.wrist + rotate(p.orientation, handPivot); }

Vec3 wristFor(const Quat& orientation, Vec3 pivot, Vec3 handPivot)
{
    return pivot - rotate(orientation, handPivot);
}

HandPose blend(const HandPose& a, const HandPose& b, double t, Vec3 handPivot)
{
    HandPose out;
    for (size_t i = 0; i < 4; ++i)
        out.fingers[i] = mix(a.fingers[i], b.fingers[i], t);
    out.thumb = {mix(a.thumb.yaw, b.thumb.yaw, t), mix(a.thumb.lift, b.thumb.lift, t),
                 mix(a.thumb.roll, b.thumb.roll, t), mix(a.thumb.mcp, b.thumb.mcp, t),
                 mix(a.thumb.ip, b.thumb.ip, t)};
    out.orientation = turn(a.orientation, b.orientation, t);
    out.wrist = wristFor(out.orientation, lerp(pivotOf(a, handPivot), pivotOf(b, handPivot), t), handPivot);
    out.towardsElbow = normalize(lerp(normalize(a.towardsElbow), normalize(b.towardsElbow), t));
    return out;
}

Quat orientation(double tilt, double turn, double bend)
{
    return Quat::about({0, 0, 1}, radians(tilt)) * Quat::about({0, 1, 0}, radians(turn)) *
           Quat::about({1, 0, 0}, radians(bend));
}

} // namespace handgen
