/*
 * Reduces a full-colour picture to indices into a palette of 256 entries. It counts the distinct
 * colours first: up to 256 go into the palette unchanged, while with more, the eight most frequent
 * are kept and the rest are divided into boxes whose means fill the other places. Each pixel then
 * gets the index of its nearest palette colour.
 */
#include "Quantize.h"
#include <algorithm>
#include <map>

namespace handgen {

int nearestColour(const std::vector<Rgb>& palette, Rgb c)
{
    int best = 0;
    // Negative means nothing compared yet. The strict comparison below keeps the first of equal
    // distances, and an empty palette gives 0.
    long bestDistance = -1;
    for (size_t i = 0; i < palette.size(); ++i) {
        const long dr = long(c.r) - palette[i].r, dg = long(c.g) - palette[i].g, db = long(c.b) - palette[i].b;
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = int(i);
        }
    }
    return best;
}

namespace {

struct Entry {
    Rgb colour;
    long count;
};

int channel(Rgb c, int axis) { return axis == 0 ? c.r : (axis == 1 ? c.g : c.b); }

struct Box {
    std::vector<Entry> entries;
    long weight() const
    {
        long w = 0;
        for (const Entry& e : entries)
            w += e.count;
        return w;
    }
    int range(int axis) const
    {
        int lo = 255, hi = 0;
        for (const Entry& e : entries) {
            lo = std::min(lo, channel(e.colour, axis));
            hi = std::max(hi, channel(e.colour, axis));
        }
        return hi - lo;
    }
    // The average weighted by pixel count; adding 0.5 before the cast rounds to nearest. The box
    // must hold an entry, or w would be 0.
    Rgb mean() const
    {
        double r = 0, g = 0, b = 0, w = 0;
        for (const Entry& e : entries) {
            r += double(e.colour.r) * double(e.count);
            g += double(e.colour.g) * double(e.count);
            b += double(e.colour.b) * double(e.count);
            w += double(e.count);
        }
        return {uint8_t(r / w + 0.5), uint8_t(g / w + 0.5), uint8_t(b / w + 0.5)};
    }
};

} // namespace

IndexedImage quantize256(const Image& image)
{
    std::map<uint32_t, long> histogram;
    // Packs the colour into one key, so {1, 2, 3} becomes 0x010203. The map sorts by key, which
    // makes the palette independent of where the pixels lie.
    for (const Rgb& c : image.pixels)
        ++histogram[(uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b];
    std::vector<Entry> entries;
    for (const auto& [key, count] : histogram)
        entries.push_back({Rgb{uint8_t(key >> 16), uint8_t(key >> 8), uint8_t(key)}, count});

    std::vector<Rgb> palette;
    if (entries.size() <= 256) {
        for (const Entry& e : entries)
            palette.push_back(e.colour);
    } else {
        // The most frequent colours (background, type) stay exact.
        std::vector<Entry> byCount = entries;
        std::stable_sort(byCount.begin(), byCount.end(), [](const Entry& a, const Entry& b) { return a.count > b.count; });
        constexpr size_t Exact = 8;
        std::vector<Entry> rest;
        for (size_t i = 0; i < byCount.size(); ++i)
            (i < Exact ? palette.push_back(byCount[i].colour) : rest.push_back(byCount[i]));
        std::vector<Box> boxes{Box{rest}};
        // At least 249 colours are left here, enough to fill the 248 places beside the exact
        // eight.
        while (palette.size() + boxes.size() < 256) {
            // Split the heaviest box that can be split, along its widest channel.
            int pick = -1;
            long pickScore = 0;
            for (size_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].entries.size() < 2)
                    continue;
                const int widest = std::max({boxes[i].range(0), boxes[i].range(1), boxes[i].range(2)});
                // Pixel count times range: a box of 100 pixels spanning 40 scores 4100 and beats
                // one of 300 spanning 10, with 3300.
                const long score = boxes[i].weight() * long(widest + 1);
                if (score > pickScore) {
                    pickScore = score;
                    pick = int(i);
                }
            }
            if (pick < 0)
                break;
            Box& box = boxes[size_t(pick)];
            int axis = 0;
            for (int a = 1; a < 3; ++a)
                if (box.range(a) > box.range(axis))
                    axis = a;
            std::stable_sort(box.entries.begin(), box.entries.end(), [axis](const Entry& a, const Entry& b) {
                return channel(a.colour, axis) < channel(b.colour, axis);
            });
            const long half = box.weight() / 2;
            long sum = 0;
            // Cuts where half the pixels are reached, yet leaves an entry on each side: counts 5,
            // 1, 1, 1 have half 4, so cut stays 1.
            size_t cut = 1;
            for (; cut < box.entries.size() - 1; ++cut) {
                sum += box.entries[cut - 1].count;
                if (sum >= half)
                    break;
            }
            Box upper{std::vector<Entry>(box.entries.begin() + long(cut), box.entries.end())};
            box.entries.resize(cut);
            // May move the boxes in memory, so the reference box must not be used after this.
            boxes.push_back(std::move(upper));
        }
        for (const Box& b : boxes)
            palette.push_back(b.mean());
    }

    IndexedImage out;
    out.width = image.width;
    out.height = image.height;
    out.palette = palette;
    std::map<uint32_t, uint8_t> lookup;
    out.indices.reserve(image.pixels.size());
    for (const Rgb& c : image.pixels) {
        const uint32_t key = (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
        auto it = lookup.find(key);
        if (it == lookup.end())
            it = lookup.emplace(key, uint8_t(nearestColour(palette, c))).first;
        out.indices.push_back(it->second);
    }
    // Fills up to 256 entries only after the matching, which used the shorter palette, so no index
    // points to the filler.
    out.palette.resize(256);
    return out;
}

} // namespace handgen
