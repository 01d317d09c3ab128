// The drill screen's word choice, options and judging, over the widget-free
// rules of WordChoice and Scoring.
#include "core/Global.h"
#include "core/NumberText.h"
#include "drill/Scoring.h"
#include "drill/WordChoice.h"
#include "drill/formPractice.h"

namespace qs {

std::int32_t formPractice::Randomize(std::int32_t Low, std::int32_t High)
{
    return qs::Randomize([this] { return g.Rnd.next(); }, Low, High);
}

// The caller makes sure the source has a word (an empty source is told to
// the learner before a word is asked); should it have none, the word is
// empty and plays nothing.
QString formPractice::ChooseRandomWord()
{
    return qs::ChooseRandomWord(WordSource::ofLevel(g), [this] { return g.Rnd.next(); }).value_or(QString());
}

QString formPractice::bareWord() const
{
    return CurrentWord.size() < 2 ? QString() : CurrentWord.mid(1, CurrentWord.size() - 2);
}

void formPractice::FillChoices()
{
    const Choices c = qs::FillChoices(WordSource::ofLevel(g), bareWord(), [this] { return g.Rnd.next(); });
    for (std::size_t i = 0; i < Option1.size(); ++i) {
        Option1[i]->setCaption(c.captions[i]);
        Option1[i]->setVisible(static_cast<int>(i) < c.shown);
    }
}

void formPractice::CheckAnswer(const QString& word, const QString& answer)
{
    if (answer != word) {
        RecordMissedWord();
        lblFeedback->setCaption(QStringLiteral("Sorry -- it's ") + word);
    } else {
        lblFeedback->setCaption(QStringLiteral("Correct   :-)"));
        // Right-aligned from the first right answer on, for every text after it.
        lblFeedback->setAlignment(Qt::AlignRight | Qt::AlignTop);
        ++g.NumCorrect;
    }
    showScores();
    AddToSpeedTotals(g, word.size());
}

void formPractice::RecordMissedWord()
{
    RecordMiss(g, bareWord(), GivenAnswer);
}

void formPractice::showScores()
{
    lblNumCorrect->setCaption(WholeNumberText(g.NumCorrect));
    lblNumIncorrect->setCaption(WholeNumberText(g.NumIncorrect));
}

} // namespace qs
