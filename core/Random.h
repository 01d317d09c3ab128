#pragma once
#include <cstdint>
#include <random>

namespace qs {

// The program's one uniform random generator. The start-up seeds it once
// from the clock; tests seed it with a number of their own.
class RandomGenerator {
public:
    void seedFromClock();
    void seed(std::uint32_t value) { engine_.seed(value); }
    // A number in [0, 1).
    double next();

private:
    std::mt19937 engine_{5489u};
};

} // namespace qs
