/*
 * Measures how deep the parts of a posed hand sink into each other. Finger and thumb joints become
 * capsules, line segments with a radius, which are tested pair by pair against each other and, at
 * sample points, against a slab standing for the palm. The results form a flat list without
 * labels, so two poses are compared index by index, and a pair must push a value even when its
 * parts are far apart.
 */
#include "Collision.h"
#include <algorithm>

namespace handgen {
namespace {

struct Capsule {
    Vec3 a, b;
    double r;
};

// Distance between two segments (after Ericson, Real-Time Collision Detection).
double segmentDistance(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2)
{
    const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const double a = dot(d1, d1), e = dot(d2, d2), f = dot(d2, r);
    double s = 0, t = 0;
    if (a <= 1e-12 && e <= 1e-12)
        return length(r);
    if (a <= 1e-12) {
        t = std::clamp(f / e, 0.0, 1.0);
    } else {
        const double c = dot(d1, r);
        if (e <= 1e-12) {
            s = std::clamp(-c / a, 0.0, 1.0);
        } else {
            const double b = dot(d1, d2), denom = a * e - b * b;
            // A denominator near zero means parallel segments, where many point pairs are equally
            // near; s = 0 picks one, and t follows from it.
            s = denom > 1e-12 ? std::clamp((b * f - c * e) / denom, 0.0, 1.0) : 0.0;
            t = (b * s + f) / e;
            // Once t is held at an end of the second segment, s no longer fits it and is solved
            // again for that end point.
            if (t < 0) {
                t = 0;
                s = std::clamp(-c / a, 0.0, 1.0);
            } else if (t > 1) {
                t = 1;
                s = std::clamp((b - c) / a, 0.0, 1.0);
            }
        }
    }
    return length((p1 + d1 * s) - (p2 + d2 * t));
}

double overlap(const Capsule& x, const Capsule& y)
{
    // Radii of 0.8 and 0.7 with axes 1.2 apart give an overlap of 0.3; axes 2 apart give -0.5, a
    // gap.
    return x.r + y.r - segmentDistance(x.a, x.b, y.a, y.b);
}

// Overlap of a capsule with the palm, the slab of half-thickness 1.25 about
// the hand's xy plane between the knuckles and the wrist.
double palmOverlap(const Skeleton& hand, const Capsule& c)
{
    // Stays this low when no sample lies over the palm, which reads as a very wide gap.
    double worst = -1e9;
    for (int i = 0; i <= 4; ++i) {
        const Vec3 p = lerp(c.a, c.b, i / 4.0);
        // The transpose undoes the hand's turn only as long as the frame is a pure rotation.
        const Vec3 local = hand.frame.transposed() * (p - hand.wrist);
        // Only the palm's face is tested: a finger may lie along its edge.
        if (local.y < 1.0 || local.y > 8.3 || local.x < -2.6 || local.x > 2.8)
            continue;
        const double depth = 1.25 + c.r - std::abs(local.z);
        worst = std::max(worst, depth);
    }
    return worst;
}

} // namespace

namespace {

struct Capsules {
    std::vector<Capsule> fingers[4], thumb;
};

Capsules capsules(const Skeleton& hand)
{
    Capsules c;
    for (size_t f = 0; f < 4; ++f)
        for (size_t k = 0; k < 3; ++k)
            c.fingers[f].push_back({hand.fingers[f][k], hand.fingers[f][k + 1],
                                    (hand.fingerRadii[f][k] + hand.fingerRadii[f][k + 1]) / 2});
    // Starts at joint 1, so the thumb's first segment takes part in no test.
    for (size_t k = 1; k < 3; ++k)
        c.thumb.push_back({hand.thumb[k], hand.thumb[k + 1], (hand.thumbRadii[k] + hand.thumbRadii[k + 1]) / 2});
    return c;
}

void addThumbOverlaps(const Skeleton& hand, const Capsules& c, std::vector<double>& out)
{
    for (const Capsule& t : c.thumb)
        for (const auto& finger : c.fingers)
            for (const Capsule& f : finger)
                out.push_back(overlap(t, f));
    for (const Capsule& t : c.thumb)
        out.push_back(palmOverlap(hand, t));
}

} // namespace

std::vector<double> thumbOverlaps(const Skeleton& hand)
{
    std::vector<double> out;
    addThumbOverlaps(hand, capsules(hand), out);
    return out;
}

// The list always holds 82 values: 24 for thumb against fingers, 2 for thumb against palm, 48 for
// fingers against fingers (6 pairs of 8) and 8 for fingers against palm. Skips depend on the
// indexes alone, never on the pose, which keeps positions comparable.
std::vector<double> overlaps(const Skeleton& hand)
{
    const Capsules c = capsules(hand);
    std::vector<double> out;
    addThumbOverlaps(hand, c, out);
    for (size_t f = 0; f < 4; ++f)
        for (size_t g = f + 1; g < 4; ++g)
            for (size_t k = 0; k < 3; ++k)
                for (size_t m = 0; m < 3; ++m) {
                    // Neighbouring knuckles touch in every hand.
                    if (k == 0 && m == 0)
                        continue;
                    out.push_back(overlap(c.fingers[f][k], c.fingers[g][m]));
                }
    for (const auto& finger : c.fingers)
        for (size_t k = 1; k < 3; ++k)
            out.push_back(palmOverlap(hand, finger[k]));
    return out;
}

} // namespace handgen
