#include "core/Vocabulary.h"
#include "core/SharedState.h"
#include "core/TextFile.h"
#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <new>
#include <span>

namespace qs {
namespace {

// Thrown by any failure inside the loading; LoadVocabulary catches it and
// keeps whatever was stored before it.
struct LoadingStopped {};

[[noreturn]] void Stop()
{
    throw LoadingStopped{};
}

// A count as the store keeps it; one beyond 32 bits stops the loading.
std::int32_t ToCount(std::int64_t n)
{
    if (n < 0 || n > std::numeric_limits<std::int32_t>::max())
        Stop();
    return static_cast<std::int32_t>(n);
}

// Stores into a table that was sized beforehand; an entry beyond its end
// (a file that grew between two passes) stops the loading.
void Put(std::vector<QString>& table, std::int64_t index, const QString& entry)
{
    if (index < 0 || index >= static_cast<std::int64_t>(table.size()))
        Stop();
    table[static_cast<std::size_t>(index)] = entry;
}

QByteArray ReadFile(const QString& path)
{
    std::optional<QByteArray> bytes = ReadWholeFile(path);
    if (!bytes)
        Stop();
    return std::move(*bytes);
}

using LineVisitor = std::function<void(std::int64_t index, QString&& line)>;

void EachLine(QByteArrayView bytes, const LineVisitor& visit)
{
    std::int64_t index = 0;
    ForEachLine(bytes, [&](QString&& line) { visit(index++, std::move(line)); });
}

// Hands each line of the file to visit, in order. The file is read once and
// held only while its lines are handed over.
void ReadLines(const QString& path, const LineVisitor& visit)
{
    EachLine(ReadFile(path), visit);
}

std::int32_t CountLinesOf(const QString& path)
{
    const std::optional<qsizetype> count = CountFileLines(path);
    if (!count)
        Stop();
    return ToCount(*count);
}

QString ListPath(const SharedState& g)
{
    return g.programPath(QStringLiteral("VocabularyLists.txt"));
}

// The path of a category's file. The name becomes part of a file name, so a
// name that could reach outside "Vocab Categories" ("/" or "\") or be cut
// short (NUL) counts as a file that cannot be opened.
QString CategoryPath(const SharedState& g, const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QChar(u'\0')))
        Stop();
    return g.programPath(QStringLiteral("Vocab Categories/") + name + QStringLiteral(".txt"));
}

// Three passes over the list of categories: count every file's lines, take
// the names, then the words, into tables sized from the first pass.
void LoadCategoryLists(SharedState& g)
{
    // Count pass. The name and count tables keep one entry per category of
    // the list, one for the mega list and an empty one after it.
    // The list's bytes are let go at the end of the pass.
    g.CategoryCount = 0;
    std::int32_t listedCount = 0;
    {
        const QByteArray list = ReadFile(ListPath(g));
        listedCount = ToCount(CountLines(list));
        const auto tableSize = static_cast<std::size_t>(ToCount(std::int64_t{listedCount} + 2));
        g.CategoryWordCounts.assign(tableSize, 0);
        g.CategoryNames.assign(tableSize, QString());
        EachLine(list, [&](std::int64_t, QString&& name) {
            g.CategoryWordCounts[static_cast<std::size_t>(g.CategoryCount)] = CountLinesOf(CategoryPath(g, name));
            ++g.CategoryCount;
        });
    }
    ++g.CategoryCount;  // the mega list, whose count is still 0

    const auto counts = std::span(g.CategoryWordCounts).first(static_cast<std::size_t>(g.CategoryCount));
    g.MaxCategoryWords = *std::max_element(counts.begin(), counts.end());

    // Row i holds category i's lines and one empty entry past them; the mega
    // list's row and the one after it hold a single empty entry.
    g.CategoryWords.assign(static_cast<std::size_t>(g.CategoryCount) + 1, std::vector<QString>(1));
    for (std::int32_t i = 0; i < listedCount; ++i)
        g.CategoryWords[static_cast<std::size_t>(i)].resize(static_cast<std::size_t>(counts[i]) + 1);

    std::int64_t total = 0;
    for (const std::int32_t count : counts)
        total += count;
    g.TotalWords = ToCount(total);

    // Name pass.
    ReadLines(ListPath(g), [&](std::int64_t i, QString&& name) {
        if (i >= listedCount)
            Stop();
        g.CategoryNames[static_cast<std::size_t>(i)] = std::move(name);
    });
    g.CategoryNames[static_cast<std::size_t>(listedCount)] = QStringLiteral("mega list");

    // Word pass. The last entry of each row stays empty.
    ReadLines(ListPath(g), [&](std::int64_t j, QString&& name) {
        if (j >= listedCount)
            Stop();
        std::vector<QString>& row = g.CategoryWords[static_cast<std::size_t>(j)];
        ReadLines(CategoryPath(g, name), [&](std::int64_t k, QString&& word) {
            if (k + 1 >= static_cast<std::int64_t>(row.size()))
                Stop();
            row[static_cast<std::size_t>(k)] = std::move(word);
        });
    });
}

// Every non-empty line of every category, in list order, into the mega list;
// its count goes into the mega list's slot of CategoryWordCounts.
void FillMegaList(SharedState& g)
{
    std::int64_t m = 0;
    for (std::int32_t i = 0; i + 1 < g.CategoryCount; ++i) {
        for (const QString& word : g.CategoryWords[static_cast<std::size_t>(i)]) {
            if (!word.isEmpty())
                Put(g.MegaListWords, m++, word);
        }
    }
    g.CategoryWordCounts[static_cast<std::size_t>(g.CategoryCount - 1)] = ToCount(m);
}

void LoadFirstWords(SharedState& g)
{
    const QString path = g.programPath(QStringLiteral("Vocab/3letterwords.txt"));
    g.FirstWordCount = CountLinesOf(path);
    g.FirstWords.assign(static_cast<std::size_t>(g.FirstWordCount) + 1, QString());
    ReadLines(path, [&](std::int64_t i, QString&& word) {
        if (i >= g.FirstWordCount)
            Stop();
        g.FirstWords[static_cast<std::size_t>(i)] = std::move(word);
    });
}

// The store as before any loading: no categories, yet entry 0 of the name
// and count tables exists (empty, 0), as it does in every later state.
void ClearStore(SharedState& g)
{
    g.CategoryNames.assign(1, QString());
    g.CategoryCount = 0;
    g.CategoryWords.clear();
    g.CategoryWordCounts.assign(1, 0);
    g.MegaListWords.clear();
    g.FirstWords.clear();
    g.FirstWordCount = 0;
    g.MaxCategoryWords = 0;
    g.TotalWords = 0;
}

} // namespace

void LoadVocabulary(SharedState& g)
{
    ClearStore(g);
    try {
        LoadCategoryLists(g);
        g.MegaListWords.assign(static_cast<std::size_t>(g.TotalWords) + 1, QString());
        FillMegaList(g);
        LoadFirstWords(g);
    } catch (const LoadingStopped&) {
        // Silent by design: the store keeps what it had.
    } catch (const std::bad_alloc&) {
        // A store too large for memory stops the loading like any other failure.
    }
}

} // namespace qs
