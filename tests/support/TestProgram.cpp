/*
 * Builds a Program on test doubles and keeps a plain pointer to each, through which a test scripts
 * and inspects it. Fonts and the resources folder are set up before the Program is constructed.
 */
#include "support/TestProgram.h"
#include "toolkit/Fonts.h"
#include "toolkit/Resources.h"

namespace qs::test {
namespace {

// Puts a new double into the platform's slot and returns it, for the test to reach.
template <class Double, class Service>
Double* install(std::unique_ptr<Service>& slot)
{
    auto made = std::make_unique<Double>();
    // Moving the unique_ptr leaves the object where it is, so this pointer stays valid for as long
    // as the slot's later owner keeps the double.
    Double* raw = made.get();
    slot = std::move(made);
    return raw;
}

} // namespace

TestProgram::TestProgram(const QString& programFolder, const QString& helpFileName)
{
    fonts::installSubstitutes();
    resources::setFolder(QStringLiteral(QUELLSPAN_PROGRAM_DIR "/resources"));
    Platform p;
    messages = install<ScriptedMessageBoxes>(p.messages);
    beeper = install<BeepCounter>(p.beeper);
    sleeper = install<RecordingSleeper>(p.sleeper);
    processEnd = install<ObservedProcessEnd>(p.processEnd);
    media = install<RecordingMediaDevice>(p.media);
    help = install<RecordingHelpViewer>(p.help);
    printer = install<RecordingPrinter>(p.printer);
    program_ = std::make_unique<Program>(std::move(p), programFolder.isEmpty() ? folder_.path() : programFolder,
                                         helpFileName);
}

} // namespace qs::test
