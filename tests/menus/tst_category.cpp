// The question count and category screen.
#include "screens/formCategory.h"
#include "support/TestProgram.h"
#include "support/WindowInput.h"
#include <QClipboard>
#include <QtTest>

using namespace qs;
using namespace qs::test;

namespace {

// Opens the count and category screen inside a started program and checks what clicks, keys and
// pastes leave on it and in the shared Global. Each test body builds its own Started, so counts
// and beeps begin afresh. Where categories matter, loadCategories() has to come before open(),
// which writes level and mode and then switches to the screen. The result is read from the
// screen's controls, from NumWordsAttempted and CurrentCategory, and from the beeper, which counts
// 300 beeps for a refused entry.
struct Started {
    TestProgram t;
    Started() { t.program().start(); }
    // Leaves whatever screen is current, so a test may call it again after Back or Home. Level and
    // mode are written before the switch because the layout follows them. References from an
    // earlier call are used again after a later one, so the tests rely on the screen object
    // staying the same between visits.
    formCategory& open(int level, int mode)
    {
        Global& g = t.g();
        g.CurrentLevel = static_cast<std::int16_t>(level);
        g.CurrentMode = static_cast<std::int16_t>(mode);
        g.SwitchForm(t.screens().idOf(t.program().host.current()), ScreenId::Category);
        return t.screen<formCategory>(ScreenId::Category);
    }
    // Names and count are set together, as the buttons cycle through the list by index. Indexes
    // start at 0: with A, B, C, D and mega list loaded, D is 3 and mega list is 4.
    void loadCategories(const QStringList& names)
    {
        Global& g = t.g();
        g.CategoryNames.assign(names.begin(), names.end());
        g.CategoryCount = static_cast<std::int32_t>(names.size());
    }
    QStringList captions(formCategory& c)
    {
        return {c.cmdCategory[0]->Caption(), c.cmdCategory[1]->Caption(), c.cmdCategory[2]->Caption()};
    }
};

} // namespace

class CategoryTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A quiz at level 1 or 2 shows the count controls with Go, a quiz at level 3 or 4 shows them
    // beside the categories, and practice at those levels shows the categories alone. The last
    // column is the count right after opening: 10 in a quiz, 0 in practice, where no count is
    // asked for.
    void threeLayouts_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("howManyLeft");  // -1: hidden
        QTest::addColumn<int>("optionLeft");
        QTest::addColumn<int>("boxLeft");
        QTest::addColumn<bool>("go");
        QTest::addColumn<int>("chooseLeft");
        QTest::addColumn<int>("categoryLeft");
        QTest::addColumn<int>("count");
        QTest::newRow("Alphabet Quiz") << 1 << 2 << "Alphabet Quiz" << 5000 << 6120 << 6470 << true << -1 << -1 << 10;
        QTest::newRow("Sprigling Quiz") << 2 << 2 << "Sprigling Quiz" << 5000 << 6120 << 6470 << true << -1 << -1 << 10;
        QTest::newRow("Intermediate Quiz") << 3 << 2 << "Intermediate Quiz" << 1800 << 2760 << 3110 << false << 7440 << 9000 << 10;
        QTest::newRow("Advanced Quiz") << 4 << 2 << "Advanced Quiz" << 1800 << 2760 << 3110 << false << 7440 << 9000 << 10;
        QTest::newRow("Intermediate Practice") << 3 << 1 << "Intermediate Practice" << -1 << -1 << -1 << false << 5000 << 6120 << 0;
        QTest::newRow("Advanced Practice") << 4 << 1 << "Advanced Practice" << -1 << -1 << -1 << false << 5000 << 6120 << 0;
    }
    void threeLayouts()
    {
        QFETCH(int, level);
        QFETCH(int, mode);
        QFETCH(QString, title);
        QFETCH(int, howManyLeft);
        QFETCH(int, optionLeft);
        QFETCH(int, boxLeft);
        QFETCH(bool, go);
        QFETCH(int, chooseLeft);
        QFETCH(int, categoryLeft);
        QFETCH(int, count);
        Started s;
        s.loadCategories({"A", "B", "C", "mega list"});
        auto& c = s.open(level, mode);
        QCOMPARE(c.lblTitle->Caption(), title);
        QCOMPARE(c.lblHowMany->Visible(), howManyLeft >= 0);
        if (howManyLeft >= 0)
            QCOMPARE(c.lblHowMany->Left(), howManyLeft);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(c.Option1[i]->Visible(), optionLeft >= 0);
            if (optionLeft >= 0)
                QCOMPARE(c.Option1[i]->Left(), optionLeft);
        }
        QCOMPARE(c.Option1[0]->Value(), true);
        QCOMPARE(c.Option1[0]->Caption(), QStringLiteral("10"));
        QCOMPARE(c.Option1[3]->Caption(), QString());
        QCOMPARE(c.txtHowMany->Visible(), boxLeft >= 0);
        QCOMPARE(c.txtHowMany->Text(), QStringLiteral("3"));
        if (boxLeft >= 0)
            QCOMPARE(c.txtHowMany->Left(), boxLeft);
        QCOMPARE(c.cmdGo->Visible(), go);
        QCOMPARE(c.cmdGo->Left(), 6120);
        QCOMPARE(c.lblChoose->Visible(), chooseLeft >= 0);
        if (chooseLeft >= 0)
            QCOMPARE(c.lblChoose->Left(), chooseLeft);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(c.cmdCategory[i]->Visible(), categoryLeft >= 0);
            if (categoryLeft >= 0)
                QCOMPARE(c.cmdCategory[i]->Left(), categoryLeft);
        }
        QCOMPARE(c.cmdMore->Visible(), categoryLeft >= 0);
        QCOMPARE(s.t.g().NumWordsAttempted, count);
    }

    // The place in the cycle outlives the visit. With five names the first visit shows 0, 1, 2,
    // More shows 3, 4 and then wraps to 0, and the next visit goes on from 1, not from the start.
    void categoriesCycleAcrossVisits()
    {
        Started s;
        s.loadCategories({"A", "B", "C", "D", "mega list"});
        auto& c = s.open(3, 2);
        QCOMPARE(s.captions(c), (QStringList{"A", "B", "C"}));
        c.cmdMore->click();
        QCOMPARE(s.captions(c), (QStringList{"D", "mega list", "A"}));
        QCOMPARE(c.ButtonCategory, (std::array<std::int32_t, 3>{3, 4, 0}));
        c.cmdBack->click();
        QCOMPARE(s.t.screens().idOf(s.t.program().host.current()), ScreenId::ChoosePracticeOrQuiz);
        s.open(3, 2);
        QCOMPARE(s.captions(c), (QStringList{"B", "C", "D"}));
    }

    // After More the buttons stand for 3, 4 and 0, so the second one must select category 4 and
    // not its own position 1. In practice there is no Go button, and the click on a category
    // starts the drill itself.
    void categoryButtonSetsTheCategoryAndStartsTheDrill()
    {
        Started s;
        s.loadCategories({"A", "B", "C", "D", "mega list"});
        auto& c = s.open(4, 1);
        c.cmdMore->click();
        c.cmdCategory[1]->click();
        QCOMPARE(s.t.g().CurrentCategory, 4);
        QCOMPARE(s.t.screens().idOf(s.t.program().host.current()), ScreenId::Practice);
    }

    // loadCategories() is not called here. With no names to wrap around, all three buttons must
    // keep an empty caption and index 0, and More must neither move past 0 nor fail on the empty
    // list.
    void noCategoriesLoadedGivesEmptyButtonsForCategoryZero()
    {
        Started s;
        auto& c = s.open(3, 2);
        QCOMPARE(s.captions(c), (QStringList{"", "", ""}));
        QCOMPARE(c.ButtonCategory, (std::array<std::int32_t, 3>{0, 0, 0}));
        c.cmdMore->click();
        QCOMPARE(c.ButtonCategory, (std::array<std::int32_t, 3>{0, 0, 0}));
    }

    void aChosenCountDoesNotOutliveTheVisit()
    {
        Started s;
        auto& c = s.open(1, 2);
        c.Option1[1]->setValue(true);
        QCOMPARE(s.t.g().NumWordsAttempted, 25);
        c.cmdHome->click();
        s.open(1, 2);
        QVERIFY(c.Option1[0]->Value() && !c.Option1[1]->Value());
        QCOMPARE(s.t.g().NumWordsAttempted, 10);
    }

    // The box is read at the moment its option is selected and not by Go. It held 3 then, so
    // typing 20 afterwards changes the text but the drill still starts with 3.
    void theBoxIsReadWhenItsOptionIsClicked()
    {
        Started s;
        auto& c = s.open(2, 2);
        c.Option1[3]->setValue(true);
        QCOMPARE(s.t.g().NumWordsAttempted, 3);
        c.txtHowMany->selectAll();
        c.txtHowMany->typeKey('2');
        c.txtHowMany->typeKey('0');
        QCOMPARE(c.txtHowMany->Text(), QStringLiteral("20"));
        c.cmdGo->click();
        QCOMPARE(s.t.g().NumWordsAttempted, 3);
        QCOMPARE(s.t.screens().idOf(s.t.program().host.current()), ScreenId::Practice);
    }

    // The filter looks at the length as well as the key: the eighth digit is refused though a
    // digit is otherwise allowed. A refused key leaves the text alone and beeps.
    void keyFilterTakesSevenDigits()
    {
        Started s;
        auto& c = s.open(1, 2);
        c.txtHowMany->clear();
        for (char k : QByteArray("1234567"))
            c.txtHowMany->typeKey(k);
        QCOMPARE(c.txtHowMany->Text(), QStringLiteral("1234567"));
        QCOMPARE(s.t.beeper->count, 0);
        c.txtHowMany->typeKey('8');
        QCOMPARE(c.txtHowMany->Text(), QStringLiteral("1234567"));
        QCOMPARE(s.t.beeper->count, 300);
        // The number 8 is the character code of Backspace, unlike the digit '8' typed before. It
        // must get through at full length, or a full box could not be corrected.
        c.txtHowMany->typeKey(8);  // Backspace still works
        QCOMPARE(c.txtHowMany->Text(), QStringLiteral("123456"));
        for (int key : {int('a'), int(' '), 13, int('-')}) {
            c.txtHowMany->typeKey(key);
            QCOMPARE(c.txtHowMany->Text(), QStringLiteral("123456"));
        }
        // Five refusals, the eighth digit and the four keys of the loop, make 1500 beeps;
        // Backspace added none.
        QCOMPARE(s.t.beeper->count, 5 * 300);
    }

    // The flash is over by the time typeKey() returns, so the exchanged colours have to be looked
    // for from inside the beeps.
    void refusedBoxFlashesWhileItBeeps()
    {
        Started s;
        auto& c = s.open(1, 2);
        const QColor back = c.txtHowMany->BackColor(), fore = c.txtHowMany->ForeColor();
        bool swapped = true;
        s.t.beeper->onBeep = [&] { swapped = swapped && c.txtHowMany->BackColor() == fore && c.txtHowMany->ForeColor() == back; };
        c.txtHowMany->typeKey('x');
        QVERIFY(swapped);
        QCOMPARE(c.txtHowMany->BackColor(), back);
        QCOMPARE(c.txtHowMany->ForeColor(), fore);
    }

    // An empty box, and text that reached the box by pasting, past the key filter.
    void unusableBoxFallsBackToTen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");  // -1: refused
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("letters") << "12a" << -1;
        QTest::newRow("blank") << " 5" << -1;
        QTest::newRow("sign") << "-1" << -1;
        // One more than the largest signed 32-bit value. It must be refused, not wrapped round to
        // a negative count.
        QTest::newRow("too large") << "2147483648" << -1;
        QTest::newRow("far too large") << "99999999999999999999" << -1;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        QTest::newRow("leading zeros") << "007" << 7;
        QTest::newRow("zero") << "0" << 0;
    }
    // setTextValue() puts the text in without any key, so the filter does not see it and the
    // option has to judge the whole text. A refusal beeps, moves the selection back to the first
    // option and sets 10; an accepted text leaves the fourth option selected, without a beep.
    void unusableBoxFallsBackToTen()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        Started s;
        auto& c = s.open(3, 2);
        c.txtHowMany->setTextValue(text);
        c.Option1[3]->setValue(true);
        if (count >= 0) {
            QCOMPARE(s.t.g().NumWordsAttempted, count);
            QVERIFY(c.Option1[3]->Value());
            QCOMPARE(s.t.beeper->count, 0);
        } else {
            QCOMPARE(s.t.g().NumWordsAttempted, 10);
            QVERIFY(c.Option1[0]->Value());
            QVERIFY(!c.Option1[3]->Value());
            QCOMPARE(s.t.beeper->count, 300);
        }
    }

    // A press anywhere in an option's rectangle selects it, also where no
    // mark or caption is drawn; the fourth option is pressed where the box
    // beside it leaves it uncovered.
    void anOptionTakesAPressAnywhereInItsRectangle_data()
    {
        // The first option is left out: it is selected from the start, so a press on it would
        // prove nothing.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("count");
        QTest::newRow("25, the far right") << 1 << "right" << 25;
        QTest::newRow("50, the bottom right corner") << 2 << "bottom right" << 50;
        QTest::newRow("50, the top left corner") << 2 << "top left" << 50;
        QTest::newRow("the fourth, beside its mark") << 3 << "before the box" << 3;
        QTest::newRow("the fourth, below its mark") << 3 << "bottom left" << 3;
    }
    void anOptionTakesAPressAnywhereInItsRectangle()
    {
        QFETCH(int, option);
        QFETCH(QString, where);
        QFETCH(int, count);
        Started s;
        auto& c = s.open(2, 2);
        QVERIFY(windowReady(&c));
        OptionButton* o = c.Option1[option];
        const int w = o->width(), h = o->height();
        // A horizontal position two pixels to the left of the box, counted from the option's own
        // left edge. With the option at 100 and the box at 130 it is 28. The subtraction holds as
        // long as both widgets have the same parent.
        const int beforeBox = c.txtHowMany->x() - o->x() - 2;
        const QMap<QString, QPoint> points = {{"right", {w - 2, h / 2}},
                                              {"bottom right", {w - 1, h - 1}},
                                              {"top left", {0, 0}},
                                              {"before the box", {beforeBox, 1}},
                                              {"bottom left", {1, h - 1}}};
        const QPoint at = points.value(where);
        // Makes sure that the option is the topmost child at this point. If the box covered it,
        // the press would land there and the failure would be hard to explain. childAt() expects
        // the screen's coordinates, hence the mapping.
        QCOMPARE(c.childAt(o->mapTo(&c, at)), o);
        clickThroughWindow(o, at);
        QVERIFY(o->Value());
        QVERIFY(!c.Option1[0]->Value());
        QCOMPARE(s.t.g().NumWordsAttempted, count);
    }

    // Keys that type no printable character reach the box's filter too:
    // Escape and the control characters are refused like any other key but
    // a digit or Backspace; the keys that only move or delete edit the box.
    void controlKeysGoThroughTheFilter_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("refused");
        const int ctrl = Qt::ControlModifier;
        QTest::newRow("a digit") << int(Qt::Key_5) << 0 << "35" << false;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0 << "" << false;
        QTest::newRow("a letter") << int(Qt::Key_A) << 0 << "3" << true;
        QTest::newRow("escape") << int(Qt::Key_Escape) << 0 << "3" << true;
        QTest::newRow("ctrl+a") << int(Qt::Key_A) << ctrl << "3" << true;
        // The clipboard holds 12 and the cursor stands behind the 3, so a paste that slipped
        // through would show as 312.
        QTest::newRow("ctrl+v") << int(Qt::Key_V) << ctrl << "3" << true;
        QTest::newRow("ctrl+z") << int(Qt::Key_Z) << ctrl << "3" << true;
        QTest::newRow("ctrl+backspace") << int(Qt::Key_Backspace) << ctrl << "3" << true;
        QTest::newRow("left") << int(Qt::Key_Left) << 0 << "3" << false;
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << "3" << false;
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "3" << false;
    }
    void controlKeysGoThroughTheFilter()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, after);
        QFETCH(bool, refused);
        Started s;
        auto& c = s.open(1, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("12"));
        c.txtHowMany->end(false);
        QTest::keyClick(c.txtHowMany, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(c.txtHowMany->Text(), after);
        QCOMPARE(s.t.beeper->count, refused ? 300 : 0);
    }

    // The count box is not held to its filter for pasted text: a paste with
    // Shift+Insert lands in the box, and the fourth option then finds no
    // count in it and falls back to ten.
    void pastedTextCountsAsAnEmptyBox()
    {
        Started s;
        auto& c = s.open(1, 2);
        QGuiApplication::clipboard()->setText(QStringLiteral("abc 12"));
        c.txtHowMany->selectAll();
        QTest::keyClick(c.txtHowMany, Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(c.txtHowMany->Text(), QStringLiteral("abc 12"));
        QCOMPARE(s.t.beeper->count, 0);
        c.Option1[3]->setValue(true);
        QCOMPARE(s.t.beeper->count, 300);
        QVERIFY(c.Option1[0]->Value());
        QCOMPARE(s.t.g().NumWordsAttempted, 10);
    }

    // The topic follows both level and mode, so the second visit must not keep the first one's
    // topic. back() is the latest call recorded.
    void helpOpensTheTopicOfLevelAndMode()
    {
        Started s;
        s.open(3, 2).cmdHelp->click();
        QCOMPARE(s.t.help->calls.back().data, QByteArray("IntermediateQuiz.htm"));
        s.open(4, 1).cmdHelp->click();
        QCOMPARE(s.t.help->calls.back().data, QByteArray("AdvancedPractice.htm"));
    }
};

QTEST_MAIN(CategoryTest)
#include "tst_category.moc"
