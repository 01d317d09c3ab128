// Loads a generated store of 1000 categories of 1000 lines each (a million
// words) and prints how long the loading took and the process's peak memory.
// Run by hand: build-dir/bench/bench_vocabulary
#include "core/Global.h"
#include "core/ScreenRegistry.h"
#include "core/Vocabulary.h"
#include "platform/Platform.h"
#include "toolkit/ScreenHost.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <sys/resource.h>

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

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    QTemporaryDir folder;
    if (!folder.isValid() || !makeStore(folder.path())) {
        std::fprintf(stderr, "could not write the store to a temporary folder\n");
        return 1;
    }

    qs::Platform platform;
    qs::ScreenHost host;
    qs::ScreenRegistry screens(host);
    qs::Global g(platform, screens, folder.path());

    const double memoryBefore = peakMemoryMiB();
    const auto start = std::chrono::steady_clock::now();
    qs::LoadVocabulary(g);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double ms = std::chrono::duration<double, std::milli>(elapsed).count();

    const std::int32_t megaWords = g.CategoryCount > 0 ? g.CategoryWordCounts[static_cast<std::size_t>(g.CategoryCount - 1)] : 0;
    std::printf("categories: %d (mega list included), lines: %d, mega list words: %d, three-letter words: %d\n",
                g.CategoryCount, g.TotalWords, megaWords, g.FirstWordCount);
    std::printf("load time: %.1f ms\n", ms);
    std::printf("peak memory: %.1f MiB (%.1f MiB before loading)\n", peakMemoryMiB(), memoryBefore);
    const bool whole = g.CategoryCount == kCategories + 1 && g.TotalWords == kCategories * kLinesPerCategory;
    return whole ? 0 : 1;
}
