#pragma once
#include "platform/media/MediaErrors.h"
#include <QByteArray>
#include <QRect>
#include <QString>
#include <cstdint>
#include <optional>

namespace qs {

enum class MediaVerb { Open, Close, PutWindow, Set, Seek, Play };

// One command string, taken apart. Keywords are matched without regard to
// letter case; the alias is kept in lower case, since aliases are too.
struct MediaCommand {
    MediaVerb verb = MediaVerb::Open;
    QString alias;

    // open "<path>" [type <type>] alias <alias> [parent <handle>] [style <n>]
    QString path;
    QString deviceType;  // empty when not given
    std::optional<std::uint32_t> parent;
    std::optional<std::uint32_t> style;

    // put <alias> window at <x> <y> <width> <height>
    QRect window;

    // set <alias> [time format frames] [speed <thousandths>]
    bool setsFrameFormat = false;
    std::optional<std::int64_t> speed;

    // seek <alias> to <frame>; play <alias> [from <frame>] [to <frame>] [wait]
    std::optional<std::int64_t> from;
    std::optional<std::int64_t> to;
    bool wait = false;
};

struct ParsedCommand {
    MediaError error = MediaError::None;
    MediaCommand command;
};

// Parses a command as the device receives it: 8-bit text in the system's
// code page. A path between double quotes may hold blanks.
ParsedCommand parseMediaCommand(const QByteArray& text);

} // namespace qs
