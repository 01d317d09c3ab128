#pragma once
#include "core/ProgramScreen.h"
#include "core/ScreenId.h"
#include "toolkit/CommandButton.h"
#include "toolkit/Label.h"
#include "toolkit/Line.h"
#include <array>
#include <cstdint>

namespace qs {

class Global;

// The mode menu of a level: up to three large buttons (Demo or the chart,
// Practice, Quiz), each with a line of description. Every showing ends the
// drill that came before it.
class formChoosePracticeOrQuiz : public ProgramScreen {
    Q_OBJECT
public:
    formChoosePracticeOrQuiz(ScreenHost& host, Global& g);

    void Form_Load() override;
    void Form_Activate() override;

    // The help topic of the current level.
    QString LevelHelpTopic() const;

    Label* lblTitle;
    Line* Line1;
    Label* lblChoose;
    std::array<CommandButton*, 3> Command1;
    std::array<Label*, 3> Label1;
    Line* Line2;
    CommandButton* cmdHelp;
    CommandButton* cmdHome;
    CommandButton* cmdQuit;

    // Indexed by (level 0 to 4, button 0 to 3); level 0 and button 3 stay empty.
    template <class T>
    using LevelButtonTable = std::array<std::array<T, 4>, 5>;
    LevelButtonTable<QString> ButtonCaption;
    LevelButtonTable<QString> ButtonDescription;
    LevelButtonTable<std::int16_t> ButtonMode{};
    LevelButtonTable<ScreenId> ButtonTarget{};
    LevelButtonTable<bool> ButtonVisible{};

private:
    void Command1_Click(int index);
};

} // namespace qs
