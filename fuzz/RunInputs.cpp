// Runs a fuzz target's entry function, without the fuzzer, over every file
// in the folders given (their seeds and the inputs that once crashed it), so
// that the ordinary test suite keeps every one of them passing. A folder
// that does not exist holds no inputs; no input at all is a failure.
#include <QByteArray>
#include <QDirIterator>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

int main(int argc, char* argv[])
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);

    QStringList inputs;
    for (int i = 1; i < argc; ++i) {
        QDirIterator it(QFile::decodeName(argv[i]), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            inputs << it.next();
    }
    std::sort(inputs.begin(), inputs.end());
    if (inputs.isEmpty()) {
        std::fprintf(stderr, "no inputs found\n");
        return 1;
    }

    int failed = 0;
    for (const QString& path : inputs) {
        // Named before the run, so that a crash shows which input it was.
        std::printf("%s\n", qPrintable(path));
        std::fflush(stdout);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            ++failed;
            continue;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                               static_cast<std::size_t>(bytes.size()));
    }
    std::printf("%lld inputs run, %d unreadable\n", static_cast<long long>(inputs.size()), failed);
    return failed == 0 ? 0 : 1;
}
