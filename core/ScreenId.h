#pragma once

namespace qs {

// A screen reference: names one of the six screens, or none.
enum class ScreenId {
    None,
    Home,                  // formHome: home screen and level menu
    ChoosePracticeOrQuiz,  // formChoosePracticeOrQuiz: mode menu
    Category,              // formCategory: question count and category
    Practice,              // formPractice: drill screen
    Results,               // formResults: results page
    QuickRefChart,         // formQuickRefChart: alphabet chart
};

} // namespace qs
