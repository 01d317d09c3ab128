#include "Reach.h"
#include "Hand.h"
#include <cmath>

namespace handgen {
namespace {

struct Target {
    int finger = -1, second = -1;
    Vec3 handPoint;
};

double miss(const HandPose& p, const Target& t)
{
    const Skeleton s = pose(p);
    if (t.finger < 0) {
        const Vec3 tip = s.frame.transposed() * (s.thumb[3] - s.wrist);
        const Vec3 d = tip - t.handPoint;
        return dot(d, d);
    }
    const int finger = t.finger, second = t.second;
    Vec3 target = s.fingers[size_t(finger)][3];
    double reach = s.fingerRadii[size_t(finger)][3];
    if (second >= 0) {
        target = (target + s.fingers[size_t(second)][3]) * 0.5;
        reach = 0.2;
    }
    const double gap = length(s.thumb[3] - target) - (reach + s.thumbRadii[3]) * 0.85;
    return gap * gap;
}

ThumbPose search(const HandPose& start, const Target& target)
{
    HandPose p = start;
    double best = miss(p, target);
    double* params[] = {&p.thumb.yaw, &p.thumb.lift, &p.thumb.mcp, &p.thumb.ip};
    // Pattern search: try a step either way on each angle, halve when stuck.
    for (double step = 8; step > 0.05; step *= 0.5)
        for (bool moved = true; moved;) {
            moved = false;
            for (double* q : params)
                for (double sign : {1.0, -1.0}) {
                    const double keep = *q;
                    *q = keep + sign * step;
                    // Keep the joints within what a thumb can do.
                    const bool possible = p.thumb.mcp >= -10 && p.thumb.mcp <= 70 && p.thumb.ip >= -15 &&
                                          p.thumb.ip <= 80 && p.thumb.lift >= -20 && p.thumb.lift <= 90;
                    const double m = possible ? miss(p, target) : 1e9;
                    if (m < best - 1e-12) {
                        best = m;
                        moved = true;
                    } else {
                        *q = keep;
                    }
                }
        }
    return p.thumb;
}

} // namespace

ThumbPose thumbTouching(const HandPose& p, int finger, int secondFinger)
{
    return search(p, {finger, secondFinger, {}});
}

ThumbPose thumbReaching(const HandPose& p, Vec3 handPoint)
{
    return search(p, {-1, -1, handPoint});
}

} // namespace handgen
