#pragma once
#include "platform/media/MediaErrors.h"
#include <QImage>
#include <QSize>
#include <QString>
#include <cstdint>
#include <memory>

namespace qs {

// The frames of one video file's first video stream, decoded on request
// with a single-threaded decoder. Frame numbers count from 0, the first
// frame of the stream. FFmpeg stays behind this class.
class FrameSource {
public:
    // Null on failure, with the reason in failure.
    static std::unique_ptr<FrameSource> open(const QString& path, MediaFailure& failure);
    ~FrameSource();
    FrameSource(const FrameSource&) = delete;
    FrameSource& operator=(const FrameSource&) = delete;

    // The number of frames, or -1 when the file does not say.
    std::int64_t frameCount() const;
    QSize frameSize() const;

    // Makes frame n the current frame. Decodes on from the current frame
    // when no key frame lies between them; otherwise seeks to the key frame
    // at or before n and decodes, dropping frames, up to n. False when the
    // frame cannot be decoded (outside the video, a damaged file); the
    // source then holds no current frame.
    bool decodeFrame(std::int64_t n);
    // FFmpeg's words for the last failed decodeFrame, empty when no call of
    // the libraries failed in it.
    const QByteArray& decodeFailure() const;
    // The current frame scaled to the size, or a null image when there is none.
    QImage picture(QSize size);

private:
    FrameSource();
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace qs
