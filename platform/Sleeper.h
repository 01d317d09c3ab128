#pragma once

namespace qs {

// A blocking pause of the one thread, in milliseconds.
class Sleeper {
public:
    virtual ~Sleeper() = default;
    virtual void sleepMs(int milliseconds) = 0;
};

} // namespace qs
