#include "Movement.h"
#include "Handshapes.h"
#include <array>
#include <cmath>

namespace handgen {
namespace {

// j: the little finger draws down, then hooks towards the viewer's right as
// the wrist turns the palm towards the signer.
HandPose drawJ(double s)
{
    HandPose p = handshape(J);
    // Down, then up a little as the hook of the J comes round.
    const double drop = -3.0 * ease(s / 0.55) + 1.2 * ease((s - 0.5) / 0.5);
    const double turn = ease((s - 0.4) / 0.6);
    p.wrist = p.wrist + Vec3{0.8 * turn, drop, 1.0 * turn};
    p.orientation = Quat::about({0, 0, 1}, radians(-18 * turn)) * Quat::about({0, 1, 0}, radians(60 * turn)) *
                    p.orientation * Quat::about({1, 0, 0}, radians(10 * turn));
    return p;
}

// z: the index finger draws a Z as the signer sees it, which the viewer sees
// mirrored: across to the viewer's left, down to the right, across to the left.
HandPose drawZ(double s)
{
    HandPose p = handshape(Z);
    static const std::array<Vec3, 4> corners{{{0, 0, 0}, {-4.5, 0, 0}, {0, -3.5, 0}, {-4.5, -3.5, 0}}};
    // Three strokes of equal time, each eased, so that the hand slows at corners.
    const double u = clamp01(s) * 3;
    const int stroke = std::min(2, int(u));
    const double within = ease(u - stroke);
    p.wrist = p.wrist + lerp(corners[size_t(stroke)], corners[size_t(stroke) + 1], within);
    return p;
}

} // namespace

bool hasMovement(int letter) { return letter == J || letter == Z; }

HandPose letterMovement(int letter, double s)
{
    if (letter == J)
        return drawJ(s);
    if (letter == Z)
        return drawZ(s);
    return handshape(letter);
}

} // namespace handgen
