// Loads a generated store and prints how long the loading took and the
// process's peak memory. Run by hand:
//   build-dir/bench/bench_vocabulary
//     1000 categories of 1000 lines each (a million words);
//   build-dir/bench/bench_vocabulary one-line MIB
//     one category whose file is a single line of MIB mebibytes, with no
//     line end (1024 for the 1 GiB case); the peak is to stay within three
//     times that file plus the store.
#include "core/SharedState.h"
#include "core/Vocabulary.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kCategories = 1000;
constexpr int kLinesPerCategory = 1000;

double peakMemoryMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

// Words of 3 to 10 letters from a fixed sequence, so every run loads the same store.
QByteArray makeWord(std::uint32_t& state)
{
    state = state * 1664525u + 1013904223u;
    const int length = 3 + static_cast<int>((state >> 24) % 8);
    QByteArray word(length, 'a');
    for (char& c : word) {
        state = state * 1664525u + 1013904223u;
        c = static_cast<char>('a' + (state >> 27) % 26);
    }
    return word;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool makeStore(const QString& folder)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("Vocab Categories")) || !dir.mkpath(QStringLiteral("Vocab")))
        return false;
    std::uint32_t state = 1;
    QByteArray list;
    for (int i = 0; i < kCategories; ++i) {
        const QByteArray name = "category" + QByteArray::number(i);
        list += name + "\r\n";
        QByteArray words;
        for (int k = 0; k < kLinesPerCategory; ++k)
            words += makeWord(state) + "\r\n";
        if (!writeFile(dir.filePath(QStringLiteral("Vocab Categories/") + QString::fromLatin1(name) + QStringLiteral(".txt")), words))
            return false;
    }
    QByteArray first;
    for (int k = 0; k < 1000; ++k)
        first += makeWord(state).left(3) + "\r\n";
    return writeFile(dir.filePath(QStringLiteral("VocabularyLists.txt")), list)
        && writeFile(dir.filePath(QStringLiteral("Vocab/3letterwords.txt")), first);
}

// One category, "big", whose file is one line of the given size, written in
// pieces so that the benchmark itself never holds it.
bool makeOneLineStore(const QString& folder, qint64 mebibytes)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral("Vocab Categories")) || !dir.mkpath(QStringLiteral("Vocab")))
        return false;
    QFile big(dir.filePath(QStringLiteral("Vocab Categories/big.txt")));
    if (!big.open(QIODevice::WriteOnly))
        return false;
    const QByteArray mebibyte(1024 * 1024, 'w');
    for (qint64 i = 0; i < mebibytes; ++i)
        if (big.write(mebibyte) != mebibyte.size())
            return false;
    return writeFile(dir.filePath(QStringLiteral("VocabularyLists.txt")), "big\r\n")
        && writeFile(dir.filePath(QStringLiteral("Vocab/3letterwords.txt")), "ant\r\nbee\r\n");
}

// The memory the process holds now, in MiB: after the loading, the store.
double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);

    const QStringList args = app.arguments();
    const bool oneLine = args.size() == 3 && args[1] == QStringLiteral("one-line");
    const qint64 mebibytes = oneLine ? args[2].toLongLong() : 0;
    if ((args.size() > 1 && !oneLine) || (oneLine && mebibytes <= 0)) {
        std::fprintf(stderr, "usage: bench_vocabulary [one-line MIB]\n");
        return 2;
    }

    QTemporaryDir folder;
    if (!folder.isValid() || !(oneLine ? makeOneLineStore(folder.path(), mebibytes) : makeStore(folder.path()))) {
        std::fprintf(stderr, "could not write the store to a temporary folder\n");
        return 1;
    }

    qs::SharedState g(folder.path());

    const double memoryBefore = peakMemoryMiB();
    const double residentBefore = residentMiB();
    const auto start = std::chrono::steady_clock::now();
    qs::LoadVocabulary(g);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double ms = std::chrono::duration<double, std::milli>(elapsed).count();

    const std::int32_t megaWords = g.CategoryCount > 0 ? g.CategoryWordCounts[static_cast<std::size_t>(g.CategoryCount - 1)] : 0;
    std::printf("categories: %d (mega list included), lines: %d, mega list words: %d, three-letter words: %d\n",
                g.CategoryCount, g.TotalWords, megaWords, g.FirstWordCount);
    std::printf("load time: %.1f ms\n", ms);
    std::printf("peak memory: %.1f MiB (%.1f MiB before loading)\n", peakMemoryMiB(), memoryBefore);
    const double store = residentMiB() - residentBefore;
    std::printf("store, as the memory the loading left held: %.1f MiB\n", store);
    if (oneLine) {
        const double limit = 3.0 * static_cast<double>(mebibytes) + store;
        const double added = peakMemoryMiB() - memoryBefore;
        std::printf("largest file: %lld MiB; the loading's peak above the start: %.1f MiB; "
                    "limit, three times the file plus the store: %.1f MiB\n",
                    static_cast<long long>(mebibytes), added, limit);
        const bool whole = g.CategoryCount == 2 && g.CategoryWordCounts[0] == 1
                        && g.CategoryWords[0][0].size() == mebibytes * 1024 * 1024 && g.FirstWordCount == 2;
        return whole && added <= limit ? 0 : 1;
    }
    const bool whole = g.CategoryCount == kCategories + 1 && g.TotalWords == kCategories * kLinesPerCategory;
    return whole ? 0 : 1;
}
