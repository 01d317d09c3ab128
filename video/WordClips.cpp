/*
 * Works out which video frames spell a text, reading the clip table without changing it.
 */
#include "video/WordClips.h"
#include "core/SharedState.h"
#include "video/ClipTable.h"

namespace qs {

int PlayedHandshape(QChar character)
{
    const int index = HandshapeIndex(character);
    // Index 27 has a slot in the tables but no clip, so it becomes rest too.
    return index >= HandshapeTableSize - 1 ? RestHandshape : index;
}

WordClips PlanWordClips(const SharedState& g, const QString& text)
{
    WordClips plan;
    if (text.size() < 2)
        return plan;

    const int first = PlayedHandshape(text[0]);
    const int second = PlayedHandshape(text[1]);
    if (!(first == RestHandshape && second == RestHandshape))
        plan.firstSeek = g.StartTimes[first][second];

    constexpr std::int32_t lastCopy = 3;
    std::int32_t copy = 0;
    bool lastClipMoves = false;  // the last clip so far goes to another handshape
    for (qsizetype i = 1; i < text.size(); ++i) {
        const int prev = PlayedHandshape(text[i - 1]);
        const int cur = PlayedHandshape(text[i]);
        if (!(prev == RestHandshape && cur == RestHandshape)) {
            // Needs 32 bits: a set is 11776 frames long, so the fourth copy starts at 35328.
            const std::int32_t from = g.StartTimes[prev][cur] + std::int32_t(g.ClipSetLength) * copy;
            plan.clips.push_back({from, from + g.ClipLengths[prev][cur] - 1});
            lastClipMoves = prev != cur;
        }
        // Raised only after the pair is placed: "aab" plays 0 to 14, then 11791 to 11806, the last
        // frame added below.
        if (prev == cur && copy < lastCopy)
            ++copy;
    }
    if (lastClipMoves)
        ++plan.clips.back().lastFrame;
    return plan;
}

} // namespace qs
