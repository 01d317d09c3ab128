#pragma once
#include "platform/Beeper.h"
#include "platform/MessageBoxes.h"
#include "platform/ProcessEnd.h"
#include "platform/Sleeper.h"
#include "platform/WindowHandles.h"
#include "platform/help/HelpViewer.h"
#include "platform/media/MediaDevice.h"
#include "platform/print/Printer.h"
#include <memory>

namespace qs {

// The services of the system that the program calls. main() fills it with the
// real implementations; tests fill it with doubles.
struct Platform {
    std::unique_ptr<MessageBoxes> messages;
    std::unique_ptr<Beeper> beeper;
    std::unique_ptr<Sleeper> sleeper;
    std::unique_ptr<ProcessEnd> processEnd;
    std::unique_ptr<MediaDevice> media;
    std::unique_ptr<HelpViewer> help;
    std::unique_ptr<Printer> printer;
    WindowHandles windows;

    Platform();
    ~Platform();
    Platform(Platform&&) noexcept;
    Platform& operator=(Platform&&) noexcept;

    // The system's own services; help files are read by the help reader
    // beside the running executable.
    static Platform real();
};

} // namespace qs
