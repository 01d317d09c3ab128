#pragma once
#include "core/Global.h"
#include "core/ScreenRegistry.h"
#include "platform/Platform.h"
#include "toolkit/ScreenHost.h"
#include "video/VideoDisplay.h"

namespace qs {

// Everything one run of the program holds: the platform services, the host
// window with its screens, the shared state and the video player. A test
// makes one with doubles and throws it away; nothing survives it.
class Program {
public:
    Program(Platform platform, const QString& programFolder,
            const QString& helpFileName = QStringLiteral(QUELLSPAN_HELP_FILE));
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Creates the home screen, whose load handler is the start-up.
    void start();

    Platform platform;
    ScreenHost host;
    ScreenRegistry screens{host};
    Global global;
    VideoDisplay video{global};
};

} // namespace qs
