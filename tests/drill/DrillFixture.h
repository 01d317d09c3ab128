#pragma once
// A started program whose drill screen runs on a word store the test gives:
// the recording media device, scripted message boxes, a seeded generator.
#include "core/Global.h"
#include "drill/formPractice.h"
#include "support/TestProgram.h"
#include <QtTest>

namespace qs::test {

class Drill {
public:
    Drill()
    {
        t.program().start();
        g().Rnd.seed(20240501);
    }

    Global& g() { return t.g(); }
    formPractice& p() { return t.screen<formPractice>(ScreenId::Practice); }

    // The three-letter words of the Sprigling level.
    void setFirstWords(const QStringList& words)
    {
        g().FirstWords.assign(words.begin(), words.end());
        g().FirstWords.emplace_back();
        g().FirstWordCount = static_cast<std::int32_t>(words.size());
    }

    // One category holding the words, then the mega list of its non-empty ones.
    void setCategory(const QStringList& words)
    {
        Global& s = g();
        s.CategoryNames = {QStringLiteral("animals"), QStringLiteral("mega list"), QString()};
        s.CategoryCount = 2;
        s.CategoryWords = {std::vector<QString>(words.begin(), words.end()), {QString()}, {QString()}};
        s.CategoryWords[0].emplace_back();
        s.MegaListWords.clear();
        for (const QString& w : words)
            if (!w.isEmpty())
                s.MegaListWords.push_back(w);
        const auto mega = static_cast<std::int32_t>(s.MegaListWords.size());
        s.MegaListWords.emplace_back();
        s.CategoryWordCounts = {static_cast<std::int32_t>(words.size()), mega, 0};
        s.CurrentCategory = 0;
    }

    // Opens a new drill as the menus do: level, mode, quiz length, then the
    // switch to the drill screen from the home screen. The count of answers
    // is left to the drill screen's own buttons.
    void open(int level, int mode, int quizLength = 0)
    {
        g().CurrentLevel = static_cast<std::int16_t>(level);
        g().CurrentMode = static_cast<std::int16_t>(mode);
        g().NumWordsAttempted = quizLength;
        g().ReturningToDrill = false;
        g().SwitchForm(ScreenId::Home, ScreenId::Practice);
    }

    // The word being asked, without its underscores.
    QString bare()
    {
        const QString& w = p().CurrentWord;
        return w.mid(1, w.size() - 2);
    }

    // Clicks like the learner: through the mouse events.
    static void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2)); }

    void play() { p().cmdLeft->click(); }

    int optionOf(const QString& caption)
    {
        for (int i = 0; i < 4; ++i)
            if (p().Option1[static_cast<std::size_t>(i)]->Caption() == caption)
                return i;
        return -1;
    }
    // The index of an option that is not the answer.
    int wrongOption()
    {
        for (int i = 0; i < 4; ++i) {
            const OptionButton* o = p().Option1[static_cast<std::size_t>(i)];
            if (o->Visible() && o->Caption() != bare())
                return i;
        }
        return -1;
    }
    void choose(int index) { click(p().Option1[static_cast<std::size_t>(index)]); }

    // Types into the answer box, key by key, through its key filter.
    void type(const QString& text)
    {
        for (QChar c : text)
            p().txtEnter->typeKey(c.unicode());
    }
    void answerTyped(const QString& text)
    {
        type(text);
        p().cmdLeft->click();
    }
    // A wrong typed answer the box takes: one letter at level 1.
    QString wrongTyped()
    {
        if (g().CurrentLevel != 1)
            return QStringLiteral("zz");
        return bare() == QStringLiteral("q") ? QStringLiteral("x") : QStringLiteral("q");
    }
    // Plays a new word and answers it right or wrong, in either style.
    void askAndAnswer(bool right)
    {
        play();
        if (p().IsMultipleChoice()) {
            choose(right ? optionOf(bare()) : wrongOption());
        } else {
            answerTyped(right ? bare() : wrongTyped());
        }
    }

    // The play commands sent since the mark.
    QByteArrayList playsSince(qsizetype mark) const
    {
        QByteArrayList plays;
        for (qsizetype i = mark; i < t.media->commands.size(); ++i)
            if (t.media->commands[i].startsWith("play animation"))
                plays << t.media->commands[i];
        return plays;
    }

    TestProgram t;
};

} // namespace qs::test
