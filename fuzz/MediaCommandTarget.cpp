// Bytes as a command string for the media device. Whatever the string, the
// parser names an error that has a text, or gives a command the device can
// carry out as it stands: an alias in lower case (an open always has one), a
// window inside the range of int, a seek with its frame.
#include "fuzz/Check.h"
#include "platform/media/MediaCommand.h"
#include <cstddef>
#include <cstdint>

using namespace qs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ParsedCommand parsed =
        parseMediaCommand(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    FUZZ_CHECK(mediaErrorText(errorCode(parsed.error)).has_value());
    if (parsed.error != MediaError::None)
        return 0;

    const MediaCommand& c = parsed.command;
    FUZZ_CHECK(c.alias == c.alias.toLower());
    switch (c.verb) {
    case MediaVerb::Open:
        FUZZ_CHECK(!c.alias.isEmpty());
        break;
    case MediaVerb::PutWindow: {
        constexpr int limit = 1 << 20;
        FUZZ_CHECK(c.window.width() >= 0 && c.window.width() <= limit);
        FUZZ_CHECK(c.window.height() >= 0 && c.window.height() <= limit);
        FUZZ_CHECK(c.window.x() >= -limit && c.window.x() <= limit);
        FUZZ_CHECK(c.window.y() >= -limit && c.window.y() <= limit);
        break;
    }
    case MediaVerb::Seek:
        FUZZ_CHECK(c.to.has_value());
        break;
    case MediaVerb::Close:
    case MediaVerb::Set:
    case MediaVerb::Play:
        break;
    }
    return 0;
}
