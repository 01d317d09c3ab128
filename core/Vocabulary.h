#pragma once

namespace qs {

class SharedState;

// Reads every word list of the program's folder into the word store, once.
// Stops silently at its first failure, keeping what it had stored.
void LoadVocabulary(SharedState& g);

} // namespace qs
