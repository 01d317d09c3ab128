// Bytes as a compiled help file: opened, its names enumerated and every
// object read, as the help viewer may do with whatever file lies in the
// program's folder. The reading goes the program's own way, through the
// help reader beside the program, which keeps chmlib out of the process.
#include "fuzz/ScratchFolder.h"
#include "platform/help/ChmArchive.h"
#include "platform/help/HelpReader.h"
#include <cstddef>
#include <cstdint>

using namespace qs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    const QString path = folder.write(QStringLiteral("help.chm"),
                                      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    // A help file that chmlib loops on costs the reader's whole time limit;
    // one second is plenty for any real help file (ours reads in 4 ms).
    static const HelpReader reader = [] {
        HelpReader r = HelpReader::inFolder(QStringLiteral(QUELLSPAN_PROGRAM_DIR));
        r.timeLimit = std::chrono::milliseconds(1000);
        return r;
    }();
    (void)readEveryTopic(path, reader);
    return 0;
}
