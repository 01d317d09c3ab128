#pragma once

namespace qs {

class SharedState;

// Sets the defaults and the tables that name levels, modes and help topics:
// VideoPath, VideoIsOpen, CurrentLevel 2, CurrentMode 1, LevelNames,
// ModeNames, Answered and HelpTopics.
void FillLevelTables(SharedState& g);

} // namespace qs
