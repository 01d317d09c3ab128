/*
 * Reads and sleeps on std::chrono's steady clock through one shared instance, built on first use,
 * which callers must not delete.
 */
#include "platform/media/PlayClock.h"
#include <thread>

namespace qs {
namespace {

class SteadyPlayClock final : public PlayClock {
public:
    TimePoint now() const override { return std::chrono::steady_clock::now(); }
    void sleepUntil(TimePoint until) override { std::this_thread::sleep_until(until); }
};

} // namespace

PlayClock& steadyPlayClock()
{
    static SteadyPlayClock clock;
    return clock;
}

} // namespace qs
