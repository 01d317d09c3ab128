/*
 * Builds the clip table once, on first use, as an unbroken chain: each clip starts from the
 * handshape the previous one arrived at, and on the frame where that one's length runs out.
 */
#include "ClipOrder.h"
#include "Handshapes.h"

namespace handgen {

int clipLength(int from, int to)
{
    if (from == J || from == Z)
        return from == to ? 27 : 31;
    return 15;
}

const std::vector<Clip>& clipSet()
{
    static const std::vector<Clip> clips = [] {
        std::vector<Clip> out;
        int start = 0;
        auto place = [&](int from, int to) {
            out.push_back({from, to, start, clipLength(from, to)});
            start += out.back().length;
        };
        for (int k = 0; k < LetterCount; ++k) {
            place(k, k);
            for (int m = k + 1; m < LetterCount; ++m) {
                place(k, m);
                place(m, k);
            }
            place(k, Rest);
            // The remainder turns the last letter's successor into 0, so the set ends where it
            // began and can be repeated without a jump.
            place(Rest, (k + 1) % LetterCount);
        }
        return out;
    }();
    return clips;
}

} // namespace handgen
