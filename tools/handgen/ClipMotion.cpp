#include "ClipMotion.h"
#include "Collision.h"
#include "Framing.h"
#include "Hand.h"
#include "Handshapes.h"
#include "Movement.h"
#include <algorithm>
#include <cmath>
#include <array>
#include <atomic>
#include <mutex>
#include <thread>

namespace handgen {
namespace {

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
    constexpr int Samples = 32;
    for (int i = 1; i < Samples; ++i) {
        const std::vector<double> mid = overlaps(pose(transition(from, to, double(i) / Samples, way)));
        for (size_t k = 0; k < mid.size(); ++k)
            worst = std::max(worst, mid[k] - allowed[k]);
    }
    return worst;
}

// The thumb's detours, the plainest first: none, then coming forward off
// the palm a little and more, then out to the side, then tucking in.
struct Detour {
    double forward, out, straighten;
};
constexpr Detour Detours[] = {
    {0, 0, 0},      {12, 0, 0.15}, {25, 0, 0.3},  {40, 0, 0.4},   {25, 15, 0.3},
    {40, 25, 0.5},  {0, 20, 0.3},  {-12, 0, 0.1}, {-20, 10, 0.2}, {55, 10, 0.6},
};

// Points to turn the hand about: inside the closed fingers, between the
// index and the middle finger where they stand straight, and between.
constexpr Vec3 Pivots[] = {TurnPivot, {1.7, 6, 0.3}, {0.8, 6, 1.8}};

// The ways to try, simplest first: no detour before any, everything in step
// before the thumb leads or follows, the widest point midway first.
const std::vector<Way>& candidateWays()
{
    static const std::vector<Way> ways = [] {
        std::vector<Way> out;
        for (const Detour& d : Detours)
            for (int arm : {0, 1, -1})
                for (int spread : {0, 1, -1})
                    for (int thumb : {0, 1, -1})
                        for (double apart : {0.0, 1.2, 2.4, 3.6})
                            for (double peak : {0.5, 0.35, 0.65})
                                for (Vec3 pivot : Pivots)
                                    out.push_back(
                                        {thumb, arm, spread, d.forward, d.out, d.straighten, apart, peak, pivot});
        return out;
    }();
    return ways;
}

// How many steps the pace of a move is tabled in.
constexpr int PaceSteps = 128;

struct Plan {
    HandPose departure; // where the move starts: the handshape, or the end of its movement
    int moveStart = HoldFrames - 1; // the last frame before the hand moves on
    Way way;
    // The place along the way (0 to 1) at PaceSteps + 1 even steps of time.
    std::array<double, PaceSteps + 1> pace{};
};

constexpr int TravelSamples = 240;


// Along the way, how far the farthest-moving joint has gone by each of
// `samples` + 1 even steps.
std::vector<double> travelled(const HandPose& from, const HandPose& to, const Way& way, int samples = TravelSamples)
{
    const Camera camera = videoCamera();
    // Each sample: every joint in the picture (the fingertips among them)
    // and the hand's turn.
    struct Sample {
        std::vector<std::pair<double, double>> joints;
        std::vector<Vec3> inSpace;
        Quat orientation;
    };
    auto sample = [&](double u) {
        const HandPose p = transition(from, to, u, way);
        const Skeleton s = pose(p);
        Sample out;
        auto add = [&](Vec3 at) {
            double x = 0, y = 0, depth = 0;
            camera.project(at, x, y, depth);
            out.joints.emplace_back(x, y);
            out.inSpace.push_back(at);
        };
        add(s.wrist);
        for (const auto& finger : s.fingers)
            for (Vec3 at : finger)
                add(at);
        for (Vec3 at : s.thumb)
            add(at);
        out.orientation = p.orientation;
        return out;
    };

    const double pixelsPerCm = camera.focalPixels / VideoDistance;
    std::vector<double> sum(size_t(samples) + 1), steps(size_t(samples) + 1);
    Sample before = sample(0);
    for (int i = 1; i <= samples; ++i) {
        const Sample now = sample(double(i) / samples);
        // A turn of the hand counts as a fingertip's travel of 1.6 pixels a
        // degree, so that neither whips.
        double step = 1.6 * angleBetween(now.orientation, before.orientation);
        // A joint counts by its travel in the picture and, at half the
        // picture's scale, by its travel in space, so that a finger swinging
        // towards the reader, which the picture hardly shows, does not jerk.
        for (size_t k = 0; k < now.joints.size(); ++k)
            step = std::max({step,
                             std::hypot(now.joints[k].first - before.joints[k].first,
                                        now.joints[k].second - before.joints[k].second),
                             0.5 * pixelsPerCm * length(now.inSpace[k] - before.inSpace[k])});

        steps[size_t(i)] = step;
        before = now;
    }
    // A little of every step counts, so that a move of the wrist without
    // fingertip travel still takes its time.
    for (int i = 1; i <= samples; ++i)
        sum[size_t(i)] = sum[size_t(i) - 1] + steps[size_t(i)] + 0.02;
    return sum;
}

// The pace at which the hand's joints, as the video shows them, move at one
// even speed after a gentle start and before a gentle arrival: joint angles
// moving evenly would sweep an opening finger's tip fastest midway and
// whip it, while it crawls at either end.
std::array<double, PaceSteps + 1> evenPace(const HandPose& from, const HandPose& to, const Way& way, int frames)
{
    // The first and the last frame's step cover under a third of the
    // fastest one's, however few frames the move has.
    const double ramp = std::max(0.15, 1 / (0.6 * frames));
    const auto sum = travelled(from, to, way);
    std::array<double, PaceSteps + 1> pace{};
    int i = 0;
    for (int k = 0; k <= PaceSteps; ++k) {
        const double wanted = glide(double(k) / PaceSteps, ramp) * sum[TravelSamples];
        while (i < TravelSamples && sum[size_t(i) + 1] < wanted)
            ++i;
        const double span = i < TravelSamples ? sum[size_t(i) + 1] - sum[size_t(i)] : 1;
        const double within = i < TravelSamples && span > 0 ? (wanted - sum[size_t(i)]) / span : 0;
        pace[size_t(k)] = std::min(1.0, (i + within) / TravelSamples);
    }
    pace[PaceSteps] = 1;
    return pace;
}

// The place along the way at time t (0 to 1).
double placeAt(const std::array<double, PaceSteps + 1>& pace, double t)
{
    const double x = clamp01(t) * PaceSteps;
    const int k = std::min(PaceSteps - 1, int(x));
    return pace[size_t(k)] + (pace[size_t(k) + 1] - pace[size_t(k)]) * (x - k);
}

Plan makePlan(int from, int to)
{
    Plan p;
    if (hasMovement(from)) {
        p.departure = letterMovement(from, 1.0);
        p.moveStart = HoldFrames - 1 + MovementFrames;
    } else {
        p.departure = handshape(from);
    }
    p.way = wayBetween(p.departure, handshape(to));
    p.pace = evenPace(p.departure, handshape(to), p.way, clipLength(from, to) - p.moveStart);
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
    HandPose p = blend(from, to, t, way.pivot);
    // Leading or following by a quarter of the way: enough for fingers and
    // thumb to pass each other, not so much that either whips.
    auto ahead = [t] { return ease(t / 0.75); };
    auto after = [t] { return ease((t - 0.25) / 0.75); };
    if (way.thumbTiming != 0)
        p.thumb = blend(from, to, way.thumbTiming > 0 ? ahead() : after(), way.pivot).thumb;
    if (way.armTiming != 0) {
        const HandPose arm = blend(from, to, way.armTiming > 0 ? ahead() : after(), way.pivot);
        p.wrist = arm.wrist;
        p.orientation = arm.orientation;
        p.towardsElbow = arm.towardsElbow;
    }
    if (way.spreadTiming != 0) {
        // Crossed fingers part sideways while they still lie apart in
        // depth, or come together in depth before they cross.
        const HandPose sideways = blend(from, to, way.spreadTiming > 0 ? ahead() : after(), way.pivot);
        const HandPose bending = blend(from, to, way.spreadTiming > 0 ? after() : ahead(), way.pivot);
        for (size_t f = 0; f < 4; ++f) {
            p.fingers[f] = bending.fingers[f];
            p.fingers[f].spread = sideways.fingers[f].spread;
        }
    }
    // The detour rises and falls as a bump along the way, so the thumb
    // neither leaves nor arrives with a jolt. The way is stretched so that
    // the bump's top falls at the peak; the bend of the stretch lies at the
    // top, where the bump is flat.
    const double warped = t < way.peak ? 0.5 * t / way.peak : 0.5 + 0.5 * (t - way.peak) / (1 - way.peak);
    const double bump = std::sin(Pi * warped);
    // Crossed fingers keep apart in depth while they cross or uncross: the
    // one in front comes further forward, the one behind goes back.
    for (FingerPose& f : p.fingers)
        if (std::abs(f.lift) > 1e-9)
            f.lift += (f.lift > 0 ? 1 : -1) * way.fingersApart * bump;
    ThumbPose& th = p.thumb;
    th.lift += way.thumbForward * bump;
    th.yaw += way.thumbOut * bump;
    th.mcp *= 1 - way.thumbStraighten * bump;
    th.ip *= 1 - way.thumbStraighten * bump;
    return p;
}

double travelPixels(const HandPose& from, const HandPose& to, const Way& way)
{
    return travelled(from, to, way).back();
}

Way wayBetween(const HandPose& from, const HandPose& to, double* excess)
{
    // Fingertip travel that an ordinary clip's moving frames cover without
    // any fingertip passing 40 pixels a frame, with room to spare.
    constexpr double SmoothTravel = 36.0 * 11 / 1.18;
    const std::vector<double> allowed = allowedOverlaps(from, to);
    Way best;
    double bestExcess = 1e9, bestTravel = 1e9;
    bool found = false;
    // Only crossed fingers have a depth to keep apart in.
    auto crossed = [](const HandPose& p) {
        for (const FingerPose& f : p.fingers)
            if (std::abs(f.lift) > 1e-9)
                return true;
        return false;
    };
    const bool anyCrossed = crossed(from) || crossed(to);
    for (const Way& way : candidateWays()) {
        if (way.fingersApart > 0 && !anyCrossed)
            continue;
        // A rough measure of the travel first, which is quicker than the
        // overlaps: a way that travels farther than the best is no better.
        const double travel = travelled(from, to, way, 48).back();
        if (found && travel >= bestTravel - 1e-6)
            continue;
        const double e = worstExcess(from, to, way, allowed);
        if (e > OverlapTolerance * 0.7) {
            if (!found && e < bestExcess - 1e-9) {
                bestExcess = e;
                best = way;
            }
            continue;
        }
        best = way;
        bestExcess = e;
        bestTravel = travel;
        found = true;
        if (bestTravel <= SmoothTravel)
            break;
    }
    if (excess)
        *excess = bestExcess;
    return best;
}

void planEveryClip(int threads)
{
    const auto& clips = clipSet();
    std::atomic<size_t> next{0};
    std::vector<std::jthread> workers;
    for (int t = 0; t < std::max(1, threads); ++t)
        workers.emplace_back([&] {
            for (size_t i; (i = next++) < clips.size();)
                plan(clips[i]);
        });
}

bool holdsFromHandshape(const Clip& clip, int frame)
{
    // A clip from a still handshape to itself holds it throughout.
    return frame < HoldFrames || (clip.from == clip.to && !hasMovement(clip.from));
}

HandPose clipPose(const Clip& clip, int frame)
{
    if (holdsFromHandshape(clip, frame))
        return handshape(clip.from);
    if (frame >= clip.length)
        return handshape(clip.to);
    const Plan& p = plan(clip);
    if (frame < p.moveStart)
        return letterMovement(clip.from, double(frame - (HoldFrames - 1)) / MovementFrames);
    const double t = double(frame - p.moveStart) / double(clip.length - p.moveStart);
    return transition(p.departure, handshape(clip.to), placeAt(p.pace, t), p.way);
}

} // namespace handgen
