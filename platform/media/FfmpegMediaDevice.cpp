#include "platform/SystemServices.h"
#include "platform/media/FrameSource.h"
#include "platform/media/MediaCommand.h"
#include "platform/media/PlayLoop.h"
#include "platform/media/PlayWait.h"
#include "platform/media/VideoWidget.h"
#include <QPointer>
#include <chrono>
#include <map>

namespace qs {
namespace {

// One file open under an alias, with its video window.
struct OpenedVideo {
    std::unique_ptr<FrameSource> source;
    QPointer<VideoWidget> widget;  // gone when its parent window went
    std::int64_t speedThousandths = 1000;
    std::int64_t shownFrame = -1;  // the frame on the window, -1 before the first
    bool closed = false;           // closed while a play was waiting

    std::int64_t lastFrame() const
    {
        const std::int64_t count = source->frameCount();
        return count >= 0 ? count - 1 : INT64_MAX;
    }
    QSize pictureSize() const { return widget ? widget->size() : source->frameSize(); }
    void show(QImage picture, std::int64_t frame)
    {
        if (widget)
            widget->showFrame(std::move(picture));
        shownFrame = frame;
    }
};

// An opened video as a play drives it: the frames come from its source and
// go to its window, and the waits between them hold the windows still.
class VideoPlay final : public PlayedVideo {
public:
    VideoPlay(OpenedVideo& video, PlayClock& clock)
        : video_(video), wait_(video.widget ? video.widget->window() : nullptr, clock)
    {
    }
    bool decode(std::int64_t frame) override { return video_.source->decodeFrame(frame); }
    void prepare() override { picture_ = video_.source->picture(video_.pictureSize()); }
    bool waitUntil(PlayClock::TimePoint moment) override { return wait_.waitUntil(moment) && !video_.closed; }
    void show(std::int64_t frame) override { video_.show(std::move(picture_), frame); }
    std::int64_t shownFrame() const override { return video_.shownFrame; }

private:
    OpenedVideo& video_;
    PlayWait wait_;
    QImage picture_;
};

// A media device that takes command strings, decodes with FFmpeg and shows
// the frames in a child widget of the window named by the open command.
// Positions are frame numbers; a speed of 1000 plays 30 frames a second by
// the clock the device is given. The text of the last command's error code
// carries FFmpeg's own words where one of its calls failed.
class FfmpegMediaDevice final : public MediaDevice {
public:
    FfmpegMediaDevice(WindowHandles& windows, PlayClock& clock) : windows_(windows), clock_(clock) {}
    ~FfmpegMediaDevice() override
    {
        for (auto& [alias, video] : videos_)
            delete video->widget.data();
    }
    FfmpegMediaDevice(const FfmpegMediaDevice&) = delete;
    FfmpegMediaDevice& operator=(const FfmpegMediaDevice&) = delete;

    std::uint32_t sendString(const QByteArray& text) override
    {
        lastFailure_ = {};
        const ParsedCommand parsed = parseMediaCommand(text);
        const MediaError error = parsed.error != MediaError::None ? parsed.error : run(parsed.command);
        // A command sent while a play waited may have left its own words.
        if (error != lastFailure_.error)
            lastFailure_ = {error, {}};
        return errorCode(error);
    }

    std::optional<QByteArray> errorString(std::uint32_t code) override
    {
        return code == errorCode(lastFailure_.error) ? mediaErrorText(lastFailure_) : mediaErrorText(code);
    }

private:
    MediaError run(const MediaCommand& c)
    {
        if (c.verb == MediaVerb::Open)
            return open(c);
        const auto it = videos_.find(c.alias);
        if (it == videos_.end())
            return MediaError::NotOpen;
        // Held here, so that a close while a play waits leaves the play a
        // source to finish with.
        const std::shared_ptr<OpenedVideo> video = it->second;
        switch (c.verb) {
        case MediaVerb::Close:
            video->closed = true;
            delete video->widget.data();
            videos_.erase(it);
            return MediaError::None;
        case MediaVerb::PutWindow:
            if (video->widget)
                video->widget->setGeometry(c.window);
            return MediaError::None;
        case MediaVerb::Set:
            if (c.speed) {
                if (*c.speed < 1 || *c.speed > 100000)
                    return MediaError::SpeedOutOfRange;
                video->speedThousandths = *c.speed;
            }
            return MediaError::None;
        case MediaVerb::Seek:
            return seek(*video, *c.to);
        case MediaVerb::Play:
            if (!c.wait)
                return MediaError::PlayNeedsWait;
            return play(*video, c.from.value_or(std::max<std::int64_t>(video->shownFrame, 0)),
                        c.to.value_or(video->lastFrame()));
        case MediaVerb::Open:
            break;
        }
        return MediaError::UnrecognizedCommand;
    }

    MediaError open(const MediaCommand& c)
    {
        if (videos_.count(c.alias))
            return MediaError::AliasInUse;
        if (!c.deviceType.isEmpty() && c.deviceType.compare(QLatin1StringView("mpegvideo"), Qt::CaseInsensitive) != 0)
            return MediaError::UnsupportedDeviceType;
        QWidget* parent = c.parent ? windows_.widgetOf(*c.parent) : nullptr;
        if (!parent)
            return MediaError::NoParentWindow;
        auto video = std::make_shared<OpenedVideo>();
        video->source = FrameSource::open(c.path, lastFailure_);
        if (!video->source)
            return lastFailure_.error;
        auto* widget = new VideoWidget(parent);
        widget->setObjectName(c.alias);
        widget->setGeometry(QRect(QPoint(0, 0), video->source->frameSize()));
        widget->show();
        video->widget = widget;
        videos_.emplace(c.alias, std::move(video));
        return MediaError::None;
    }

    // A frame of the video could not be decoded: FFmpeg's words for it are kept.
    MediaError decodeFailed(const OpenedVideo& video)
    {
        lastFailure_ = {MediaError::DecodeFailed, video.source->decodeFailure()};
        return MediaError::DecodeFailed;
    }

    MediaError seek(OpenedVideo& video, std::int64_t frame)
    {
        if (frame < 0 || frame > video.lastFrame())
            return MediaError::PositionOutOfRange;
        if (frame == video.shownFrame)
            return MediaError::None;
        if (!video.source->decodeFrame(frame))
            return decodeFailed(video);
        video.show(video.source->picture(video.pictureSize()), frame);
        return MediaError::None;
    }

    // Shows the frames first to last at 30 x speed / 1000 frames a second,
    // dropping those that cannot be shown in time (see playFrames). A range
    // that runs past the video's end stops at its last frame. The windows
    // take no input meanwhile (see PlayWait); a close of the video's window,
    // or of the video, ends the play at once.
    MediaError play(OpenedVideo& video, std::int64_t first, std::int64_t last)
    {
        if (last < first)
            return MediaError::None;
        if (first < 0 || first > video.lastFrame())
            return MediaError::PositionOutOfRange;
        last = std::min(last, video.lastFrame());

        const std::chrono::duration<double> period(1000.0 / (30.0 * double(video.speedThousandths)));
        VideoPlay played(video, clock_);
        if (playFrames(clock_, played, first, last, period) == PlayEnd::DecodeFailed)
            return decodeFailed(video);
        return MediaError::None;
    }

    WindowHandles windows_;  // a copy shares the program's table of handles
    PlayClock& clock_;
    MediaFailure lastFailure_;  // of the last command, with FFmpeg's words
    std::map<QString, std::shared_ptr<OpenedVideo>> videos_;
};

} // namespace

std::unique_ptr<MediaDevice> makeRealMediaDevice(WindowHandles& windows, PlayClock& clock)
{
    return std::make_unique<FfmpegMediaDevice>(windows, clock);
}

} // namespace qs
