#pragma once
#include <chrono>

namespace qs {

// Returns at the moment given. Meanwhile the windows keep painting and
// other queued events run, but no learner input (mouse, keys) is handled:
// it waits in the queue until the program looks again.
void waitKeepingWindowsPainted(std::chrono::steady_clock::time_point until);

} // namespace qs
