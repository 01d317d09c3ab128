#pragma once
#include <QImage>
#include <QString>
#include <functional>

namespace qs::test {

// A video for tests of the media device: every frame shows its own number
// as a pattern of light and dark cells that survives compression and
// scaling, so a test can read back which frame a window shows.
struct FrameNumberVideo {
    int width = 160;   // even
    int height = 120;  // even
    int frames = 100;  // at most 65536
    // Strength (0 to 60) of a fixed noise of 8 by 8 blocks laid over the
    // cells, so that key frames cost about as much to decode as those of a
    // rendered video; 0 leaves the cells flat.
    int texture = 0;
    // Which frames are key frames; every frame when not given.
    std::function<bool(int)> isKeyFrame;

    // Writes the video as H.264 (libx264, no B-frames) in AVI at 30 frames
    // a second. False, with the reason in error, when it cannot.
    bool write(const QString& path, QString* error = nullptr) const;
};

// The frame number that a picture of such a frame shows, at any size;
// -1 when the picture shows no such pattern (black, empty, another video).
int readFrameNumber(const QImage& picture);

} // namespace qs::test
