#pragma once
#include <chrono>

namespace qs {

// The clock a play runs against: the media device reads the time from it
// and sleeps on it between frames. The program's is the system's steady
// clock; a test hands the device one that it advances itself.
class PlayClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~PlayClock() = default;
    virtual TimePoint now() const = 0;
    // Holds the thread until the moment given; returns at once when it has passed.
    virtual void sleepUntil(TimePoint until) = 0;
};

// The system's steady clock. It keeps no state, so the one instance serves
// every device.
PlayClock& steadyPlayClock();

} // namespace qs
