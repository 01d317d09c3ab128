/*
 * Measures every deadline from the start of the play, not from the frame before, so one late frame
 * does not push back the rest.
 */
#include "platform/media/PlayLoop.h"

namespace qs {

PlayEnd playFrames(const PlayClock& clock, PlayedVideo& video, std::int64_t first, std::int64_t last,
                   std::chrono::duration<double> period)
{
    using Duration = PlayClock::TimePoint::duration;
    const PlayClock::TimePoint start = clock.now();
    // With first 10 and a period of 40 ms, frame 12 is due at periodEnd(11), start + 80 ms, and
    // its own period ends at start + 120 ms.
    const auto periodEnd = [&](std::int64_t frame) {
        return start + std::chrono::duration_cast<Duration>(period * double(frame - first + 1));
    };

    for (std::int64_t frame = first; frame <= last; ++frame) {
        const PlayClock::TimePoint due = frame == first ? start : periodEnd(frame - 1);
        if (frame == video.shownFrame())
            continue;
        if (!video.decode(frame))
            return PlayEnd::DecodeFailed;
        if (frame != last && clock.now() >= periodEnd(frame))
            continue;
        video.prepare();
        if (!video.waitUntil(due))
            return PlayEnd::Stopped;
        video.show(frame);
    }
    video.waitUntil(periodEnd(last));
    return PlayEnd::Played;
}

} // namespace qs
