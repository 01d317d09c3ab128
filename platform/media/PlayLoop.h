#pragma once
#include "platform/media/PlayClock.h"
#include <chrono>
#include <cstdint>

namespace qs {

// The video a play shows, as the play loop drives it frame by frame.
class PlayedVideo {
public:
    virtual ~PlayedVideo() = default;
    // Makes the frame the current one; false when it cannot be decoded.
    virtual bool decode(std::int64_t frame) = 0;
    // Readies the current frame for the window (scales it to the window's size).
    virtual void prepare() = 0;
    // Returns at the moment given (at once when it has passed), the windows
    // kept painted meanwhile; false when the play must end now, because the
    // video's window or the video itself was closed.
    virtual bool waitUntil(PlayClock::TimePoint moment) = 0;
    // Puts the prepared frame on the window.
    virtual void show(std::int64_t frame) = 0;
    // The frame on the window, -1 before the first.
    virtual std::int64_t shownFrame() const = 0;
};

enum class PlayEnd {
    Played,        // the last frame's period is over
    Stopped,       // a wait was ended by a close
    DecodeFailed,  // a frame of the range could not be decoded
};

// Plays the frames first to last (first <= last): each one is due when the
// period of the one before it ends, by the clock from the moment the play
// starts, and the play returns when the last one's period is over. A frame
// whose decoding ends after its own period is dropped, so that the play
// never runs long; the last frame always shows. A frame that stands on the
// window when the play reaches it is neither decoded nor shown again; its
// period passes all the same.
PlayEnd playFrames(const PlayClock& clock, PlayedVideo& video, std::int64_t first, std::int64_t last,
                   std::chrono::duration<double> period);

} // namespace qs
