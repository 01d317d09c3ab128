#pragma once

namespace qs {

class Global;

// Sets the defaults and the tables that name levels, modes and help topics:
// VideoPath, VideoIsOpen, CurrentLevel 2, CurrentMode 1, LevelNames,
// ModeNames, Answered and HelpTopics.
void FillLevelTables(Global& g);

} // namespace qs
