#pragma once
#include <QString>
#include <cstdint>

namespace qs {

class Global;
class Screen;

// The letter video player: the speed model and the word playback, speaking
// command strings to the platform's media device.
class VideoDisplay {
public:
    explicit VideoDisplay(Global& g) : g_(g) {}

    // Playback speed in thousandths of the normal speed (1000 = 30 frames a second).
    std::int16_t MciSpeed = 0;

    void InitVideoSpeed();
    void SetSpeed(std::int16_t min, std::int16_t max, std::int16_t value);

    void OpenVideo(Screen& parent, const QString& path, std::int16_t x, std::int16_t y);
    void ShowHandshape(const QString& text);
    void PlayWord(const QString& text);
    void ShowMciError(const QString& stepCode, const QString& command, std::uint32_t errorCode);

private:
    Global& g_;
};

} // namespace qs
