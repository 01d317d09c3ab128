#pragma once
#include <QByteArray>
#include <cstdint>
#include <optional>

namespace qs {

// A media device driven by command strings, as the letter video player
// speaks to it ("open ... Alias animation ...", "seek animation to 11761",
// "play animation from 1609 to 1623 wait", "close animation").
class MediaDevice {
public:
    virtual ~MediaDevice() = default;
    // Carries out one command; returns 0 on success, otherwise an error code.
    virtual std::uint32_t sendString(const QByteArray& command) = 0;
    // The text that describes an error code, or nothing when the device has none.
    virtual std::optional<QByteArray> errorString(std::uint32_t code) = 0;
};

} // namespace qs
