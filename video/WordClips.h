#pragma once
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace qs {

class SharedState;

// The handshape a character is played as: its HandshapeIndex, except that
// characters the tables hold no clip for (index 27 and above) play as rest.
int PlayedHandshape(QChar character);

// One clip of a word: the frames from firstFrame to lastFrame of the video.
struct ClipRange {
    std::int32_t firstFrame = 0;
    std::int32_t lastFrame = 0;
    bool operator==(const ClipRange&) const = default;
};

// What playing a text shows: the frame sought before the pause, when there
// is one, and the clips in order.
struct WordClips {
    std::optional<std::int32_t> firstSeek;
    std::vector<ClipRange> clips;
};

// The clips of a text of two or more characters, one per pair of
// neighbouring characters, from the clip timing table.
//
// A doubled letter plays from the current copy of the clip set and moves
// every later clip to the next copy (never beyond the fourth). A pair of two
// rest characters ("_C" of "_Cat_", or a blank before the closing
// underscore) has no clip: it adds nothing, not even the seek before the
// pause, which would flash the handshape "a" at frame 0, yet it counts as a
// doubled letter. The last clip also plays the frame that follows it, where
// the hand has arrived; when rest pairs end the text, that is the last clip
// that has frames.
WordClips PlanWordClips(const SharedState& g, const QString& text);

} // namespace qs
