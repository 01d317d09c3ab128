#include "video/VideoDisplay.h"
#include "core/Global.h"

namespace qs {

// Placeholders until the video player lands.
void VideoDisplay::InitVideoSpeed() { MciSpeed = 1000; }
void VideoDisplay::SetSpeed(std::int16_t, std::int16_t, std::int16_t) {}
void VideoDisplay::OpenVideo(Screen&, const QString&, std::int16_t, std::int16_t) {}
void VideoDisplay::ShowHandshape(const QString&) {}
void VideoDisplay::PlayWord(const QString&) {}
void VideoDisplay::ShowMciError(const QString&, const QString&, std::uint32_t) {}

} // namespace qs
