#include "Reach.h"
#include "Collision.h"
#include "Hand.h"
#include <cmath>
#include <functional>

namespace handgen {
namespace {

struct Target {
    int finger = -1, second = -1;
    Vec3 handPoint;
    bool resting = false; // touching, not sinking into the hand
};

// How deep the thumb sinks into the fingers and the palm beyond a touch.
double thumbSinking(const Skeleton& s)
{
    double sum = 0;
    for (double o : thumbOverlaps(s))
        if (o > 0.05)
            sum += (o - 0.05) * (o - 0.05);
    return sum;
}

double miss(const HandPose& p, const Target& t)
{
    const Skeleton s = pose(p);
    if (t.finger < 0) {
        const Vec3 tip = s.frame.transposed() * (s.thumb[3] - s.wrist);
        const Vec3 d = tip - t.handPoint;
        return dot(d, d) + (t.resting ? 20 * thumbSinking(s) : 0.0);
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

// Pattern search over some angles of a pose: try a step either way on each,
// halve the step when none helps. Deterministic.
void patternSearch(std::initializer_list<double*> params, const std::function<double()>& cost,
                   const std::function<bool()>& possible)
{
    double best = cost();
    for (double step = 8; step > 0.05; step *= 0.5)
        for (bool moved = true; moved;) {
            moved = false;
            for (double* q : params)
                for (double sign : {1.0, -1.0}) {
                    const double keep = *q;
                    *q = keep + sign * step;
                    const double m = possible() ? cost() : 1e9;
                    if (m < best - 1e-12) {
                        best = m;
                        moved = true;
                    } else {
                        *q = keep;
                    }
                }
        }
}

ThumbPose search(const HandPose& start, const Target& target)
{
    HandPose p = start;
    ThumbPose& t = p.thumb;
    // Keep the joints within what a thumb can do.
    auto possible = [&] {
        return t.mcp >= -10 && t.mcp <= 70 && t.ip >= -15 && t.ip <= 80 && t.lift >= -20 && t.lift <= 90 &&
               t.roll >= -100 && t.roll <= 40;
    };
    auto cost = [&] { return miss(p, target); };
    if (target.resting)
        patternSearch({&t.yaw, &t.lift, &t.mcp, &t.ip, &t.roll}, cost, possible);
    else
        patternSearch({&t.yaw, &t.lift, &t.mcp, &t.ip}, cost, possible);
    return p.thumb;
}

// Distance from a point to a segment.
double pointSegment(Vec3 p, Vec3 a, Vec3 b)
{
    const Vec3 ab = b - a;
    const double t = clamp01(dot(p - a, ab) / std::max(1e-12, dot(ab, ab)));
    return length(p - (a + ab * t));
}

} // namespace

ThumbPose thumbTouching(const HandPose& p, int finger, int secondFinger)
{
    return search(p, {finger, secondFinger, {}});
}

ThumbPose thumbReaching(const HandPose& p, Vec3 handPoint)
{
    return search(p, {-1, -1, handPoint, false});
}

ThumbPose thumbResting(const HandPose& p, Vec3 handPoint)
{
    return search(p, {-1, -1, handPoint, true});
}

FingerPose fingerOntoThumb(const HandPose& start, int finger)
{
    HandPose p = start;
    FingerPose& f = p.fingers[size_t(finger)];
    const FingerPose initial = f;
    auto cost = [&] {
        const Skeleton s = pose(p);
        const Vec3 tip = s.fingers[size_t(finger)][3];
        double nearest = 1e9;
        for (size_t k = 1; k < 3; ++k)
            nearest = std::min(nearest, pointSegment(tip, s.thumb[k], s.thumb[k + 1]) -
                                            (s.thumbRadii[k] + s.thumbRadii[k + 1]) / 2);
        const double gap = nearest - s.fingerRadii[size_t(finger)][3] * 0.9;
        // Stay near the bend asked for, so that the search moves the tip
        // onto the thumb rather than folding the finger oddly.
        const double drift = (f.mcp - initial.mcp) * (f.mcp - initial.mcp) + (f.pip - initial.pip) * (f.pip - initial.pip);
        return gap * gap + 1e-5 * drift;
    };
    patternSearch({&f.mcp, &f.pip}, cost, [&] { return f.mcp >= -5 && f.mcp <= 95 && f.pip >= 0 && f.pip <= 110; });
    return f;
}

} // namespace handgen
