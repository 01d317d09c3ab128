// Bytes as a compiled help file: opened, its names enumerated and every
// object read, as the help viewer may do with whatever file lies in the
// program's folder.
#include "fuzz/ScratchFolder.h"
#include "platform/help/ChmArchive.h"
#include <cstddef>
#include <cstdint>

using namespace qs;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::ScratchFolder folder;
    const QString path = folder.write(QStringLiteral("help.chm"),
                                      QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));

    const ChmArchive archive(path);
    if (!archive.isOpen())
        return 0;
    (void)archive.title();
    (void)archive.read(archive.defaultTopic());
    for (const QString& name : archive.names()) {
        (void)archive.contains(name);
        (void)archive.read(name);
    }
    return 0;
}
