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

// A failed step of the device: its code and, where a call of FFmpeg's
// libraries failed, their own words for why (av_strerror's text), or empty.
struct MediaFailure {
    MediaError error = MediaError::None;
    QByteArray librariesSay;
};

inline std::uint32_t errorCode(MediaError error)
{
    return static_cast<std::uint32_t>(error);
}

// The text that describes a code, or nothing for a code the device never gives.
std::optional<QByteArray> mediaErrorText(std::uint32_t code);
// The text of the failure's code, followed by FFmpeg's words when it has them.
std::optional<QByteArray> mediaErrorText(const MediaFailure& failure);

} // namespace qs
