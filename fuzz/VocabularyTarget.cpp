// Bytes as the word lists of a program folder, loaded as at start-up. The
// input is cut at each 0x1E byte: the first piece is Vocab/3letterwords.txt,
// the second VocabularyLists.txt, and each further one the file of the next
// category that the list names (the name's own bytes, up to its line end).
// Whatever the files hold, the store keeps the shape that the screens rely
// on.
#include "core/Global.h"
#include "core/ScreenRegistry.h"
#include "core/Vocabulary.h"
#include "fuzz/ByteReader.h"
#include "fuzz/Check.h"
#include "fuzz/OffscreenApplication.h"
#include "fuzz/ScratchFolder.h"
#include "platform/Platform.h"
#include "toolkit/ScreenHost.h"
#include <QFile>
#include <algorithm>
#include <cstddef>
#include <cstdint>

using namespace qs;

namespace {

constexpr char Separator = '\x1e';

void layOut(const fuzz::ScratchFolder& folder, const QList<QByteArray>& files)
{
    folder.clear();
    if (files.size() > 0)
        folder.write(QStringLiteral("Vocab/3letterwords.txt"), files[0]);
    if (files.size() > 1)
        folder.write(QStringLiteral("VocabularyLists.txt"), files[1]);
    if (files.size() < 3)
        return;
    const QList<QByteArray> names = files[1].split('\n');
    for (qsizetype i = 2; i < files.size() && i - 2 < names.size(); ++i) {
        QByteArray name = names[i - 2];
        if (name.endsWith('\r'))
            name.chop(1);
        // Names the loader refuses, or that no file system takes, get no file.
        const QString fileName = QFile::decodeName(name) + QStringLiteral(".txt");
        if (name.isEmpty() || name.contains('/') || name.contains('\0') || QFile::encodeName(fileName).size() > 255)
            continue;
        folder.write(QStringLiteral("Vocab Categories/") + fileName, files[i]);
    }
}

// A table row as the store keeps it: the counted entries and one empty
// entry past them.
void checkRow(const std::vector<QString>& row, std::int32_t count)
{
    FUZZ_CHECK(count >= 0);
    FUZZ_CHECK(row.size() == static_cast<std::size_t>(count) + 1);
    FUZZ_CHECK(row.back().isEmpty());
}

void checkStore(const Global& g)
{
    FUZZ_CHECK(g.CategoryCount >= 0);
    FUZZ_CHECK(g.CategoryNames.size() >= static_cast<std::size_t>(g.CategoryCount) + 1);
    FUZZ_CHECK(g.CategoryWordCounts.size() >= static_cast<std::size_t>(g.CategoryCount) + 1);
    // FirstWords are filled last: only a completed loading has them.
    if (g.FirstWords.empty())
        return;
    checkRow(g.FirstWords, g.FirstWordCount);
    FUZZ_CHECK(g.CategoryCount >= 1);
    FUZZ_CHECK(g.CategoryNames[static_cast<std::size_t>(g.CategoryCount) - 1] == QStringLiteral("mega list"));
    FUZZ_CHECK(g.CategoryWords.size() == static_cast<std::size_t>(g.CategoryCount) + 1);
    std::int64_t total = 0;
    std::int64_t nonEmpty = 0;
    std::int32_t longest = 0;
    for (std::int32_t i = 0; i + 1 < g.CategoryCount; ++i) {
        const std::int32_t count = g.CategoryWordCounts[static_cast<std::size_t>(i)];
        const std::vector<QString>& row = g.CategoryWords[static_cast<std::size_t>(i)];
        checkRow(row, count);
        total += count;
        longest = std::max(longest, count);
        nonEmpty += std::count_if(row.begin(), row.end(), [](const QString& w) { return !w.isEmpty(); });
    }
    FUZZ_CHECK(g.TotalWords == total);
    FUZZ_CHECK(g.MaxCategoryWords == longest);
    const std::int32_t megaCount = g.CategoryWordCounts[static_cast<std::size_t>(g.CategoryCount) - 1];
    FUZZ_CHECK(megaCount == nonEmpty);
    FUZZ_CHECK(g.MegaListWords.size() >= static_cast<std::size_t>(megaCount) + 1);
    FUZZ_CHECK(g.MegaListWords[static_cast<std::size_t>(megaCount)].isEmpty());
}

// What a Global stands on besides its folder; the loader uses none of it.
struct Surroundings {
    Platform platform;
    ScreenHost host;
    ScreenRegistry screens{host};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::startOffscreenApplication();
    static const fuzz::ScratchFolder folder;
    // Like the application, never destroyed: the host window outlives it.
    static Surroundings* const s = new Surroundings;

    layOut(folder, fuzz::pieces(data, size, Separator));
    Global g(s->platform, s->screens, folder.path());
    LoadVocabulary(g);
    checkStore(g);
    return 0;
}
