// The command buttons of every screen as they are drawn: a flat face in the
// button's own colour, a raised 3D edge that sinks while the button is held
// down, a focus mark, an engraved grey caption while disabled.
#include "drill/formPractice.h"
#include "screens/formCategory.h"
#include "screens/formHome.h"
#include "screens/formResults.h"
#include "support/TestProgram.h"
#include "toolkit/Colors.h"
#include <QtTest>

using namespace qs;
using namespace qs::test;

namespace {

struct Face {
    const char* name;
    CommandButton* button;
    QColor colour;
};

// The program started, every screen with buttons created, the home screen shown.
struct Screens {
    TestProgram t;
    Screens()
    {
        t.program().start();
        Global& g = t.g();
        g.CurrentLevel = 3;
        g.CurrentMode = 2;
        g.SwitchForm(ScreenId::Home, ScreenId::Category);
        g.SwitchForm(ScreenId::Category, ScreenId::Results);
        g.SwitchForm(ScreenId::Results, ScreenId::Home);
    }
    std::vector<Face> faces()
    {
        auto& home = t.screen<formHome>(ScreenId::Home);
        auto& category = t.screen<formCategory>(ScreenId::Category);
        auto& results = t.screen<formResults>(ScreenId::Results);
        auto& drill = t.screen<formPractice>(ScreenId::Practice);
        return {
            {"Alphabet", home.cmdAlphabet, colors::paleYellow()},
            {"Sprigling", home.cmdSprigling, colors::lightGreen()},
            {"Intermediate", home.cmdIntermediate, colors::lightRed()},
            {"Advanced", home.cmdAdvanced, colors::lightBlue()},
            {"home's Help", home.cmdHelp, colors::screenBlue()},
            {"More...", category.cmdMore, colors::lightBlue()},
            {"Go!", category.cmdGo, colors::lightGreen()},
            {"first category", category.cmdCategory[0], colors::lightRed()},
            {"category screen's Back", category.cmdBack, colors::screenBlue()},
            {"Print Results", results.cmdPrint, colors::screenBlue()},
            {"Play", drill.cmdLeft, QColor(184, 222, 112)},
            {"Repeat", drill.cmdRight, colors::paleYellow()},
            {"Exit Program", drill.cmdQuit, colors::screenBlue()},
        };
    }
};

QImage faceOf(QWidget* w)
{
    return w->grab().toImage();
}

int pixelsWhere(const QImage& image, const std::function<bool(QRgb)>& test)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += test(image.pixel(x, y));
    return n;
}

int pixelsOf(const QImage& image, const QColor& colour)
{
    return pixelsWhere(image, [rgb = colour.rgb()](QRgb p) { return p == rgb; });
}

} // namespace

class ButtonFacesTest final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The centre of a captionless face, and beside the caption of a
    // captioned one, show the button's colour exactly.
    void everyFaceShowsItsColour()
    {
        Screens s;
        for (const Face& f : s.faces()) {
            const QString caption = f.button->Caption();
            f.button->setCaption(QString());
            const QImage bare = faceOf(f.button);
            f.button->setCaption(caption);
            QVERIFY2(bare.pixelColor(bare.width() / 2, bare.height() / 2) == f.colour, f.name);
            const QImage captioned = faceOf(f.button);
            QVERIFY2(captioned.pixelColor(6, captioned.height() / 2) == f.colour, f.name);
        }
    }

    // Outer edge light at the top left and shadow at the bottom right; held
    // down, the other way round; let go, raised again.
    void theEdgeIsRaisedAndSinksWhilePressed()
    {
        Screens s;
        CommandButton* help = s.t.screen<formHome>(ScreenId::Home).cmdHelp;
        const QPalette& pal = help->palette();
        const QPoint centre = help->rect().center();
        auto corners = [help] {
            const QImage face = faceOf(help);
            return std::pair{face.pixel(0, 0), face.pixel(face.width() - 1, face.height() - 1)};
        };
        const QRgb light = pal.color(QPalette::Light).rgb();
        const QRgb shadow = pal.color(QPalette::Shadow).rgb();
        QCOMPARE(corners(), std::pair(light, shadow));
        QTest::mousePress(help, Qt::LeftButton, {}, centre);
        QVERIFY(help->isDown());
        QCOMPARE(corners(), std::pair(shadow, light));
        QTest::mouseRelease(help, Qt::LeftButton, {}, centre);
        QCOMPARE(corners(), std::pair(light, shadow));
        QCOMPARE(s.t.help->calls.size(), std::size_t{1});  // the press was a click
    }

    // A dotted frame just inside the edge while the button has the focus.
    void theFocusedButtonShowsAMark()
    {
        Screens s;
        auto& home = s.t.screen<formHome>(ScreenId::Home);
        QWidget* window = home.window();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        CommandButton* b = home.cmdAdvanced;
        const QColor ink = b->palette().color(QPalette::ButtonText);
        auto markRow = [b] { return faceOf(b).copy(3, 3, b->width() - 6, 1); };
        home.cmdAlphabet->setFocus(Qt::TabFocusReason);
        QCOMPARE(pixelsOf(markRow(), ink), 0);
        b->setFocus(Qt::TabFocusReason);
        QVERIFY(b->hasFocus());
        const QImage row = markRow();
        const int dots = pixelsOf(row, ink);
        QVERIFY2(dots > row.width() / 3 && dots < row.width(), qPrintable(QString::number(dots)));
        QCOMPARE(pixelsOf(row, colors::lightBlue()), row.width() - dots);
    }

    // The ready drill's "Repeat" is disabled: its caption is engraved, dark
    // over a lighter copy, with no ink of an enabled caption.
    void aDisabledCaptionIsGreyed()
    {
        Screens s;
        Global& g = s.t.g();
        g.CurrentLevel = 1;
        g.CurrentMode = 1;
        g.SwitchForm(ScreenId::Home, ScreenId::Practice);
        CommandButton* repeat = s.t.screen<formPractice>(ScreenId::Practice).cmdRight;
        QCOMPARE(repeat->Caption(), QStringLiteral("Repeat"));
        QVERIFY(!repeat->isEnabled());
        const QColor ink = repeat->palette().color(QPalette::Active, QPalette::ButtonText);
        auto caption = [repeat] { return faceOf(repeat).copy(repeat->rect().adjusted(4, 4, -4, -4)); };
        const QImage disabled = caption();
        QCOMPARE(pixelsOf(disabled, ink), 0);
        const QPalette& pal = repeat->palette();
        QVERIFY(pixelsOf(disabled, pal.color(QPalette::Dark)) > 20);
        // The light copy shows as pixels whiter than the pale yellow face.
        QVERIFY(pixelsWhere(disabled, [](QRgb p) { return qBlue(p) > 200 && qRed(p) > 200 && qGreen(p) > 200; }) > 20);
        repeat->setEnabled(true);
        QVERIFY(pixelsOf(caption(), ink) > 20);
    }
};

QTEST_MAIN(ButtonFacesTest)
#include "tst_buttonfaces.moc"
