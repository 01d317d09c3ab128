#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qs {

class SharedState;

// A uniform draw in [0, 1); the drill screen passes the program's generator.
using UniformDraw = std::function<double()>;

// The words a drill asks, as the word store holds them: entries 0 to
// count - 1, letter case kept, nothing trimmed. An entry that the store never
// filled (a list cut short by a failed load) reads as empty, like a blank
// line, and is never asked. A view: the table or letters it is made from
// must outlive it.
class WordSource {
public:
    // The source of CurrentLevel (and CurrentCategory at levels 3 and 4).
    static WordSource ofLevel(const SharedState& g);

    WordSource() = default;
    WordSource(const std::vector<QString>& table, std::int32_t count);
    explicit WordSource(const QString& letters);  // one entry per letter
    // A temporary would be gone before the first draw.
    WordSource(std::vector<QString>&&, std::int32_t) = delete;
    explicit WordSource(QString&&) = delete;

    std::int32_t count() const { return count_; }
    QString entry(std::int32_t n) const;
    // There is at least one non-empty entry to draw.
    bool hasWord() const { return hasWord_; }

private:
    bool findWord() const;

    const std::vector<QString>* table_ = nullptr;
    const QString* letters_ = nullptr;
    std::int32_t count_ = 0;
    bool hasWord_ = false;
};

// A whole number from low to high, each equally likely; low when high is
// low - 1. Takes one draw.
std::int32_t Randomize(const UniformDraw& next, std::int32_t low, std::int32_t high);

// A random non-empty entry wrapped in underscores ("_cat_"), or nothing when
// the source has no non-empty entry. Blank entries are drawn again.
std::optional<QString> ChooseRandomWord(const WordSource& source, const UniformDraw& next);

bool IsLengthClose(qsizetype answerLength, qsizetype candidateLength, int tolerance);
bool IsSameLetter(char16_t a, char16_t b);

// The options of one multiple-choice question. Options 0 to shown - 1 are
// captioned, the others stay empty; the answer stands exactly once among them.
struct Choices {
    std::array<QString, 4> captions;
    int shown = 0;
    int answerIndex = 0;
};

// Draws three distractors from the answer's source and puts the answer in a
// random place. Distractors end in the answer's last letter (case counts) and
// are within a length tolerance of it that widens by one after more than 500
// draws without a fit; from the sixth widening on a misfit is taken as it is.
// When the source has fewer than four distinct words besides the answer,
// each of them stands in one option at most, accepted or forced, and once all
// of them stand the drawing stops and the answer joins the options filled so
// far; the options left over stay empty.
Choices FillChoices(const WordSource& source, const QString& answer, const UniformDraw& next);

} // namespace qs
