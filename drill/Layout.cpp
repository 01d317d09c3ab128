// The drill screen's layout per level and mode, and the reset of a drill.
#include "core/Global.h"
#include "drill/CycleCaptions.h"
#include "drill/formPractice.h"
#include "slider/zelSlider.h"

namespace qs {

// Fills the tables that SetUpForLevelAndMode indexes, so it has to run before it. A pair without a
// row here, such as AdvancedLevel with DemoMode, keeps whatever its entries already held.
void formPractice::FillLayoutTables()
{
    struct Row {
        std::int16_t level, mode;
        bool showTextBox;
        std::int16_t feedbackTop;
    };
    // The only pairs the drill is set up for: Demo at the two lower levels
    // opens the chart instead, and the advanced level has no Demo.
    static constexpr Row rows[] = {
        {AlphabetLevel, PracticeMode, true, 3240},      {AlphabetLevel, QuizMode, true, 3240},
        {SpriglingLevel, PracticeMode, false, 4200},    {SpriglingLevel, QuizMode, false, 4200},
        {IntermediateLevel, DemoMode, true, 1940},      {IntermediateLevel, PracticeMode, false, 4200},
        {IntermediateLevel, QuizMode, false, 4200},     {AdvancedLevel, PracticeMode, true, 3240},
        {AdvancedLevel, QuizMode, true, 3240},
    };
    for (const Row& r : rows) {
        ShowTextBox[static_cast<std::size_t>(r.level)][static_cast<std::size_t>(r.mode)] = r.showTextBox;
        FeedbackTop[static_cast<std::size_t>(r.level)][static_cast<std::size_t>(r.mode)] = r.feedbackTop;
    }
    for (std::size_t level = AlphabetLevel; level <= AdvancedLevel; ++level)
        TextBoxWidth[level] = 4075;
}

// Sets the general state first and lets later blocks override it for the demonstration or a level,
// so the order matters: the demonstration's disabled cmdLeft would be enabled again if its block
// came earlier.
void formPractice::SetUpForLevelAndMode()
{
    const int L = g.CurrentLevel;
    const int M = g.CurrentMode;
    const auto l = static_cast<std::size_t>(L);
    const auto m = static_cast<std::size_t>(M);

    txtEnter->setVisible(ShowTextBox[l][m]);
    txtEnter->setWidth(TextBoxWidth[l]);

    // The options stay hidden and unselected until cmdLeft_Click has played a word and FillChoices
    // gives them captions.
    for (OptionButton* option : Option1) {
        option->setVisible(false);
        option->setCaption(QString());
        option->setValue(false);
    }

    lblTitle->setCaption(g.LevelNames[l] + QLatin1Char(' ') + g.ModeNames[m]);

    cmdQuickRefChart->setVisible(L == AlphabetLevel && M == PracticeMode);

    lblFeedback->setVisible(true);
    cmdRight->setCaption(cycle::Repeat);
    // cmdLeft_Click takes this caption as a request for a new word, so the next click neither
    // replays nor judges one.
    cmdLeft->setCaption(cycle::Play);
    cmdLeft->setEnabled(true);

    if (IsDemonstration()) {
        lblTitle->setCaption(QStringLiteral("Demonstration"));
        cmdRight->setEnabled(false);
        cmdLeft->setEnabled(false);
        txtEnter->setEnabled(true);
        txtEnter->setFocus(Qt::OtherFocusReason);
        cmdQuickRefChart->setVisible(true);
        for (QWidget* w : std::initializer_list<QWidget*>{cmdHow, lblCorrect, lblIncorrect, lblNumCorrect,
                                                          lblNumIncorrect, lblFeedback})
            w->setVisible(false);
    }

    lblType->setCaption(QStringLiteral("Which word is it?"));
    txtEnter->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    cmdRight->setVisible(true);

    if (L == AlphabetLevel) {
        lblType->setCaption(QStringLiteral("Which letter is it?"));
        txtEnter->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    } else if (L == IntermediateLevel && M == DemoMode) {
        lblType->setCaption(QStringLiteral("Type a word"));
    } else if (L == IntermediateLevel) {
        // EvaluateNShowFeedback makes the button visible again once a word has been answered.
        cmdRight->setVisible(false);
        cmdRight->setCaption(QStringLiteral("Show it again"));
        setRightFontSize(14);
    } else if (L == AdvancedLevel && M == QuizMode) {
        lblType->setCaption(QStringLiteral("Type the word"));
    }

    // cmdLeft_Click enables the box again after it has played a word to type.
    if (IsFillInTheBlank())
        txtEnter->setEnabled(false);

    cmdBack->setCaption(M == DemoMode ? QStringLiteral("Back") : QStringLiteral("I Quit"));

    // The label moves first because placeBelowFeedback reads its top.
    lblFeedback->setTop(FeedbackTop[l][m]);
    placeBelowFeedback();

    Refresh();
}

// The answer buttons, the slider and its two labels follow the feedback
// label's top; the speed label stays where it is.
void formPractice::placeBelowFeedback()
{
    // With a feedback top of 3240 the buttons go to 4440, the slider to 5400 and its labels to
    // 5760.
    cmdLeft->setTop(lblFeedback->Top() + 1200);
    cmdRight->setTop(lblFeedback->Top() + 1200);
    sldSpeedControl->setTop(cmdLeft->Top() + 960);
    lblSpeedControl->setTop(sldSpeedControl->Top() + 360);
    lblSlow->setTop(sldSpeedControl->Top() + 360);
}

// EvaluateNShowFeedback also calls this when the learner declines the results of a finished quiz.
// The caption of cmdLeft is left alone, so it still reads "Next" then and a click asks a new word.
void formPractice::ResetScores()
{
    g.RepeatCount = 0;
    // Letters and seconds are cleared together, since AddToSpeedTotals divides one by the other.
    g.TotalLetters = 0;
    g.TotalSeconds = 0;
    g.ResetResults();
    lblFeedback->setCaption(QString());
    lblNumCorrect->setCaption(QString());
    lblNumIncorrect->setCaption(QString());
    lblCorrect->setVisible(false);
    lblIncorrect->setVisible(false);
    cmdRight->setEnabled(false);
    cmdHow->setVisible(false);
    // Options still ignore clicks after this while cmdLeft reads "Play" or "Next", as
    // IsChoiceAwaited also requires "Repeat".
    g.Answered = false;
}

} // namespace qs
