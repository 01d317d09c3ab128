/*
 * Renders the clip set's frames on several threads, encodes them in order on the calling thread
 * and writes the result as a video file. frameIndex() turns a frame number into a clip and a place
 * within it; heldHandshape() then decides whether a picture rendered beforehand will do or
 * renderSetFrame() must draw the pose. Workers and encoder meet in a ring of buffers guarded by
 * one mutex and one condition variable, and a failure on either side stops both.
 */
#include "Animation.h"
#include "ClipMotion.h"
#include "ClipOrder.h"
#include "Framing.h"
#include "Hand.h"
#include "Handshapes.h"
#include "Renderer.h"
#include "VideoFile.h"
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <stdexcept>
#include <mutex>
#include <thread>

namespace handgen {
namespace {

struct FrameRef {
    const Clip* clip;
    int within;
};

// Lays the clips end to end in clipSet() order: if the first has 24 frames, frame 24 is frame 0 of
// the second. The entries point into clipSet(), whose clips must therefore stay where they are.
const std::vector<FrameRef>& frameIndex()
{
    static const std::vector<FrameRef> index = [] {
        std::vector<FrameRef> out;
        for (const Clip& c : clipSet())
            for (int i = 0; i < c.length; ++i)
                out.push_back({&c, i});
        return out;
    }();
    return index;
}

Image renderPose(const HandPose& p)
{
    return render(handScene(pose(p)), videoCamera(), {2});
}

// Which handshape a frame shows unchanged, or -1 when the hand is moving.
int heldHandshape(const FrameRef& f, bool draft)
{
    if (holdsFromHandshape(*f.clip, f.within))
        return f.clip->from;
    // The halving drops the remainder: of 9 frames, 0 to 3 show the first handshape and 4 to 8 the
    // second.
    if (draft)
        return f.within < f.clip->length / 2 ? f.clip->from : f.clip->to;
    return -1;
}

} // namespace

Image renderHandshapeFrame(int handshape) { return renderPose(handgen::handshape(handshape)); }

Image renderSetFrame(int frame)
{
    const FrameRef& f = frameIndex().at(size_t(frame));
    return renderPose(clipPose(*f.clip, f.within));
}

void writeAnimation(const std::string& path, const AnimationOptions& options)
{
    const auto& index = frameIndex();
    const int total = int(index.size());
    // With 0 threads the window below would be 0, and f % window would divide by zero.
    const int threads = std::max(1, options.threads);
    if (!options.draft)
        planEveryClip(threads);

    // The handshapes first: every clip starts on one.
    std::vector<Yuv420> held(HandshapeCount);
    {
        std::atomic<int> next{0};
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                // next++ hands each handshape to one worker, so no two write the same element; the
                // threads join at the end of the block, before held is read.
                for (int h; (h = next++) < HandshapeCount;)
                    held[size_t(h)] = toYuv420(renderHandshapeFrame(h));
            });
    }

    EncoderSettings settings;
    if (options.draft)
        settings.preset = "ultrafast";
    H264Encoder encoder(settings);

    // Workers render ahead of the encoder within a window of frames.
    const int window = threads * 4;
    std::vector<Yuv420> buffer(static_cast<size_t>(window));
    // The frame number each slot holds, -1 at first. It tells a fresh picture from one left a lap
    // earlier: with a window of 32, frames 0 and 32 share slot 0.
    std::vector<int> bufferFrame(size_t(window), -1);
    std::mutex lock;
    std::condition_variable changed;
    int encoded = 0;
    std::atomic<int> next{0};
    std::exception_ptr failure;
    {
        std::vector<std::jthread> workers;
        for (int t = 0; t < threads; ++t)
            workers.emplace_back([&] {
                try {
                    for (int f; (f = next++) < total;) {
                        {
                            std::unique_lock guard(lock);
                            // With that window, frame 32 waits here until frame 0 is encoded, so
                            // no picture is overwritten before the encoder has taken it.
                            changed.wait(guard, [&] { return f < encoded + window || failure; });
                            if (failure)
                                return;
                        }
                        const int h = heldHandshape(index[size_t(f)], options.draft);
                        Yuv420 image = h >= 0 ? held[size_t(h)] : toYuv420(renderSetFrame(f));
                        const std::lock_guard guard(lock);
                        buffer[size_t(f % window)] = std::move(image);
                        bufferFrame[size_t(f % window)] = f;
                        // Workers and encoder wait on the same variable, so all must wake; a
                        // single wake-up could go to a thread that still has to wait.
                        changed.notify_all();
                    }
                } catch (...) {
                    const std::lock_guard guard(lock);
                    failure = std::current_exception();
                    changed.notify_all();
                }
            });

        try {
            for (int f = 0; f < total; ++f) {
                Yuv420 image;
                {
                    std::unique_lock guard(lock);
                    changed.wait(guard, [&] { return bufferFrame[size_t(f % window)] == f || failure; });
                    if (failure)
                        break;
                    image = std::move(buffer[size_t(f % window)]);
                }
                // Encoding runs without the lock, so workers can store frames meanwhile.
                encoder.encode(image, index[size_t(f)].within == 0);
                {
                    const std::lock_guard guard(lock);
                    encoded = f + 1;
                    changed.notify_all();
                }
                if (options.progress && (f % 64 == 63 || f + 1 == total))
                    options.progress(f + 1, total);
            }
        } catch (...) {
            const std::lock_guard guard(lock);
            failure = std::current_exception();
            changed.notify_all();
        }
    }
    // The workers have joined by now, so failure is read without the lock.
    if (failure)
        std::rethrow_exception(failure);
    // Written aside and moved into place whole, so that an interrupted run
    // leaves no file that looks finished.
    const std::string partial = path + ".part";
    writeAvi(partial, settings, encoder.finish(), ClipSetCopies, ClipSetLength);
    std::error_code failed;
    std::filesystem::rename(partial, path, failed);
    if (failed)
        throw std::runtime_error("cannot move " + partial + " to " + path + ": " + failed.message());
}

} // namespace handgen
