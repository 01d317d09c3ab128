// The road of one quiz, walked on the real program on a real X server: the
// system's media device over the built animation.avi, real message boxes,
// the shipped word lists. Every step is a mouse click or a key press on the
// widget a learner would use. Run under xvfb-run (see tests/CMakeLists.txt).
#include "core/Global.h"
#include "drill/formPractice.h"
#include "platform/Platform.h"
#include "platform/media/VideoWidget.h"
#include "screens/Program.h"
#include "screens/formCategory.h"
#include "screens/formChoosePracticeOrQuiz.h"
#include "screens/formHome.h"
#include "screens/formResults.h"
#include "support/Doubles.h"
#include "support/ImageDifference.h"
#include "toolkit/Fonts.h"
#include "toolkit/Resources.h"
#include "video/ClipTable.h"
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QAbstractButton>
#include <QScreen>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QTimer>
#include <QtTest>
#include <cstdlib>
#include <memory>

using namespace qs;
using qs::test::meanDifference;

namespace {

// The part of the X screen where the widget stands, as the server shows it.
QImage onScreen(const QWidget& w)
{
    const QPoint at = w.mapToGlobal(QPoint(0, 0));
    return QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), w.width(), w.height()).toImage();
}

// The window as the X server shows it, saved only when QUELLSPAN_SCREENSHOTS
// names a folder (docs/screenshots holds the ones kept), so a test run
// leaves the tree alone.
bool saveScreenshot(const QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("QUELLSPAN_SCREENSHOTS");
    if (folder.isEmpty())
        return true;
    QDir().mkpath(folder);
    const QImage shot = onScreen(window);
    return !shot.isNull() && shot.save(folder + QLatin1Char('/') + name);
}

// Lets the X server draw what the program asked for.
void letScreenSettle()
{
    QApplication::processEvents();
    QApplication::sync();
    QTest::qWait(150);
}

} // namespace

class EndToEndQuizTest final : public QObject {
    Q_OBJECT

    // The same distance from frame to frame of one handshape, after the
    // lossy coding, is far below the distance between two handshapes.
    static constexpr double SameHandshape = 1.0;
    static constexpr double OtherHandshape = 3.0;

    std::unique_ptr<Program> program;
    test::ObservedProcessEnd* processEnd = nullptr;

    template <class T>
    T& screen(ScreenId id) { return program->screens.get<T>(id); }
    ScreenId shown() { return program->screens.idOf(program->host.current()); }

    // A click at the middle of a button, as the learner gives it; false
    // when the learner could not click it.
    [[nodiscard]] static bool click(QAbstractButton* button)
    {
        if (!clickable(button))
            return false;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
        return true;
    }
    // An option button takes a click on its selection mark.
    [[nodiscard]] static bool clickOption(QRadioButton* option)
    {
        if (!clickable(option))
            return false;
        QStyleOptionButton style;
        style.initFrom(option);
        style.text = option->text();
        const QRect mark = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
        QTest::mouseClick(option, Qt::LeftButton, {}, mark.center());
        return true;
    }
    static bool clickable(const QAbstractButton* button)
    {
        const bool can = button->isVisible() && button->isEnabled();
        if (!can)
            qWarning("\"%s\" is hidden or disabled", qPrintable(button->text()));
        return can;
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QGuiApplication::platformName() != QStringLiteral("xcb"))
            QSKIP("needs an X server: run it under xvfb-run (not installed when this was configured)");
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        fonts::installSubstitutes();
        const QString folder = QStringLiteral(QUELLSPAN_PROGRAM_DIR);
        resources::setFolder(folder + QStringLiteral("/resources"));
        for (const char* file : {"animation.avi", "Quellspan.chm", "VocabularyLists.txt", "Vocab/3letterwords.txt"})
            QVERIFY2(QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(file)), file);

        // The system's own services, except that the end of the program is
        // only observed, so that the run goes on.
        Platform p = Platform::real();
        auto end = std::make_unique<test::ObservedProcessEnd>();
        processEnd = end.get();
        p.processEnd = std::move(end);
        program = std::make_unique<Program>(std::move(p), folder);
        program->start();
        QVERIFY(QTest::qWaitForWindowExposed(&program->host));
    }

    void cleanupTestCase() { program.reset(); }

    void intermediateQuizOfThreeTypedQuestions()
    {
        Global& g = program->global;
        QCOMPARE(shown(), ScreenId::Home);
        QCOMPARE(program->host.windowTitle(), QStringLiteral("Quellspan by Tolvane"));
        QVERIFY(g.VideoIsOpen);
        QCOMPARE(processEnd->ends, 0);
        letScreenSettle();
        QVERIFY(saveScreenshot(program->host, QStringLiteral("e2e_home.png")));

        // The rest handshape as the device shows it at frame 11761, the
        // first frame of the clip from rest to "a" (start-up played on to 11762).
        auto& drill = screen<formPractice>(ScreenId::Practice);
        auto* video = drill.findChild<VideoWidget*>(QStringLiteral("animation"));
        QVERIFY(video);
        QCOMPARE(video->size(), QSize(640, 480));
        const std::int32_t restFrame = g.StartTimes[RestHandshape][0];
        QCOMPARE(restFrame, 11761);
        QCOMPARE(program->platform.media->sendString(QByteArray("seek animation to ") + QByteArray::number(restFrame)),
                 0u);
        const QImage rest = video->currentImage();
        QVERIFY(!rest.isNull());

        // Home screen, level, mode.
        QVERIFY(click(screen<formHome>(ScreenId::Home).cmdIntermediate));
        QCOMPARE(shown(), ScreenId::ChoosePracticeOrQuiz);
        auto& menu = screen<formChoosePracticeOrQuiz>(ScreenId::ChoosePracticeOrQuiz);
        QCOMPARE(menu.Command1[2]->Caption(), QStringLiteral("Quiz"));
        QVERIFY(click(menu.Command1[2]));
        QCOMPARE(shown(), ScreenId::Category);

        // Three questions, typed into the box beside the fourth option.
        auto& category = screen<formCategory>(ScreenId::Category);
        QCOMPARE(category.lblTitle->Caption(), QStringLiteral("Intermediate Quiz"));
        QCOMPARE(category.txtHowMany->Text(), QStringLiteral("3"));
        QTest::mouseClick(category.txtHowMany, Qt::LeftButton, {}, category.txtHowMany->rect().center());
        QTest::keyClick(category.txtHowMany, Qt::Key_End);
        QTest::keyClick(category.txtHowMany, Qt::Key_Backspace);
        QCOMPARE(category.txtHowMany->Text(), QString());
        QTest::keyClick(category.txtHowMany, Qt::Key_X);  // refused with a flash
        QTest::keyClick(category.txtHowMany, Qt::Key_3);
        QCOMPARE(category.txtHowMany->Text(), QStringLiteral("3"));
        QVERIFY(clickOption(category.Option1[3]));
        QVERIFY(category.Option1[3]->Value());
        QCOMPARE(g.NumWordsAttempted, 3);

        const QString chosen = category.cmdCategory[0]->Caption();
        QVERIFY(click(category.cmdCategory[0]));
        QCOMPARE(shown(), ScreenId::Practice);
        QCOMPARE(g.CategoryNames.at(g.CurrentCategory), chosen);
        QCOMPARE(drill.lblTitle->Caption(), QStringLiteral("Intermediate Quiz"));
        QVERIFY(video->isVisible());
        const std::vector<QString>& words = g.CategoryWords.at(g.CurrentCategory);

        // The Yes of the box that ends the quiz, clicked as the learner would.
        QString boxTitle, boxText;
        QTimer answerYes;
        answerYes.setInterval(50);
        connect(&answerYes, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            answerYes.stop();
            boxTitle = box->windowTitle();
            boxText = box->text();
            if (QAbstractButton* yes = box->button(QMessageBox::Yes))
                QTest::mouseClick(yes, Qt::LeftButton, {}, yes->rect().center());
            else
                box->reject();
        });

        // While a word plays, how far the hand gets from rest.
        double farthestFromRest = 0;
        QTimer sampler;
        sampler.setInterval(40);
        connect(&sampler, &QTimer::timeout, this,
                [&] { farthestFromRest = std::max(farthestFromRest, meanDifference(video->currentImage(), rest)); });

        QStringList missed, answers;
        for (int question = 1; question <= 3; ++question) {
            QCOMPARE(drill.cmdLeft->Caption(), question == 1 ? QStringLiteral("Play") : QStringLiteral("Next"));
            const std::int64_t before = video->framesShown();
            farthestFromRest = 0;
            sampler.start();
            QVERIFY(click(drill.cmdLeft));
            sampler.stop();
            const QString word = drill.CurrentWord.mid(1, drill.CurrentWord.size() - 2);
            QVERIFY2(std::find(words.begin(), words.end(), word) != words.end(), qPrintable(word));
            QCOMPARE(drill.cmdLeft->Caption(), QStringLiteral("Repeat"));

            // The word was spelled on the window and ended on the rest hand.
            QVERIFY2(video->framesShown() - before > word.size(), qPrintable(QString::number(video->framesShown() - before)));
            const double fromRest = meanDifference(video->currentImage(), rest);
            QVERIFY2(fromRest < SameHandshape, qPrintable(QStringLiteral("%1: %2").arg(word).arg(fromRest)));
            QVERIFY2(farthestFromRest > OtherHandshape, qPrintable(QStringLiteral("%1: %2").arg(word).arg(farthestFromRest)));
            letScreenSettle();
            const double drawn = meanDifference(onScreen(*video), video->currentImage());
            QVERIFY2(drawn < SameHandshape, qPrintable(QString::number(drawn)));
            qInfo("%s: %lld frames shown, last one %.2f from rest, %.2f at the farthest, %.2f off on screen",
                  qPrintable(word), static_cast<long long>(video->framesShown() - before), fromRest, farthestFromRest, drawn);
            if (question == 1)
                QVERIFY(saveScreenshot(program->host, QStringLiteral("e2e_drill.png")));

            // Right, wrong, right.
            const bool right = question != 2;
            OptionButton* pick = nullptr;
            for (OptionButton* o : drill.Option1)
                if (!pick && o->isVisible() && !o->Caption().isEmpty() && (o->Caption() == word) == right)
                    pick = o;
            QVERIFY(pick);
            if (!right) {
                missed << word;
                answers << pick->Caption();
            }
            if (question == 3)
                answerYes.start();
            QVERIFY(clickOption(pick));
            answerYes.stop();
            QVERIFY(pick->Value());
            QVERIFY(g.Answered);
            if (question < 3)
                QCOMPARE(drill.lblFeedback->Caption(),
                         right ? QStringLiteral("Correct   :-)") : QStringLiteral("Sorry -- it's ") + word);
        }

        QCOMPARE(boxTitle, QStringLiteral("Congratulations"));
        QCOMPARE(boxText, QStringLiteral("your've finished the quiz!  Do you want to see how you did?"));
        QCOMPARE(shown(), ScreenId::Results);
        auto& results = screen<formResults>(ScreenId::Results);
        QCOMPARE(results.lblNumWordsAttempted->Caption(), QStringLiteral("3 words"));
        QCOMPARE(results.lblNumCorrect->Caption(), QStringLiteral("2 words"));
        QCOMPARE(results.lblNumIncorrect->Caption(), QStringLiteral("1 words"));
        QCOMPARE(results.listMissed->ListCount(), 1);
        QCOMPARE(results.listMissed->List(0), missed[0]);
        QCOMPARE(results.listYourAnswers->List(0), answers[0]);
        QVERIFY(results.isVisible());
        QCOMPARE(program->host.windowTitle(), QStringLiteral("Quellspan by Tolvane"));
        QVERIFY(!drill.isVisible());
        QVERIFY(!results.cmdBack->isVisible());
        letScreenSettle();
        QVERIFY(saveScreenshot(program->host, QStringLiteral("e2e_results.png")));
        QCOMPARE(processEnd->ends, 0);
    }
};

QTEST_MAIN(EndToEndQuizTest)
#include "e2e_quiz.moc"
