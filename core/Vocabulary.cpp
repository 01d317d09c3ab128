#include "core/Vocabulary.h"
#include "core/Global.h"

namespace qs {

void LoadVocabulary(Global&)
{
    // Placeholder until the word-list loader lands.
}

} // namespace qs
