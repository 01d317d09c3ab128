#pragma once
#include "platform/Beeper.h"
#include "platform/ProcessEnd.h"
#include "platform/Sleeper.h"
#include "platform/WindowHandles.h"
#include "platform/help/HelpReader.h"
#include "platform/help/HelpViewer.h"
#include "platform/media/MediaDevice.h"
#include "platform/media/PlayClock.h"
#include "platform/print/Printer.h"
#include <memory>

namespace qs {

class SystemBeeper final : public Beeper {
public:
    void beep() override;
};

class SystemSleeper final : public Sleeper {
public:
    void sleepMs(int milliseconds) override;
};

class SystemProcessEnd final : public ProcessEnd {
public:
    void endProgram() override;
};

// The real media device, help viewer and printer; each lives in its own
// folder. The media device plays by the clock given, which must outlive it;
// the help viewer reads help files through this reader; the printer is the
// system's default one, drawn through Qt Print Support and handed to CUPS by
// the program itself, which hears the answer.
std::unique_ptr<MediaDevice> makeRealMediaDevice(WindowHandles& windows, PlayClock& clock = steadyPlayClock());
std::unique_ptr<HelpViewer> makeRealHelpViewer(WindowHandles& windows, const HelpReader& reader);
std::unique_ptr<Printer> makeRealPrinter();

} // namespace qs
