#pragma once
#include "screens/Program.h"
#include "support/Doubles.h"
#include "support/RecordingPrinter.h"
#include <QTemporaryDir>
#include <memory>

namespace qs::test {

// A whole Program on test doubles, with its own empty program folder (or the
// one given). The doubles stay reachable through the pointers below.
class TestProgram {
public:
    explicit TestProgram(const QString& programFolder = {}, const QString& helpFileName = QStringLiteral("Quellspan.chm"));

    ScriptedMessageBoxes* messages;
    BeepCounter* beeper;
    RecordingSleeper* sleeper;
    ObservedProcessEnd* processEnd;
    RecordingMediaDevice* media;
    RecordingHelpViewer* help;
    RecordingPrinter* printer;

    Program& program() { return *program_; }
    Global& g() { return program_->global; }
    ScreenRegistry& screens() { return program_->screens; }
    template <class T>
    T& screen(ScreenId id) { return program_->screens.get<T>(id); }

private:
    QTemporaryDir folder_;
    std::unique_ptr<Program> program_;
};

} // namespace qs::test
