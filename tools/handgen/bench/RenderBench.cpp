// Rendering speed of the letter video's frames, run by hand:
//   handgen_bench [frames] [threads]
// renders a spread of frames of the clip set on the given threads and
// prints frames per second and the time the whole set would take.
#include "Animation.h"
#include "ClipOrder.h"
#include "VideoFile.h"
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

int main(int argc, char* argv[])
{
    const int frames = argc > 1 ? std::atoi(argv[1]) : 240;
    const int threads = argc > 2 ? std::atoi(argv[2]) : 8;
    using Clock = std::chrono::steady_clock;

    const auto start = Clock::now();
    std::atomic<int> next{0};
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                for (int i; (i = next++) < frames;)
                    handgen::toYuv420(handgen::renderSetFrame(int(long(i) * handgen::ClipSetLength / frames)));
            });
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("%d frames on %d threads: %.1f frames/s, the clip set would take %.0f s to render\n", frames, threads,
                frames / seconds, handgen::ClipSetLength * seconds / frames);
    return 0;
}
