#pragma once

namespace qs {

// Ends the process at once: no further handler runs. The real one does not
// return; a test double records the call and returns, so every caller
// returns straight after calling it.
class ProcessEnd {
public:
    virtual ~ProcessEnd() = default;
    virtual void endProgram() = 0;
};

} // namespace qs
