/*
 * Maps the device's error codes to fixed English sentences. The overload for a MediaFailure builds
 * on the one for a bare code and adds FFmpeg's explanation when a library call supplied one.
 * Nothing here keeps state, so the functions may be called in any order.
 */
#include "platform/media/MediaErrors.h"

namespace qs {

std::optional<QByteArray> mediaErrorText(std::uint32_t code)
{
    // There is no default label, so a compiler can warn when a new MediaError has no sentence yet.
    switch (static_cast<MediaError>(code)) {
    case MediaError::None: return QByteArrayLiteral("The command succeeded.");
    case MediaError::UnrecognizedCommand: return QByteArrayLiteral("The command is not one this media device knows.");
    case MediaError::MissingParameter: return QByteArrayLiteral("The command lacks a word or number that it needs.");
    case MediaError::UnknownKeyword:
        return QByteArrayLiteral("The command holds a word that this media device does not understand.");
    case MediaError::BadNumber: return QByteArrayLiteral("A number in the command is not a whole number.");
    case MediaError::UnterminatedQuote:
        return QByteArrayLiteral("A quoted name in the command has no closing double quote.");
    case MediaError::NotOpen: return QByteArrayLiteral("No video is open under this alias.");
    case MediaError::AliasInUse: return QByteArrayLiteral("A video is already open under this alias.");
    case MediaError::FileNotFound: return QByteArrayLiteral("The video file cannot be found.");
    case MediaError::FileUnreadable: return QByteArrayLiteral("The video file cannot be read as a video.");
    case MediaError::NoDecodableVideo:
        return QByteArrayLiteral("The file holds no video stream that this media device can decode.");
    case MediaError::UnsupportedDeviceType: return QByteArrayLiteral("This media device opens only the type mpegVideo.");
    case MediaError::NoParentWindow: return QByteArrayLiteral("The parent window is missing or unknown.");
    case MediaError::PositionOutOfRange: return QByteArrayLiteral("The frame number lies outside the video.");
    case MediaError::UnsupportedTimeFormat:
        return QByteArrayLiteral("This media device counts positions in frames only.");
    case MediaError::SpeedOutOfRange:
        return QByteArrayLiteral("The speed must lie between 1 and 100000 thousandths of normal speed.");
    case MediaError::DecodeFailed: return QByteArrayLiteral("A frame of the video could not be decoded.");
    case MediaError::PlayNeedsWait: return QByteArrayLiteral("This media device plays only with wait.");
    }
    // Reached by a value that matches no enumerator, such as 18, one past PlayNeedsWait.
    return std::nullopt;
}

std::optional<QByteArray> mediaErrorText(const MediaFailure& failure)
{
    std::optional<QByteArray> text = mediaErrorText(errorCode(failure.error));
    // An FFmpeg text of "End of file" with DecodeFailed gives "A frame of the video could not be
    // decoded. FFmpeg says: End of file." The closing point is added here. Failures without a
    // library call, such as FileNotFound, keep the plain sentence.
    if (text && !failure.librariesSay.isEmpty())
        *text += " FFmpeg says: " + failure.librariesSay + '.';
    return text;
}

} // namespace qs
