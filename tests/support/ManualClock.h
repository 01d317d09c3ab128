#pragma once
#include "platform/media/PlayClock.h"

namespace qs::test {

// A play's clock that stands still until the test moves it; a sleep moves
// it to the moment slept until, so a wait takes no time at all.
class ManualClock final : public PlayClock {
public:
    TimePoint now() const override { return now_; }
    void sleepUntil(TimePoint until) override { advanceTo(until); }

    void advance(std::chrono::nanoseconds by) { now_ += by; }
    void advanceTo(TimePoint moment)
    {
        if (moment > now_)
            now_ = moment;
    }

private:
    TimePoint now_{std::chrono::hours(1)};
};

} // namespace qs::test
