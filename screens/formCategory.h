#pragma once
#include "core/ProgramScreen.h"
#include "core/ScreenId.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"
#include "toolkit/OptionButton.h"
#include "toolkit/TextBox.h"
#include <array>
#include <cstdint>
#include <optional>

namespace qs {

class Global;

// The question count and category screen, between the mode menu and the
// drill: the quiz length (10, 25, 50 or a typed number) and, at the
// Intermediate and Advanced levels, the word category, three at a time.
class formCategory : public ProgramScreen {
    Q_OBJECT
public:
    formCategory(ScreenHost& host, Global& g);

    void Form_Load() override;
    void Form_Activate() override;

    // Puts the three categories after the last ones shown on the buttons,
    // wrapping from the mega list to the first.
    void ShowNextCategories();

    Label* lblTitle;
    Line* Line1;
    Label* lblHowMany;
    Label* lblChoose;
    std::array<OptionButton*, 4> Option1;
    TextBox* txtHowMany;
    CommandButton* cmdGo;
    std::array<CommandButton*, 3> cmdCategory;
    CommandButton* cmdMore;
    Line* Line2;
    CommandButton* cmdHelp;
    CommandButton* cmdHome;
    CommandButton* cmdBack;
    CommandButton* cmdQuit;

    std::array<std::array<std::int16_t, 3>, 5> HowManyChoices{};  // (level, option)
    std::array<bool, 5> ShowCategories{};
    std::array<ScreenId, 5> TargetForm{};
    std::array<std::int16_t, 3> LabelLeft{};
    std::array<std::int16_t, 3> ControlLeft{};
    std::array<std::int32_t, 3> ButtonCategory{};
    std::int32_t NextCategory = 0;  // never reset: the cycle goes on across visits

private:
    void Option1_Click(int index);
    void txtHowMany_KeyPress(int& keyAscii);
    void cmdCategory_Click(int index);
    void refuseCount();
};

// The quiz length a box holds: a decimal whole number from 0 to 2147483647
// (leading zeros allowed), or nothing for any other text.
std::optional<std::int32_t> QuestionCountFromText(const QString& text);

} // namespace qs
