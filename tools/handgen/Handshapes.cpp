#include "Handshapes.h"

namespace handgen {
namespace {

constexpr FingerPose Straight{0, 4, 4, 2};
constexpr FingerPose Closed{0, 88, 102, 58};

HandPose base()
{
    HandPose p;
    p.fingers = {FingerPose{-2, 4, 4, 2}, FingerPose{0, 4, 4, 2}, FingerPose{2, 4, 4, 2}, FingerPose{4, 4, 4, 2}};
    return p;
}

HandPose fist()
{
    HandPose p = base();
    p.fingers = {FingerPose{-2, 88, 100, 55}, FingerPose{0, 90, 102, 58}, FingerPose{2, 90, 102, 58},
                 FingerPose{4, 92, 102, 58}};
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
        p.turn = 70;
        break;
    case 'd':
        p.fingers = {FingerPose{-1, 2, 2, 0}, FingerPose{0, 55, 70, 35}, FingerPose{2, 60, 70, 35},
                     FingerPose{4, 62, 72, 35}};
        p.thumb = {-12, 55, -30, 20, 20};
        break;
    case 'e':
        p.fingers = {FingerPose{-1, 70, 100, 75}, FingerPose{0, 72, 100, 75}, FingerPose{1, 72, 100, 75},
                     FingerPose{2, 75, 100, 75}};
        p.thumb = {-42, 25, 0, 45, 30};
        break;
    case 'f':
        p.fingers = {FingerPose{-2, 50, 60, 30}, FingerPose{-4, 2, 2, 0}, FingerPose{8, 2, 2, 0},
                     FingerPose{16, 2, 2, 0}};
        p.thumb = {0, 50, -30, 15, 20};
        break;
    case 'g':
        p = fist();
        p.fingers[Index] = {0, 5, 3, 0};
        p.thumb = {18, 12, -40, 0, 0};
        p.tilt = -90;
        p.turn = 150;
        p.towardsElbow = {-1, -0.5, -0.3};
        break;
    case 'h':
        p = fist();
        p.fingers[Index] = {0, 5, 3, 0};
        p.fingers[Middle] = {0, 5, 3, 0};
        p.thumb = {-20, 40, 0, 30, 20};
        p.tilt = -90;
        p.turn = 150;
        p.towardsElbow = {-1, -0.5, -0.3};
        break;
    case 'i':
    case 'j':
        p = fist();
        p.fingers[Little] = {-4, 2, 2, 0};
        p.thumb = {-38, 45, 0, 30, 15};
        break;
    case 'k':
        p = fist();
        p.fingers[Index] = {-3, 0, 0, 0};
        p.fingers[Middle] = {-8, 45, 5, 0};
        p.thumb = {-2, 45, -30, 15, 0};
        break;
    case 'l':
        p = fist();
        p.fingers[Index] = {-2, 0, 0, 0};
        p.thumb = {80, 5, -40, 0, 0};
        break;
    case 'm':
        p = fist();
        p.fingers[Index] = {-1, 75, 90, 35};
        p.fingers[Middle] = {0, 75, 90, 35};
        p.fingers[Ring] = {1, 75, 90, 35};
        p.thumb = {-50, 18, 0, 20, 10};
        break;
    case 'n':
        p = fist();
        p.fingers[Index] = {-1, 75, 90, 35};
        p.fingers[Middle] = {0, 75, 90, 35};
        p.thumb = {-35, 18, 0, 20, 10};
        break;
    case 'o':
        p.fingers = {FingerPose{-2, 45, 60, 35}, FingerPose{0, 45, 60, 35}, FingerPose{2, 45, 60, 35},
                     FingerPose{4, 45, 60, 35}};
        p.thumb = {-5, 60, -30, 20, 20};
        p.turn = 45;
        break;
    case 'p':
        p = letter('k');
        p.bend = 115;
        p.turn = 35;
        p.wrist = {0, -2, 0};
        p.towardsElbow = {-0.3, -0.5, -1};
        break;
    case 'q':
        p = letter('g');
        p.tilt = 0;
        p.turn = 60;
        p.bend = 150;
        p.wrist = {0, 4, 0};
        p.towardsElbow = {-0.3, -0.4, -1};
        break;
    case 'r':
        p = fist();
        p.fingers[Index] = {-6, 8, 0, 0, 0.9};
        p.fingers[Middle] = {10, -4, 0, 0, -0.9};
        p.thumb = {-38, 45, 0, 30, 15};
        break;
    case 's':
        p = fist();
        p.thumb = {-40, 48, 0, 25, 15};
        break;
    case 't':
        p = fist();
        p.fingers[Index] = {-1, 65, 85, 40};
        p.thumb = {-10, 38, -20, 8, 5};
        break;
    case 'u':
        p = fist();
        p.fingers[Index] = {-1, 0, 0, 0};
        p.fingers[Middle] = {1, 0, 0, 0};
        p.thumb = {-38, 45, 0, 30, 15};
        break;
    case 'v':
        p = fist();
        p.fingers[Index] = {12, 0, 0, 0};
        p.fingers[Middle] = {-10, 0, 0, 0};
        p.thumb = {-38, 45, 0, 30, 15};
        break;
    case 'w':
        p = fist();
        p.fingers[Index] = {12, 0, 0, 0};
        p.fingers[Middle] = {0, 0, 0, 0};
        p.fingers[Ring] = {-12, 0, 0, 0};
        p.thumb = {-45, 40, 0, 30, 20};
        break;
    case 'x':
        p = fist();
        p.fingers[Index] = {-1, 20, 95, 55};
        p.thumb = {-38, 45, 0, 30, 15};
        break;
    case 'y':
        p = fist();
        p.fingers[Little] = {-25, 0, 0, 0};
        p.thumb = {80, 5, -40, 0, 0};
        break;
    case 'z':
        p = fist();
        p.fingers[Index] = {-1, 10, 5, 0};
        p.thumb = {-38, 45, 0, 30, 15};
        break;
    default: // rest
        p.fingers = {FingerPose{-1, 18, 22, 10}, FingerPose{0, 20, 25, 12}, FingerPose{1, 22, 28, 12},
                     FingerPose{2, 25, 30, 14}};
        p.thumb = {20, 30, -10, 10, 10};
        p.wrist = {-2, -13, 0};
        p.turn = -25;
        p.tilt = 12;
        break;
    }
    return p;
}

} // namespace

HandPose handshape(int index)
{
    if (index >= 0 && index < 26)
        return letter(char('a' + index));
    return letter('_');
}

} // namespace handgen
