// The drill's answer box under real key, mouse and drop events: every key
// that types a character goes through its filter, text comes in only that
// way, and a refusal shows on the screen long enough to be seen.
#include "DrillFixture.h"
#include "support/WindowInput.h"
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>

using namespace qs;
using namespace qs::test;

namespace {

const QStringList categoryWords = {"apple", "grape", "horse", "stone", "table", "cable", "house"};

// A typed answer awaited at a level, the box holding the text given, typed
// key by key.
struct Awaiting : Drill {
    Awaiting(int level, const QString& typed = {})
    {
        setCategory(categoryWords);
        open(level, 1);
        play();
        QTest::keyClicks(box(), typed);
        t.beeper->count = 0;
    }
    TextBox* box() { return p().txtEnter; }
};

// What a paste, a context menu's paste or a drop puts before the learner.
const QString pasted = QStringLiteral("abc 12");

void pasteWithKeys(TextBox* box, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(box, key, modifiers);
}

void pasteFromTheContextMenu(TextBox* box)
{
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), box->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(box, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->text().startsWith(QLatin1String("&Paste")))
            paste = a;
    QVERIFY(paste);
    QVERIFY(paste->isEnabled());
    paste->trigger();
    menu->close();
}

void drop(TextBox* box)
{
    QMimeData data;
    data.setText(pasted);
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(box, &enter);
    QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(box, &dropped);
}

} // namespace

class AnswerBoxTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Escape and what Ctrl makes of a key reach the filter, which lets
    // through only letters, Backspace and Enter: they are refused with
    // FlashNBeep at both typed levels. Keys that type no character at all
    // only move or delete.
    void keysGoThroughTheFilter_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("refused");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("Advanced, a letter") << 4 << "ab" << int(Qt::Key_C) << 0 << "abc" << false;
        QTest::newRow("Advanced, backspace") << 4 << "ab" << int(Qt::Key_Backspace) << 0 << "a" << false;
        QTest::newRow("Advanced, a digit") << 4 << "ab" << int(Qt::Key_7) << 0 << "ab" << true;
        QTest::newRow("Advanced, escape") << 4 << "ab" << int(Qt::Key_Escape) << 0 << "ab" << true;
        QTest::newRow("Advanced, ctrl+a") << 4 << "ab" << int(Qt::Key_A) << ctrl << "ab" << true;
        QTest::newRow("Advanced, ctrl+c") << 4 << "ab" << int(Qt::Key_C) << ctrl << "ab" << true;
        // Ctrl+H types the character of Backspace, which passes.
        QTest::newRow("Advanced, ctrl+h") << 4 << "ab" << int(Qt::Key_H) << ctrl << "a" << false;
        QTest::newRow("Advanced, ctrl+backspace") << 4 << "ab" << int(Qt::Key_Backspace) << ctrl << "ab" << true;
        QTest::newRow("Advanced, ctrl+enter") << 4 << "ab" << int(Qt::Key_Return) << ctrl << "ab" << true;
        QTest::newRow("Advanced, ctrl+[") << 4 << "ab" << int(Qt::Key_BracketLeft) << ctrl << "ab" << true;
        QTest::newRow("Advanced, left") << 4 << "ab" << int(Qt::Key_Left) << 0 << "ab" << false;
        QTest::newRow("Advanced, home then delete") << 4 << "ab" << int(Qt::Key_Delete) << 0 << "b" << false;
        QTest::newRow("Alphabet, escape in an empty box") << 1 << "" << int(Qt::Key_Escape) << 0 << "" << true;
        QTest::newRow("Alphabet, escape after a letter") << 1 << "m" << int(Qt::Key_Escape) << 0 << "m" << true;
        QTest::newRow("Alphabet, ctrl+z") << 1 << "m" << int(Qt::Key_Z) << ctrl << "m" << true;
        QTest::newRow("Alphabet, a letter") << 1 << "" << int(Qt::Key_M) << 0 << "m" << false;
        QTest::newRow("Alphabet, backspace") << 1 << "m" << int(Qt::Key_Backspace) << 0 << "" << false;
    }
    void keysGoThroughTheFilter()
    {
        QFETCH(int, level);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        QFETCH(bool, refused);
        Awaiting d(level, typed);
        if (key == Qt::Key_Delete)
            QTest::keyClick(d.box(), Qt::Key_Home);
        QCOMPARE(d.t.beeper->count, 0);
        QTest::keyClick(d.box(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(d.box()->Text(), after);
        QCOMPARE(d.t.beeper->count, refused ? 300 : 0);
        QVERIFY(!d.g().Answered);
    }

    // The answer box takes text only through its key filter: a paste by
    // either paste key, by the context menu, or a drop is refused with
    // FlashNBeep, and nothing reaches the box or the missed words.
    void textComesOnlyByTyping_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("way");
        for (int level : {1, 4}) {
            const QString name = level == 1 ? QStringLiteral("Alphabet, ") : QStringLiteral("Advanced, ");
            for (const char* way : {"ctrl+v", "shift+insert", "context menu", "drop"})
                QTest::newRow(qPrintable(name + QLatin1String(way))) << level << QString::fromLatin1(way);
        }
    }
    void textComesOnlyByTyping()
    {
        QFETCH(int, level);
        QFETCH(QString, way);
        Awaiting d(level);
        QGuiApplication::clipboard()->setText(pasted);
        TextBox* box = d.box();
        if (way == QLatin1String("ctrl+v"))
            pasteWithKeys(box, Qt::Key_V, Qt::ControlModifier);
        else if (way == QLatin1String("shift+insert"))
            pasteWithKeys(box, Qt::Key_Insert, Qt::ShiftModifier);
        else if (way == QLatin1String("context menu"))
            pasteFromTheContextMenu(box);
        else
            drop(box);
        QCOMPARE(box->Text(), QString());
        QCOMPARE(d.t.beeper->count, 300);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(d.g().NumIncorrect, level == 1 ? 0 : 1);
        if (level == 4)
            QCOMPARE(d.g().MissedAnswers[1], QString());  // an empty answer, not the pasted text
    }

    // The refused box shows its swapped colours on the screen for at least
    // 150 ms in all, while the thread takes no input; then its own colours.
    void theFlashShowsOnTheScreen()
    {
        Awaiting d(4, QStringLiteral("ab"));
        TextBox* box = d.box();
        QVERIFY(windowReady(box));
        const QPoint inside(box->width() - 6, box->height() / 2);  // the box's ground, past its text
        const QRgb back = box->BackColor().rgb();
        const QRgb fore = box->ForeColor().rgb();
        QCOMPARE(shownOnScreen(box).pixel(inside), back);

        int swappedMs = 0;
        std::vector<QRgb> shown;
        d.t.sleeper->onSleep = [&](int ms) {
            shown.push_back(shownOnScreen(box).pixel(inside));
            if (shown.back() == fore)
                swappedMs += ms;
            QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, QStringLiteral("z")));
        };
        QTest::keyClick(box, Qt::Key_1);
        d.t.sleeper->onSleep = nullptr;
        QCOMPARE(d.t.beeper->count, 300);
        QVERIFY(!shown.empty());
        QVERIFY2(swappedMs >= 150, qPrintable(QString::number(swappedMs)));
        QCOMPARE(shownOnScreen(box).pixel(inside), back);
        QCOMPARE(box->Text(), QStringLiteral("ab"));  // the key sent during the flash waits
        QCoreApplication::processEvents();
        QCOMPARE(box->Text(), QStringLiteral("abz"));
    }
};

QTEST_MAIN(AnswerBoxTest)
#include "tst_answerbox.moc"
