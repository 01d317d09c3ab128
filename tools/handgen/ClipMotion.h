#pragma once
#include "ClipOrder.h"
#include "Pose.h"

namespace handgen {

// Frames during which a clip leaving j or z draws the letter, counted from
// its second frame.
constexpr int MovementFrames = 16;

// The hand at a frame of a clip, 0 to clip.length; frame clip.length is
// where the clip arrives, the first frame of the next clip. Frames 0 and 1
// hold the from-handshape exactly and the arrival is exactly the
// to-handshape; in between the hand first draws j or z (when the clip leaves
// one), then eases over, opening the fingers as much as it needs to keep
// them from passing through each other.
HandPose clipPose(const Clip& clip, int frame);

// Whether that frame shows the from-handshape unchanged.
bool holdsFromHandshape(const Clip& clip, int frame);

// How a hand goes from one handshape to another: the thumb moves with the
// fingers, ahead of them or after them, and at the middle of the way the
// fingers open and the thumb swings away (each 0 to 1), so that fingers and
// thumb pass each other.
struct Way {
    int thumbTiming = 0;       // 0 with the fingers, 1 ahead, -1 after
    int spreadTiming = 0;      // fingers spread apart before they bend (1) or after (-1)
    double fingersOpen = 0;    // the fingers straighten by up to this share
    double thumbAway = 0;      // the thumb swings out and away from the palm
    double peak = 0.5;         // when (0 to 1) the opening is widest
};

// The pose at t (0 to 1, linear time) along the way.
HandPose transition(const HandPose& from, const HandPose& to, double t, const Way& way);

// The simplest way from `from` to `to` along which no parts overlap more
// than the two ends already do (or the way with the least overlap), and the
// excess overlap along it, cm.
Way wayBetween(const HandPose& from, const HandPose& to, double* excess = nullptr);

} // namespace handgen
