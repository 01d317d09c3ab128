#pragma once
#include "Image.h"
#include <functional>
#include <string>

namespace handgen {

// The video's frame of the clip set (0 to 11775), rendered.
Image renderSetFrame(int frame);

// The render of a handshape as the video shows it: the first frame of every
// clip that leaves it and the frame after every clip that reaches it.
Image renderHandshapeFrame(int handshape);

struct AnimationOptions {
    int threads = 8;
    // A draft holds each clip's from-handshape for its first half and its
    // to-handshape for the second, so only the handshapes are rendered:
    // the layout of the real video in a few seconds, for development.
    bool draft = false;
    // Called now and then with the frames done of the total.
    std::function<void(int done, int total)> progress;
};

// Renders the clip set once, encodes it and writes animation.avi with the
// set four times in a row. Throws std::runtime_error on failure.
void writeAnimation(const std::string& path, const AnimationOptions& options);

} // namespace handgen
