#include "support/TestProgram.h"
#include "toolkit/Fonts.h"
#include "toolkit/Resources.h"

namespace qs::test {

TestProgram::TestProgram(const QString& programFolder, const QString& helpFileName)
{
    fonts::installSubstitutes();
    resources::setFolder(QStringLiteral(QUELLSPAN_PROGRAM_DIR "/resources"));
    Platform p;
    auto m = std::make_unique<ScriptedMessageBoxes>();
    auto b = std::make_unique<BeepCounter>();
    auto s = std::make_unique<RecordingSleeper>();
    auto e = std::make_unique<ObservedProcessEnd>();
    auto v = std::make_unique<RecordingMediaDevice>();
    auto h = std::make_unique<RecordingHelpViewer>();
    auto r = std::make_unique<RecordingPrinter>();
    messages = m.get();
    beeper = b.get();
    sleeper = s.get();
    processEnd = e.get();
    media = v.get();
    help = h.get();
    printer = r.get();
    p.messages = std::move(m);
    p.beeper = std::move(b);
    p.sleeper = std::move(s);
    p.processEnd = std::move(e);
    p.media = std::move(v);
    p.help = std::move(h);
    p.printer = std::move(r);
    program_ = std::make_unique<Program>(std::move(p), programFolder.isEmpty() ? folder_.path() : programFolder,
                                         helpFileName);
}

} // namespace qs::test
