// The question cycle: play a word, replay it, answer it, see the feedback,
// go on; the end of a quiz; the demonstration. The cycle's state is read off
// cmdLeft's caption ("Play", "Repeat", "Enter", "Next"), Answered, the level
// and the mode.
#include "core/Global.h"
#include "drill/CycleCaptions.h"
#include "drill/WordChoice.h"
#include "drill/formPractice.h"
#include "video/VideoDisplay.h"
#include <QKeyEvent>
#include <algorithm>

namespace qs {
namespace {

constexpr int EnterKey = 13;
constexpr int BackspaceKey = 8;

} // namespace

bool formPractice::IsDemonstration() const
{
    return g.CurrentLevel == IntermediateLevel && g.CurrentMode == DemoMode;
}

// The word has been played and not yet answered, at a four-options level.
bool formPractice::IsChoiceAwaited() const
{
    return IsMultipleChoice() && !IsDemonstration() && !g.Answered && cmdLeft->Caption() == cycle::Repeat;
}

void formPractice::setRightFontSize(double points)
{
    QFont f = cmdRight->font();
    f.setPointSizeF(points);
    cmdRight->setFont(f);
}

void formPractice::showNoWordsMessage()
{
    g.platform.messages->showMessage(QStringLiteral("Quellspan"), QStringLiteral("This word list has no words to practise."),
                                     MessageIcon::None);
}

void formPractice::cmdLeft_Click()
{
    if (IsDemonstration()) {
        PlayTypedWord();
        return;
    }
    const QString caption = cmdLeft->Caption();
    const bool newWord = caption == cycle::Next || caption == cycle::Play;
    // Nothing to ask: say so and leave the drill as it stands.
    if (newWord && !WordSource::ofLevel(g).hasWord()) {
        showNoWordsMessage();
        return;
    }

    if (g.Answered) {
        txtEnter->setTextValue(QString());
        setRightFontSize(16);
        g.Answered = false;
        cmdRight->setVisible(false);
    }

    if (newWord) {
        txtEnter->setTextValue(QString());
        lblFeedback->setCaption(QString());
        g.RepeatCount = 0;
        cmdLeft->setEnabled(false);
        cmdRight->setEnabled(false);
        txtEnter->setEnabled(false);
        cmdHow->setVisible(false);
        for (OptionButton* option : Option1) {
            option->setCaption(QString());
            option->setValue(false);
        }
        Refresh();  // the cleared screen shows while the word plays

        CurrentWord = ChooseRandomWord();
        video.PlayWord(CurrentWord);

        if (IsMultipleChoice()) {
            FillChoices();
            cmdRight->setVisible(false);
        } else {
            txtEnter->setEnabled(true);
            txtEnter->setFocus(Qt::OtherFocusReason);
            cmdRight->setEnabled(true);
            cmdRight->setCaption(cycle::Repeat);
            cmdRight->setVisible(true);
        }
        cmdLeft->setCaption(IsMultipleChoice() ? cycle::Repeat : cycle::Enter);
        cmdLeft->setEnabled(true);
    } else if (caption == cycle::Repeat) {
        ++g.RepeatCount;
        if (g.CurrentMode == QuizMode && g.RepeatCount >= 1)
            cmdLeft->setEnabled(false);
        video.PlayWord(CurrentWord);
    } else {
        GivenAnswer = txtEnter->Text().toLower();
        EvaluateNShowFeedback(GivenAnswer);
        if (isShownScreen() && cmdLeft->isEnabled())
            cmdLeft->setFocus(Qt::OtherFocusReason);
    }
}

void formPractice::cmdRight_Click()
{
    if (IsDemonstration()) {
        PlayTypedWord();
    } else if (g.Answered) {
        video.PlayWord(CurrentWord);  // "Show it again": counts nothing, no limit
    } else {
        ++g.RepeatCount;
        if (g.CurrentMode == QuizMode && g.RepeatCount >= 1)
            cmdRight->setEnabled(false);
        txtEnter->setEnabled(false);
        video.PlayWord(CurrentWord);
        txtEnter->setEnabled(true);
        txtEnter->setFocus(Qt::OtherFocusReason);
    }
}

// Only a choice that is awaited is judged: an option clicked after judging,
// or left over from the last question of a quiz, counts nothing.
void formPractice::Option1_Click(int Index)
{
    if (!IsChoiceAwaited())
        return;
    GivenAnswer = Option1[static_cast<std::size_t>(Index)]->Caption();
    EvaluateNShowFeedback(GivenAnswer);
}

// While no choice is awaited, the options take no mouse or key input, so
// that a click neither judges nor moves the selection; Tab still passes.
bool formPractice::eventFilter(QObject* watched, QEvent* event)
{
    const bool isOption = std::find(Option1.begin(), Option1.end(), watched) != Option1.end();
    if (isOption && !IsChoiceAwaited()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            return key != Qt::Key_Tab && key != Qt::Key_Backtab;
        }
        default:
            break;
        }
    }
    return Screen::eventFilter(watched, event);
}

void formPractice::EvaluateNShowFeedback(QString& wordEntered)
{
    const QString word = bareWord();
    cmdRight->setEnabled(false);
    cmdLeft->setEnabled(true);
    cmdLeft->setCaption(cycle::Next);
    CheckAnswer(word, wordEntered);
    g.Answered = true;
    cmdRight->setVisible(true);
    cmdRight->setCaption(QStringLiteral("Show it again"));
    setRightFontSize(14);
    cmdRight->setEnabled(true);

    if (g.CurrentMode == PracticeMode) {
        ++g.NumWordsAttempted;
    } else if (g.CurrentMode == QuizMode) {
        ++g.NumQuestionsAnswered;
        if (g.NumQuestionsAnswered == g.NumWordsAttempted) {
            g.NumQuestionsAnswered = 0;
            g.ReturningToDrill = false;
            fillResultsPage(false);
            if (g.platform.messages->askYesNo(QStringLiteral("Congratulations"),
                                              QStringLiteral("your've finished the quiz!  Do you want to see how you did?")))
                g.SwitchForm(ScreenId::Practice, ScreenId::Results);
            else
                ResetScores();  // a new quiz of the same length
        }
    }

    txtEnter->setEnabled(false);
    showScores();
    for (QWidget* w : std::initializer_list<QWidget*>{lblNumCorrect, lblNumIncorrect, lblCorrect, lblIncorrect, cmdHow})
        w->setVisible(true);
}

// The demonstration spells whatever is typed, in lower case.
void formPractice::PlayTypedWord()
{
    if (txtEnter->Text().isEmpty())
        return;
    CurrentWord = QLatin1Char('_') + txtEnter->Text().toLower() + QLatin1Char('_');
    video.PlayWord(CurrentWord);
}

void formPractice::txtEnter_KeyPress(int& KeyAscii)
{
    if (g.CurrentLevel == AlphabetLevel) {
        KeyAscii = ProcessAlphabetKeyPress(KeyAscii);
        return;
    }
    if (KeyAscii == EnterKey) {
        cmdLeft_Click();  // also when cmdLeft is disabled
        return;
    }
    const bool letter = KeyAscii > 0 && g.AlphabetLetters.contains(QChar(KeyAscii).toLower());
    if (letter || KeyAscii == BackspaceKey) {
        cmdLeft->setEnabled(true);
        if (IsDemonstration())
            cmdRight->setEnabled(true);
        return;
    }
    KeyAscii = 0;
    FlashNBeep(*txtEnter);
}

int formPractice::ProcessAlphabetKeyPress(int& KeyAscii)
{
    const bool empty = txtEnter->Text().isEmpty();
    if (KeyAscii == EnterKey && !empty) {
        cmdLeft_Click();
        return EnterKey;
    }
    if (empty) {
        const bool letter = KeyAscii > 0 && g.AlphabetLetters.contains(QChar(KeyAscii).toLower());
        if (letter || KeyAscii == BackspaceKey) {
            cmdLeft->setEnabled(true);
            return KeyAscii;
        }
    } else if (KeyAscii == BackspaceKey) {
        return BackspaceKey;
    }
    FlashNBeep(*txtEnter);
    return 0;
}

} // namespace qs
