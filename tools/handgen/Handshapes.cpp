#include "Handshapes.h"
#include "Reach.h"
#include <array>

namespace handgen {
namespace {

HandPose base()
{
    HandPose p;
    p.fingers = {FingerPose{-2, 4, 4, 2}, FingerPose{0, 4, 4, 2}, FingerPose{2, 4, 4, 2}, FingerPose{4, 4, 4, 2}};
    return p;
}

constexpr FingerPose Up{0, 0, 0, 0};
// A finger bent over the thumb, as in m, n and t.
constexpr FingerPose Draped{0, 72, 72, 22};

HandPose fist()
{
    HandPose p = base();
    p.fingers = {FingerPose{-2, 88, 100, 55}, FingerPose{0, 90, 102, 58}, FingerPose{2, 90, 102, 58},
                 FingerPose{4, 92, 102, 58}};
    return p;
}

// The thumb across the front of the closed fingers, its tip at the point.
HandPose thumbAcross(HandPose p, Vec3 tip)
{
    p.thumb = {-30, 45, 0, 25, 15};
    p.thumb = thumbReaching(p, tip);
    return p;
}

HandPose with(HandPose p, Finger f, FingerPose pose)
{
    p.fingers[size_t(f)] = pose;
    return p;
}

// The thumb placed with its tip at a point of the hand, touching but not
// sinking into the fingers and the palm.
HandPose thumbAt(HandPose p, ThumbPose start, Vec3 tip)
{
    p.thumb = start;
    p.thumb = thumbResting(p, tip);
    return p;
}

// Every finger's tip brought down onto the thumb.
HandPose fingersOntoThumb(HandPose p)
{
    for (int f = Index; f <= Little; ++f)
        p.fingers[size_t(f)] = fingerOntoThumb(p, f);
    return p;
}

HandPose letter(char c)
{
    HandPose p = base();
    switch (c) {
    case 'a':
        // The thumb lies straight along the side of the index finger, its
        // tip beside the finger's middle joint.
        p = thumbAt(fist(), {18, 25, -70, 5, 0}, {4.6, 9.1, 5.0});
        break;
    case 'b':
        p.fingers = {FingerPose{-1, 0, 0, 0}, FingerPose{0, 0, 0, 0}, FingerPose{1, 0, 0, 0}, FingerPose{2, 0, 0, 0}};
        // Folded across the palm, its tip at the little finger's knuckle.
        p = thumbAt(p, {-38, 32, 0, 35, 25}, {-1.9, 6.6, 2.1});
        break;
    case 'c':
        p.fingers = {FingerPose{-2, 35, 50, 25}, FingerPose{0, 35, 50, 25}, FingerPose{2, 35, 50, 25},
                     FingerPose{4, 35, 50, 25}};
        p.thumb = {5, 60, -20, 15, 15};
        p.orientation = orientation(0, 70, 0);
        break;
    case 'd':
        p.fingers = {FingerPose{-1, 2, 2, 0}, FingerPose{0, 55, 62, 30}, FingerPose{2, 58, 64, 30},
                     FingerPose{4, 60, 66, 30}};
        p.thumb = {-12, 55, -30, 20, 20};
        p.thumb = thumbTouching(p, Middle);
        // Turned so that the reader looks into the ring of thumb and fingers.
        p.orientation = orientation(0, -35, 0);
        break;
    case 'e':
        p.fingers = {FingerPose{-1, 70, 100, 70}, FingerPose{0, 72, 100, 70}, FingerPose{1, 72, 100, 70},
                     FingerPose{2, 74, 100, 70}};
        // The thumb across the palm under the fingertips, which curl down onto it.
        p = thumbAt(p, {-42, 25, 0, 45, 30}, {-1.6, 5.0, 2.3});
        p = fingersOntoThumb(p);
        break;
    case 'f':
        p.fingers = {FingerPose{-2, 48, 55, 30}, FingerPose{4, 2, 2, 0}, FingerPose{-9, 2, 2, 0},
                     FingerPose{-19, 2, 2, 0}};
        p.thumb = {0, 50, -30, 15, 20};
        p.thumb = thumbTouching(p, Index);
        p.orientation = orientation(0, 25, 0);
        break;
    case 'g':
        p = with(fist(), Index, {0, 5, 3, 0});
        p.thumb = {18, 8, -40, 0, 0};
        p.orientation = orientation(-70, 190, 0);
        p.wrist = wristFor(p.orientation, pivotOf(base()) + Vec3{-2.5, 0, 0});
        p.towardsElbow = {-1, -0.5, -0.3};
        break;
    case 'h':
        p = with(with(fist(), Index, {0, 5, 3, 0}), Middle, {0, 5, 3, 0});
        p = thumbAcross(p, {-1.3, 7.0, 4.6});
        p.orientation = orientation(-70, 190, 0);
        p.wrist = wristFor(p.orientation, pivotOf(base()) + Vec3{-2.5, 0, 0});
        p.towardsElbow = {-1, -0.5, -0.3};
        break;
    case 'i':
        p = thumbAcross(with(fist(), Little, {-4, 2, 2, 0}), {0.2, 7.0, 4.8});
        break;
    case 'j':
        // Higher than i, so that the hook drawn downwards stays in sight.
        p = letter('i');
        p.wrist = p.wrist + Vec3{0, 1.8, 0};
        break;
    case 'k':
        p = with(with(fist(), Index, {-3, 0, 0, 0}), Middle, {-8, 45, 5, 0});
        p.thumb = {-2, 45, -30, 15, 0};
        p.thumb = thumbReaching(p, {1.6, 11.2, 2.0});
        break;
    case 'l':
        p = with(fist(), Index, {-2, 0, 0, 0});
        p.thumb = {68, 5, -40, 0, 0};
        break;
    case 'm':
        p = with(with(with(fist(), Index, Draped), Middle, Draped), Ring, Draped);
        p.fingers[Little] = {4, 95, 105, 60};
        p.thumb = {-30, 15, 0, 30, 10};
        p.thumb = thumbReaching(p, {-1.85, 5.6, 5.0});
        break;
    case 'n':
        p = with(with(fist(), Index, Draped), Middle, Draped);
        p.thumb = {-20, 15, 0, 30, 10};
        p.thumb = thumbReaching(p, {-0.05, 5.6, 5.0});
        break;
    case 'o':
        p.fingers = {FingerPose{-2, 45, 55, 35}, FingerPose{0, 45, 55, 35}, FingerPose{2, 45, 55, 35},
                     FingerPose{4, 45, 55, 35}};
        p.thumb = {-5, 60, -30, 20, 20};
        p.thumb = thumbTouching(p, Index, Middle);
        p = fingersOntoThumb(p);
        p.orientation = orientation(0, 65, 0);
        break;
    case 'p':
        // k, bent down at the wrist: the index points at the reader, the
        // middle finger down. The forearm lifts, so the wrist bends as a
        // wrist can and the fingers stay in sight.
        p = letter('k');
        p.orientation = orientation(0, 45, 90);
        p.wrist = wristFor(p.orientation, pivotOf(base()) + Vec3{0, 2, 0});
        p.towardsElbow = {-0.25, -0.75, -0.6};
        break;
    case 'q':
        // g, bent down at the wrist: index and thumb point down.
        p = with(fist(), Index, {0, 5, 3, 0});
        p.thumb = {14, -2, -40, 0, 0};
        p.orientation = orientation(0, 20, 140);
        p.wrist = wristFor(p.orientation, pivotOf(base()) + Vec3{0, 3.5, 0});
        p.towardsElbow = {-0.5, -0.2, -0.85};
        break;
    case 'r':
        p = thumbAcross(fist(), {-1.7, 7.2, 4.4});
        p.fingers[Index] = {-9, 6, 0, 0, 1.0};
        p.fingers[Middle] = {12, -3, 0, 0, -1.0};
        break;
    case 's':
        p = thumbAcross(fist(), {-0.5, 7.0, 4.9});
        break;
    case 't':
        // The thumb's tip shows between index and middle finger, under the
        // index, which curls no higher than the other knuckles.
        p = with(fist(), Index, {-1, 80, 92, 45});
        p.thumb = {-10, 38, -20, 8, 5};
        p.thumb = thumbReaching(p, {1.8, 7.7, 4.6});
        break;
    case 'u':
        p = thumbAcross(with(with(fist(), Index, {-1, 0, 0, 0}), Middle, {1, 0, 0, 0}), {-1.7, 7.2, 4.4});
        break;
    case 'v':
        p = thumbAcross(with(with(fist(), Index, {12, 0, 0, 0}), Middle, {-10, 0, 0, 0}), {-1.7, 7.2, 4.4});
        break;
    case 'w':
        p = with(with(with(fist(), Index, {12, 0, 0, 0}), Middle, Up), Ring, {-12, 0, 0, 0});
        p = thumbAcross(p, {-2.5, 7.2, 3.9});
        break;
    case 'x':
        // The hook of the index seen from its side.
        p = thumbAcross(with(fist(), Index, {-1, 20, 95, 55}), {-0.4, 7.1, 4.7});
        p.orientation = orientation(0, -30, 0);
        break;
    case 'y':
        p = with(fist(), Little, {-25, 0, 0, 0});
        p.thumb = {68, 5, -40, 0, 0};
        break;
    case 'z':
        // The index leans towards the reader, so the Z it draws fits in sight.
        p = thumbAcross(with(fist(), Index, {-1, 10, 5, 0}), {-0.4, 7.1, 4.7});
        p.orientation = orientation(0, 0, 40);
        p.wrist = p.wrist + Vec3{1.5, 5.0, 0};
        break;
    default: // rest
        p.fingers = {FingerPose{-1, 18, 22, 10}, FingerPose{0, 20, 25, 12}, FingerPose{1, 22, 28, 12},
                     FingerPose{2, 25, 30, 14}};
        p.thumb = {20, 30, -10, 10, 10};
        // Lower than the letters, but with the wrist still in sight.
        p.wrist = {-2, -4.2, 0};
        p.orientation = orientation(12, -25, 0);
        break;
    }
    return p;
}

} // namespace

HandPose handshape(int index)
{
    static const std::array<HandPose, HandshapeCount> table = [] {
        std::array<HandPose, HandshapeCount> t;
        for (int i = 0; i < HandshapeCount; ++i)
            t[size_t(i)] = letter(i < LetterCount ? char('a' + i) : '_');
        return t;
    }();
    return index >= 0 && index < HandshapeCount ? table[size_t(index)] : table[Rest];
}

} // namespace handgen
