#pragma once
#include <QString>
#include <cstdint>

namespace qs {

class Global;
class Screen;

// The letter video player: the speed model and the word playback, speaking
// command strings to the platform's media device under the alias "animation".
class VideoDisplay {
public:
    explicit VideoDisplay(Global& g) : g_(g) {}

    // Playback speed in thousandths of the normal speed (1000 = 30 frames a second).
    std::int16_t MciSpeed = 0;

    // The normal speed; touches nothing else.
    void InitVideoSpeed();
    // Takes the speed from a slider position: MciSpeed, LettersPerSecond and
    // the drill screen's speed label. Sends nothing to the device; the next
    // clip played carries the new speed.
    void SetSpeed(std::int16_t min, std::int16_t max, std::int16_t value);

    // Opens the video in a 640 by 480 child window of the parent at (x, y)
    // pixels and leaves it on the rest handshape. Each failing step shows an
    // error box; after two failed attempts the program ends.
    void OpenVideo(Screen& parent, const QString& path, std::int16_t x, std::int16_t y);
    // Shows the handshape of the text's first character (nothing for an empty text).
    void ShowHandshape(const QString& text);
    // Spells the text clip by clip at the current speed; returns when the
    // last clip has played. Results of the device are not looked at.
    void PlayWord(const QString& text);
    // The error box of a failed opening step: the device's text for the
    // code, then the step code and the command.
    void ShowMciError(const QString& stepCode, const QString& command, std::uint32_t errorCode);

private:
    // Sends one opening step; true when it succeeded. A failure shows the
    // error box when its code fits in 16 bits.
    bool runOpenStep(const QString& stepCode, const QString& command);
    // One attempt at opening: the open command, then placing, time format,
    // speed and the seek to the rest hand; false at the first failing step.
    // VideoIsOpen is set as soon as the open command succeeds.
    bool openAttempt(Screen& parent, const QString& path, std::int16_t x, std::int16_t y);
    void send(const QString& command);

    Global& g_;
};

} // namespace qs
