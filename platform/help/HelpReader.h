#pragma once
#include <QString>
#include <chrono>

namespace qs {

// The helper program through which the help viewer reads help files.
// chmlib trusts every field of a help file, so that a damaged one can crash
// it, loop in it for ever or make it ask for gigabytes; it therefore never
// runs in the program's process, but in this helper's, which is killed when
// it takes longer than timeLimit.
struct HelpReader {
    QString program;
    std::chrono::milliseconds timeLimit{5000};

    // The reader in a program folder, where the build and the install put it
    // beside the executable.
    static HelpReader inFolder(const QString& folder);
};

} // namespace qs
