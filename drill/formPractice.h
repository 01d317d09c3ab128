#pragma once
#include "core/ProgramScreen.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"
#include "toolkit/OptionButton.h"
#include "toolkit/TextBox.h"
#include <QPointer>
#include <array>
#include <cstdint>

namespace qs {

class Global;
class VideoDisplay;
class zelSlider;

// The drill screen: every level and mode is drilled here. The state of the
// question cycle is what its controls show (the caption of cmdLeft, the
// flag Answered, the level and the mode); nothing else keeps it.
class formPractice : public ProgramScreen {
    Q_OBJECT
public:
    formPractice(ScreenHost& host, Global& g, VideoDisplay& video);

    void Form_Load() override;
    void Form_Activate() override;

    // Typed answers (levels 1 and 4), or four options (levels 2 and 3).
    bool IsFillInTheBlank() const;
    bool IsMultipleChoice() const;
    // Judges wordEntered against the current word, counts it and shows the
    // feedback; ends a quiz on its last answer.
    void EvaluateNShowFeedback(QString& wordEntered);
    // A whole number from Low to High from the program's generator.
    std::int32_t Randomize(std::int32_t Low, std::int32_t High);
    // The key filter of the answer box at level 1, which holds at most one
    // letter: returns the key to pass on, 0 to drop it.
    int ProcessAlphabetKeyPress(int& KeyAscii);
    // Refuses a key or an empty entry: swaps the box's background and text
    // colours, beeps 300 times and swaps them back, the swap held long
    // enough to be seen.
    void FlashNBeep(TextBox& box);

    Label* lblTitle;
    Line* Line1;
    Label* lblType;
    TextBox* txtEnter;
    std::array<OptionButton*, 4> Option1;
    Label* lblFeedback;
    CommandButton* cmdLeft;
    CommandButton* cmdRight;
    zelSlider* sldSpeedControl;
    Label* lblSlow;
    Label* lblSpeedControl;
    Label* lblLettersPerSecond;
    CommandButton* cmdHelp;
    Line* Line3;
    CommandButton* cmdHome;
    CommandButton* cmdBack;
    CommandButton* cmdQuickRefChart;
    CommandButton* cmdHow;
    Label* lblCorrect;
    Label* lblNumCorrect;
    Label* lblIncorrect;
    Label* lblNumIncorrect;
    CommandButton* cmdQuit;

    // The drill word being asked, "_" + word + "_"; empty before the first.
    QString CurrentWord;
    // The learner's last answer: the box's text in lower case, or the
    // clicked option's caption.
    QString GivenAnswer;

protected:
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Set-up.
    void FillLayoutTables();
    void SetUpForLevelAndMode();
    void ResetScores();
    void placeBelowFeedback();
    void restoreFocus();

    // Navigation.
    void cmdHelp_Click();
    void cmdHow_Click();
    void cmdQuickRefChart_Click();
    void cmdHome_Click();
    void cmdBack_Click();
    void cmdQuit_Click();
    void sldSpeedControl_ValueChanged();
    void fillResultsPage(bool withBack);

    // The question cycle.
    void cmdLeft_Click();
    void cmdRight_Click();
    void Option1_Click(int Index);
    void txtEnter_KeyPress(int& KeyAscii);
    void PlayTypedWord();
    bool IsDemonstration() const;
    bool IsChoiceAwaited() const;
    void setRightFontSize(double points);
    void showNoWordsMessage();

    // Word choice and judging.
    // CurrentWord without its underscores; empty before the first word.
    QString bareWord() const;
    QString ChooseRandomWord();
    void FillChoices();
    void CheckAnswer(const QString& word, const QString& answer);
    void RecordMissedWord();
    void showScores();

    // Layout tables, by (level 0 to 4, mode 0 to 3) and by level.
    std::array<std::array<bool, 4>, 5> ShowTextBox{};
    std::array<std::array<std::int16_t, 4>, 5> FeedbackTop{};
    std::array<std::int16_t, 5> TextBoxWidth{};

    QPointer<QWidget> focusWhenHidden_;  // given back when the drill resumes

    VideoDisplay& video;
};

} // namespace qs
