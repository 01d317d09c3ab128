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

HandPose letter(char c)
{
    HandPose p = base();
    switch (c) {
    case 'a':
        p = fist();
        p.thumb = {6, 2, -70, 0, 0};
        break;
    case 'b':
        p.fingers = {FingerPose{-1, 0, 0, 0}, FingerPose{0, 0, 0, 0}, FingerPose{1, 0, 0, 0}, FingerPose{2, 0, 0, 0}};
        p.thumb = {-38, 32, 0, 35, 25};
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
        p.orientation = orientation(0, 20, 0);
        break;
    case 'e':
        p.fingers = {FingerPose{-1, 62, 100, 78}, FingerPose{0, 64, 100, 78}, FingerPose{1, 64, 100, 78},
                     FingerPose{2, 66, 100, 78}};
        p.thumb = {-42, 25, 0, 45, 30};
        p.thumb = thumbReaching(p, {-1.4, 5.4, 2.4});
        break;
    case 'f':
        p.fingers = {FingerPose{-2, 48, 55, 30}, FingerPose{-4, 2, 2, 0}, FingerPose{8, 2, 2, 0},
                     FingerPose{16, 2, 2, 0}};
        p.thumb = {0, 50, -30, 15, 20};
        p.thumb = thumbTouching(p, Index);
        p.orientation = orientation(0, 25, 0);
        break;
    case 'g':
        p = with(fist(), Index, {0, 5, 3, 0});
        p.thumb = {14, -2, -40, 0, 0};
        p.orientation = orientation(-90, 200, 0);
        p.wrist = {-8, -1, 0};
        p.towardsElbow = {-1, -0.5, -0.3};
        break;
    case 'h':
        p = with(with(fist(), Index, {0, 5, 3, 0}), Middle, {0, 5, 3, 0});
        p = thumbAcross(p, {-1.3, 7.0, 4.6});
        p.orientation = orientation(-90, 200, 0);
        p.wrist = {-8, -1, 0};
        p.towardsElbow = {-1, -0.5, -0.3};
        break;
    case 'i':
    case 'j':
        p = thumbAcross(with(fist(), Little, {-4, 2, 2, 0}), {0.2, 7.0, 4.8});
        break;
    case 'k':
        p = with(with(fist(), Index, {-3, 0, 0, 0}), Middle, {-8, 45, 5, 0});
        p.thumb = {-2, 45, -30, 15, 0};
        p.thumb = thumbReaching(p, {1.6, 11.2, 2.0});
        break;
    case 'l':
        p = with(fist(), Index, {-2, 0, 0, 0});
        p.thumb = {80, 5, -40, 0, 0};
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
        p.orientation = orientation(0, 45, 0);
        break;
    case 'p':
        p = letter('k');
        p.orientation = orientation(0, 55, 110);
        p.wrist = {-3, 6, 0};
        p.towardsElbow = {-0.3, -0.6, -0.7};
        break;
    case 'q':
        p = letter('g');
        p.orientation = orientation(0, 0, 150);
        p.wrist = {-1, 10, 2};
        p.towardsElbow = {-0.7, -0.7, -0.15};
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
        p = with(fist(), Index, {-1, 70, 80, 35});
        p.thumb = {-10, 38, -20, 8, 5};
        p.thumb = thumbReaching(p, {1.75, 7.8, 4.8});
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
        p = thumbAcross(with(fist(), Index, {-1, 20, 95, 55}), {-0.4, 7.1, 4.7});
        break;
    case 'y':
        p = with(fist(), Little, {-25, 0, 0, 0});
        p.thumb = {80, 5, -40, 0, 0};
        break;
    case 'z':
        p = thumbAcross(with(fist(), Index, {-1, 10, 5, 0}), {-0.4, 7.1, 4.7});
        break;
    default: // rest
        p.fingers = {FingerPose{-1, 18, 22, 10}, FingerPose{0, 20, 25, 12}, FingerPose{1, 22, 28, 12},
                     FingerPose{2, 25, 30, 14}};
        p.thumb = {20, 30, -10, 10, 10};
        // Lower than the letters, but high enough that the sleeve still
        // rises from the frame's lower edge instead of the hand ending there.
        p.wrist = {-2, -8, 0};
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
