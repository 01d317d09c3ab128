/*
 * Ties the screen registry to the concrete screen classes. Each factory builds its screen when the
 * registry calls it, and the three hooks let code that knows only the registry change the results
 * and practice screens.
 */
#include "screens/ScreenFactory.h"
#include "drill/formPractice.h"
#include "screens/Program.h"
#include "screens/formCategory.h"
#include "screens/formChoosePracticeOrQuiz.h"
#include "screens/formHome.h"
#include "screens/formQuickRefChart.h"
#include "screens/formResults.h"

namespace qs {

void registerScreens(Program& p)
{
    // The lambdas below capture references to p and its members, not to locals, so they stay valid
    // after this function returns, for as long as p lives.
    Global& g = p.global;
    ScreenRegistry& screens = p.screens;

    screens.setFactory(ScreenId::Home, [&p](ScreenHost& host) { return new formHome(host, p.global, p.video); });
    screens.setFactory(ScreenId::Practice, [&p](ScreenHost& host) { return new formPractice(host, p.global, p.video); });
    screens.setFactory(ScreenId::ChoosePracticeOrQuiz,
                       [&g](ScreenHost& host) { return new formChoosePracticeOrQuiz(host, g); });
    screens.setFactory(ScreenId::Category, [&g](ScreenHost& host) { return new formCategory(host, g); });
    screens.setFactory(ScreenId::Results, [&g](ScreenHost& host) { return new formResults(host, g); });
    screens.setFactory(ScreenId::QuickRefChart, [&g](ScreenHost& host) { return new formQuickRefChart(host, g); });

    screens.clearResultsLists = [&screens] {
        auto& results = screens.get<formResults>(ScreenId::Results);
        results.listMissed->Clear();
        results.listYourAnswers->Clear();
    };
    // A caption names the Back button and shows it; no caption hides it and leaves its old text.
    // The button is settled before the page is filled.
    screens.fillResultsPage = [&screens](const std::optional<QString>& backCaption) {
        auto& results = screens.get<formResults>(ScreenId::Results);
        if (backCaption)
            results.cmdBack->setCaption(*backCaption);
        results.cmdBack->setVisible(backCaption.has_value());
        results.FillResultsPage();
    };
    screens.setLettersPerSecondText = [&screens](const QString& text) {
        screens.get<formPractice>(ScreenId::Practice).lblLettersPerSecond->setCaption(text);
    };
}

} // namespace qs
