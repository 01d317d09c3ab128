#include "video/ClipTable.h"
#include "core/SharedState.h"

namespace qs {
namespace {

constexpr int kLetters = 26;
constexpr int kJ = 9;
constexpr int kZ = 25;

// Only the two letters drawn with a movement of the hand have longer clips,
// and only the clips that leave them.
std::int16_t clipLength(int from, int to)
{
    if (from == kJ || from == kZ)
        return from == to ? 27 : 31;
    return 15;
}

// Lays the clips of one set end to end in the order in which the video
// holds them: per letter k its own clip, then k-m and m-k for every later
// letter m, then k to rest and rest to the next letter ("a" after "z").
// Returns the frames of the whole set.
int layOutClipSet(SharedState& g)
{
    int start = 0;
    auto place = [&](int from, int to) {
        g.StartTimes[from][to] = static_cast<std::int16_t>(start);
        g.ClipLengths[from][to] = clipLength(from, to);
        start += g.ClipLengths[from][to];
    };
    for (int k = 0; k < kLetters; ++k) {
        place(k, k);
        for (int m = k + 1; m < kLetters; ++m) {
            place(k, m);
            place(m, k);
        }
        place(k, RestHandshape);
        place(RestHandshape, (k + 1) % kLetters);
    }
    return start;
}

} // namespace

void FillStartTimes(SharedState& g)
{
    g.FramesPerLetter = 15;

    g.ExtraFrames.fill(0);
    for (int i = 0; i <= RestHandshape; ++i)
        g.ExtraFrames[i] = 4;
    g.ExtraFrames[kJ] = 20;
    g.ExtraFrames[kZ] = 20;

    for (auto& row : g.StartTimes)
        row.fill(0);
    for (auto& row : g.ClipLengths)
        row.fill(0);
    g.ClipSetLength = static_cast<std::int16_t>(layOutClipSet(g));
    g.LettersPerSecond = 30.0 / g.FramesPerLetter;

    g.AlphabetLetters.clear();
    for (int i = 0; i < kLetters; ++i)
        if (g.ExtraFrames[i] > 0)
            g.AlphabetLetters.append(QChar(u'a' + i));
}

int HandshapeIndex(QChar character)
{
    const int index = character.unicode() - u'a';
    return index < 0 ? RestHandshape : index;
}

} // namespace qs
