#pragma once

namespace qs {

class Global;

// Reads every word list of the program's folder into the word store, once.
// Stops silently at its first failure, keeping what it had stored.
void LoadVocabulary(Global& g);

} // namespace qs
