#pragma once

namespace qs {

// The system beep. Like the platform's, it returns at once and the sound
// plays on its own, so many beeps in a row take a moment, not many bell lengths.
class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};

} // namespace qs
