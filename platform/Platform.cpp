/*
 * Fills a Platform with the services of the running system; a default-constructed one holds null
 * service pointers until they are set.
 */
#include "platform/Platform.h"
#include "platform/QtMessageBoxes.h"
#include "platform/SystemServices.h"
#include <QCoreApplication>

namespace qs {

Platform::Platform() = default;
Platform::~Platform() = default;
Platform::Platform(Platform&&) noexcept = default;
Platform& Platform::operator=(Platform&&) noexcept = default;

Platform Platform::real()
{
    Platform p;
    p.messages = std::make_unique<QtMessageBoxes>();
    p.beeper = std::make_unique<SystemBeeper>();
    p.sleeper = std::make_unique<SystemSleeper>();
    p.processEnd = std::make_unique<SystemProcessEnd>();
    p.media = makeRealMediaDevice(p.windows);
    // The viewer keeps a copy of p.windows that shares its table, so handles given out later still
    // resolve.
    p.help = makeRealHelpViewer(p.windows, HelpReader::inFolder(QCoreApplication::applicationDirPath()));
    p.printer = makeRealPrinter();
    return p;
}

} // namespace qs
