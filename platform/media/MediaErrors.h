#pragma once
#include <QByteArray>
#include <cstdint>
#include <optional>

namespace qs {

// The media device's own error codes; 0 is success. Every code fits in 16 bits.
enum class MediaError : std::uint16_t {
    None = 0,
    UnrecognizedCommand = 1,
    MissingParameter,
    UnknownKeyword,
    BadNumber,
    UnterminatedQuote,
    NotOpen,
    AliasInUse,
    FileNotFound,
    FileUnreadable,
    NoDecodableVideo,
    UnsupportedDeviceType,
    NoParentWindow,
    PositionOutOfRange,
    UnsupportedTimeFormat,
    SpeedOutOfRange,
    DecodeFailed,
    PlayNeedsWait,
};

inline std::uint32_t errorCode(MediaError error)
{
    return static_cast<std::uint32_t>(error);
}

// The text that describes a code, or nothing for a code the device never gives.
std::optional<QByteArray> mediaErrorText(std::uint32_t code);

} // namespace qs
