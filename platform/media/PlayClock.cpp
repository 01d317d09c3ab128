#include "platform/media/PlayClock.h"
#include <QCoreApplication>
#include <algorithm>
#include <thread>

namespace qs {

void waitKeepingWindowsPainted(std::chrono::steady_clock::time_point until)
{
    using namespace std::chrono_literals;
    // Short naps, so that a repaint waits at most one of them, and a last
    // nap that ends on the moment itself rather than a timer's millisecond.
    constexpr auto nap = 3ms;
    for (;;) {
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const auto now = std::chrono::steady_clock::now();
        if (now >= until)
            return;
        std::this_thread::sleep_until(std::min(until, now + nap));
    }
}

} // namespace qs
