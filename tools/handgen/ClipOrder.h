#pragma once
#include <vector>

namespace handgen {

struct Clip {
    int from = 0, to = 0; // handshape indexes
    int start = 0;        // first frame within one clip set
    int length = 0;       // frames
};

constexpr int ClipSetLength = 11776;
constexpr int ClipSetCopies = 4;

// Frames of the clip between two handshapes: clips that leave j or z draw the
// letter first and take 31 frames (27 back to the same letter), all others 15.
int clipLength(int from, int to);

// The 728 clips of one set, in the order the video holds them: for each
// letter k its own clip, then k to m and m to k for every later letter m,
// then k to rest and rest to the next letter (a after z).
const std::vector<Clip>& clipSet();

} // namespace handgen
