#include "video/ClipTable.h"
#include "core/Global.h"

namespace qs {

void FillStartTimes(Global&)
{
    // Placeholder until the clip timing table lands.
}

int HandshapeIndex(QChar character)
{
    const int index = character.unicode() - 'a';
    return index < 0 ? 26 : index;
}

} // namespace qs
