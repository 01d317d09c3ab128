#pragma once
#include "core/LevelCodes.h"
#include "core/Random.h"
#include "core/ScreenId.h"
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace qs {

// The state that all screens share. The rules of the program (word choice,
// scoring, the clip table, the word-list loader, the level tables) read and
// write it directly and need nothing else: it holds no window and no service
// of the system. One instance lives for one run of the program; a test
// starts from the state before start-up by making a new one. Before
// anything sets them, numbers are 0, texts empty, flags false and screen
// references name no screen.
class SharedState {
public:
    explicit SharedState(QString programFolder, QString helpFileName = QStringLiteral(QUELLSPAN_HELP_FILE));

    // --- Paths and the video device ---------------------------------------
    QString VideoPath;          // the program's folder and "/animation.avi"
    bool VideoIsOpen = false;   // the video device is open under its alias

    // --- Level, mode and their names ----------------------------------------
    std::int16_t CurrentLevel = 0;  // 1 "Alphabet" .. 4 "Advanced"
    std::int16_t CurrentMode = 0;   // 0 "Demo", 1 "Practice", 2 "Quiz"
    std::array<QString, 5> LevelNames;                 // by level, entry 0 empty
    std::array<QString, 4> ModeNames;                  // by mode, entry 3 empty
    std::array<std::array<QString, 4>, 5> HelpTopics;  // (level, mode)

    // --- Word store (filled once by the word-list loader) ------------------
    // Counts and indexes are 32-bit and every table is sized from the counts,
    // so a store of any size that fits in memory loads whole. Once loading
    // has started, CategoryNames and CategoryWordCounts always hold entries 0
    // to CategoryCount (empty and 0 where nothing was stored), also when the
    // loading stopped early. Each row i of CategoryWords below the mega list
    // holds CategoryWordCounts[i] lines and one empty entry past them; the
    // mega list's row and the one after it hold a single empty entry.
    // MegaListWords and FirstWords end with one empty entry past their counts.
    std::int32_t CurrentCategory = 0;              // index into CategoryNames
    std::vector<QString> CategoryNames;            // menu order, then "mega list"
    std::int32_t CategoryCount = 0;                // the mega list included
    std::vector<std::vector<QString>> CategoryWords;  // (category, line)
    std::vector<std::int32_t> CategoryWordCounts;  // lines per category; mega list: its words
    std::vector<QString> MegaListWords;            // every non-empty category word
    std::vector<QString> FirstWords;               // the three-letter words
    std::int32_t FirstWordCount = 0;
    std::int32_t MaxCategoryWords = 0;             // the longest category file's lines
    std::int32_t TotalWords = 0;                   // lines of all category files

    // --- Scores ---------------------------------------------------------
    std::int32_t NumWordsAttempted = 0;     // quiz: its length; practice: words answered
    std::int32_t NumQuestionsAnswered = 0;  // answers in the current quiz
    std::int32_t NumCorrect = 0;
    std::int32_t NumIncorrect = 0;          // also the entries in use below
    std::vector<QString> MissedWords;       // entries 1 to NumIncorrect; grows as needed
    std::vector<QString> MissedAnswers;     // the answer given to each, same entries
    std::int32_t TotalLetters = 0;
    double TotalSeconds = 0;
    double AverageSpeed = 0;                // TotalLetters / TotalSeconds
    std::int32_t RepeatCount = 0;

    // --- Navigation state ----------------------------------------------------
    bool Answered = false;          // the current question has been judged
    bool ReturningToDrill = false;  // the drill resumes when shown again
    ScreenId ResultsReturnForm = ScreenId::None;
    ScreenId ChartReturnForm = ScreenId::None;

    // --- Clip timing table and speed (written by the video player) ---------
    std::array<std::array<std::int16_t, 28>, 28> StartTimes{};   // (from, to) first frame
    std::array<std::array<std::int16_t, 28>, 28> ClipLengths{};  // (from, to) frames
    std::array<std::int16_t, 28> ExtraFrames{};
    std::int16_t FramesPerLetter = 0;
    std::int16_t ClipSetLength = 0;
    QString AlphabetLetters;
    double LettersPerSecond = 0;
    double PlayedSpeed = 0;

    // --- The random generator, seeded once at start-up ----------------------
    RandomGenerator Rnd;

    // Ends the drill in progress, as every way from it to a menu does: the
    // drill screen starts a new drill when it is next shown (ReturningToDrill
    // false), and the next quiz counts its full length (NumWordsAttempted and
    // NumQuestionsAnswered 0). The scores stay for ResetResults.
    void EndDrill();

    static bool IsEqual(std::int16_t a, std::int16_t b) { return a == b; }

    // --- Where the program's files are -----------------------------------------
    QString programFolder;  // the folder of the program's files
    QString helpFileName;   // empty when the installation lacks the setting

    // A path inside the program's folder.
    QString programPath(const QString& relative) const;
};

} // namespace qs
