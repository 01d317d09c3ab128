#include "ClipMotion.h"
#include "Collision.h"
#include "Hand.h"
#include "Handshapes.h"
#include "Movement.h"
#include <algorithm>
#include <cmath>
#include <array>
#include <mutex>

namespace handgen {
namespace {

// Most a transition may overlap beyond what its two ends overlap, cm.
constexpr double Tolerance = 0.15;

// For each pair of parts, the overlap the two ends of a transition already
// have (at least none), which the hand may reach along the way.
std::vector<double> allowedOverlaps(const HandPose& from, const HandPose& to)
{
    const std::vector<double> a = overlaps(pose(from)), b = overlaps(pose(to));
    std::vector<double> allowed(a.size());
    for (size_t k = 0; k < a.size(); ++k)
        allowed[k] = std::max({a[k], b[k], 0.0});
    return allowed;
}

double worstExcess(const HandPose& from, const HandPose& to, const Way& way, const std::vector<double>& allowed)
{
    double worst = -1e9;
    constexpr int Samples = 20;
    for (int i = 1; i < Samples; ++i) {
        const std::vector<double> mid = overlaps(pose(transition(from, to, double(i) / Samples, way)));
        for (size_t k = 0; k < mid.size(); ++k)
            worst = std::max(worst, mid[k] - allowed[k]);
    }
    return worst;
}

// The ways to try, simplest first: fingers in step, then the least opening,
// the least swing of the thumb, the thumb in step, the widest point midway.
const std::vector<Way>& candidateWays()
{
    static const std::vector<Way> ways = [] {
        std::vector<Way> out;
        for (int spread : {0, 1, -1})
            for (double open : {0.0, 0.5, 1.0})
                for (double away : {0.0, 0.5, 1.0, 1.5})
                    for (int thumb : {0, 1, -1})
                        for (double peak : {0.5, 0.3, 0.7})
                            out.push_back({thumb, spread, open, away, peak});
        return out;
    }();
    return ways;
}

struct Plan {
    HandPose departure; // where the ease starts: the handshape, or the end of its movement
    int easeStart = 1;  // frame at which the ease starts
    Way way;
};

Plan makePlan(int from, int to)
{
    Plan p;
    if (hasMovement(from)) {
        p.departure = letterMovement(from, 1.0);
        p.easeStart = 1 + MovementFrames;
    } else {
        p.departure = handshape(from);
    }
    p.way = wayBetween(p.departure, handshape(to));
    return p;
}

// Plans are made once per pair of handshapes, by whichever thread first
// needs one.
const Plan& plan(const Clip& clip)
{
    static std::array<std::once_flag, HandshapeCount * HandshapeCount> once;
    static std::array<Plan, HandshapeCount * HandshapeCount> plans;
    const size_t key = size_t(clip.from) * HandshapeCount + size_t(clip.to);
    std::call_once(once[key], [&] { plans[key] = makePlan(clip.from, clip.to); });
    return plans[key];
}

} // namespace

HandPose transition(const HandPose& from, const HandPose& to, double t, const Way& way)
{
    t = clamp01(t);
    HandPose p = blend(from, to, ease(t));
    auto ahead = [t] { return ease(t / 0.6); };
    auto after = [t] { return ease((t - 0.4) / 0.6); };
    if (way.thumbTiming != 0)
        p.thumb = blend(from, to, way.thumbTiming > 0 ? ahead() : after()).thumb;
    if (way.spreadTiming != 0) {
        // Crossed fingers part sideways while they still lie apart in
        // depth, or come together in depth before they cross.
        const HandPose sideways = blend(from, to, way.spreadTiming > 0 ? ahead() : after());
        const HandPose bending = blend(from, to, way.spreadTiming > 0 ? after() : ahead());
        for (size_t f = 0; f < 4; ++f) {
            p.fingers[f] = bending.fingers[f];
            p.fingers[f].spread = sideways.fingers[f].spread;
        }
    }
    // The opening rises and falls as a bump over the eased time, so the hand
    // neither starts nor arrives with a jolt. The time is stretched so that
    // the bump's top falls at the peak; the bend of the stretch lies at the
    // top, where the bump is flat.
    const double e = ease(t);
    const double warped = e < way.peak ? 0.5 * e / way.peak : 0.5 + 0.5 * (e - way.peak) / (1 - way.peak);
    const double bump = std::sin(Pi * warped);
    const double open = way.fingersOpen * bump, away = way.thumbAway * bump;
    for (FingerPose& f : p.fingers) {
        f.mcp *= 1 - 0.6 * open;
        f.pip *= 1 - 0.65 * open;
        f.dip *= 1 - 0.65 * open;
    }
    ThumbPose& th = p.thumb;
    th.lift += (65 - th.lift) * 0.6 * away;
    th.yaw += (35 - th.yaw) * 0.5 * away;
    th.mcp *= 1 - 0.6 * away;
    th.ip *= 1 - 0.6 * away;
    return p;
}

Way wayBetween(const HandPose& from, const HandPose& to, double* excess)
{
    const std::vector<double> allowed = allowedOverlaps(from, to);
    Way best;
    double bestExcess = 1e9;
    for (const Way& way : candidateWays()) {
        const double e = worstExcess(from, to, way, allowed);
        if (e <= Tolerance) {
            best = way;
            bestExcess = e;
            break;
        }
        if (e < bestExcess - 1e-9) {
            bestExcess = e;
            best = way;
        }
    }
    if (excess)
        *excess = bestExcess;
    return best;
}

bool holdsFromHandshape(const Clip& clip, int frame)
{
    // A clip from a still handshape to itself holds it throughout.
    return frame <= 1 || (clip.from == clip.to && !hasMovement(clip.from));
}

HandPose clipPose(const Clip& clip, int frame)
{
    if (holdsFromHandshape(clip, frame))
        return handshape(clip.from);
    if (frame >= clip.length)
        return handshape(clip.to);
    const Plan& p = plan(clip);
    if (frame < p.easeStart)
        return letterMovement(clip.from, double(frame - 1) / MovementFrames);
    const double t = double(frame - p.easeStart) / double(clip.length - p.easeStart);
    return transition(p.departure, handshape(clip.to), t, p.way);
}

} // namespace handgen
