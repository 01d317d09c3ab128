#pragma once
#include "ClipOrder.h"
#include "Pose.h"

namespace handgen {

// Frames at the start of every clip that show its from-handshape still, so
// that even a fist letter stands long enough to be read.
constexpr int HoldFrames = 5;

// Frames during which a clip leaving j or z draws the letter, counted from
// the last held frame.
constexpr int MovementFrames = 16;

// The hand at a frame of a clip, 0 to clip.length; frame clip.length is
// where the clip arrives, the first frame of the next clip. The first
// HoldFrames frames hold the from-handshape exactly and the arrival is
// exactly the to-handshape; in between the hand first draws j or z (when the
// clip leaves one), then moves over. Fingers go straight from one bend to the
// other, never opening on the way; where they and the thumb would pass
// through each other, the thumb moves around them.
HandPose clipPose(const Clip& clip, int frame);

// Plans the way of every clip at once on this many threads. Plans are
// otherwise made at the first frame asked for, one clip at a time; a caller
// about to visit every clip saves minutes with this.
void planEveryClip(int threads);

// Whether that frame shows the from-handshape unchanged.
bool holdsFromHandshape(const Clip& clip, int frame);

// How a hand goes from one handshape to another: the thumb moves with the
// fingers, ahead of them or after them, crossed fingers part sideways before
// or after they bend, and midway the thumb comes forward off the palm, swings
// out to the side or tucks in, so that it passes round the fingers.
struct Way {
    int thumbTiming = 0;        // 0 with the fingers, 1 ahead, -1 after
    int armTiming = 0;          // the wrist's place and turn: 0 with the fingers, 1 ahead, -1 after
    int spreadTiming = 0;       // fingers spread apart before they bend (1) or after (-1)
    double thumbForward = 0;    // most the thumb lifts off the palm on the way, degrees
    double thumbOut = 0;        // most it swings out to the side, degrees
    double thumbStraighten = 0; // most share of its bends it straightens
    double fingersApart = 0;    // most crossed fingers part in depth on the way, cm
    double peak = 0.5;          // when (0 to 1) the detour is widest
    Vec3 pivot = TurnPivot;     // the point of the hand it turns about (hand coordinates)
};

// The pose at t (0 to 1) along the way: the joints move evenly in t; the
// clip paces t so that the hand starts and arrives gently.
HandPose transition(const HandPose& from, const HandPose& to, double t, const Way& way);

// Most a transition may overlap beyond what its two ends overlap, cm: a
// touch, not a part passing through another.
constexpr double OverlapTolerance = 0.15;

// The simplest way from `from` to `to` along which no parts overlap more
// than OverlapTolerance beyond what the two ends already do (or the way with
// the least overlap), and the excess overlap along it, cm. Where that way
// would sweep the fingertips too far to stay smooth, the way among those
// that keep the parts apart along which they travel least.
Way wayBetween(const HandPose& from, const HandPose& to, double* excess = nullptr);

// How far the hand travels along a way, as the video shows it: the
// farthest-moving joint at each step, summed (pixels; a joint's move in
// space counts at half the picture's scale, a turn of the hand
// counts 1.6 pixels a degree).
double travelPixels(const HandPose& from, const HandPose& to, const Way& way);

} // namespace handgen
