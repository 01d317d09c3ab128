/*
 * Builds single-picture icon files in memory and writes each one out in one go. Both writers
 * follow the same path: directory header, bitmap header, palette if there is one, colour rows
 * bottom-up, then the mask. The sizes in the headers are worked out before any pixel is written,
 * so they must match what the loops append. Pictures must be square, since only the width is read.
 */
#include "IcoFile.h"
#include "BinaryWriter.h"
#include "Quantize.h"

namespace handgen {

const std::vector<Rgb>& standardSixteenColours()
{
    // The order matters: a colour's position here is the index stored in the pixels, and index 0
    // must stay black for transparent pixels.
    static const std::vector<Rgb> colours{
        {0, 0, 0},     {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
        {0, 128, 128}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0}, {255, 255, 0},
        {0, 0, 255},   {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    return colours;
}

namespace {

void iconHeader(BinaryWriter& w, int size, int colourCount, int bitsPerPixel, uint32_t bytes)
{
    w.u16(0);
    w.u16(1); // icon
    w.u16(1); // one picture
    // A size of 256 wraps to 0 in this byte, which the icon format reads as 256.
    w.u8(uint8_t(size));
    w.u8(uint8_t(size));
    w.u8(uint8_t(colourCount));
    w.u8(0);
    w.u16(1);
    w.u16(uint16_t(bitsPerPixel));
    w.u32(bytes);
    // The picture starts right after the 6-byte directory and its single 16-byte entry.
    w.u32(22);
}

void infoHeader(BinaryWriter& w, int size, int bitsPerPixel, uint32_t paletteEntries, uint32_t imageBytes)
{
    w.u32(40);
    w.i32(size);
    w.i32(size * 2); // colour picture and mask
    w.u16(1);
    w.u16(uint16_t(bitsPerPixel));
    w.u32(0);
    w.u32(imageBytes);
    w.i32(0);
    w.i32(0);
    w.u32(paletteEntries);
    w.u32(0);
}

// The AND mask, 1 bit per pixel, rows bottom-up and padded to 32 bits.
void mask(BinaryWriter& w, const MaskedImage& icon)
{
    const int n = icon.image.width;
    for (int y = n - 1; y >= 0; --y) {
        std::vector<uint8_t> row(rowBytes(n, 1), 0);
        for (int x = 0; x < n; ++x)
            if (icon.transparent[size_t(y) * size_t(n) + size_t(x)])
                row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        w.append(row);
    }
}

} // namespace

void writeIcon16Colours(const std::string& path, const MaskedImage& icon)
{
    const int n = icon.image.width;
    const auto& palette = standardSixteenColours();
    const uint32_t colourRow = rowBytes(n, 4);
    // For a 16-pixel icon this is (8 + 4) * 16 = 192 bytes, mask included.
    const uint32_t imageBytes = (colourRow + rowBytes(n, 1)) * uint32_t(n);
    BinaryWriter w;
    iconHeader(w, n, 16, 4, 40 + 16 * 4 + imageBytes);
    infoHeader(w, n, 4, 16, imageBytes);
    for (const Rgb& c : palette) {
        w.u8(c.b);
        w.u8(c.g);
        w.u8(c.r);
        w.u8(0);
    }
    for (int y = n - 1; y >= 0; --y) {
        std::vector<uint8_t> row(colourRow, 0);
        for (int x = 0; x < n; ++x) {
            // Transparent pixels are black in the colour picture.
            const bool clear = icon.transparent[size_t(y) * size_t(n) + size_t(x)];
            const uint8_t index = clear ? 0 : uint8_t(nearestColour(palette, icon.image.at(x, y)));
            // Two pixels share a byte, the left one in the high four bits.
            row[size_t(x / 2)] |= uint8_t(x % 2 ? index : index << 4);
        }
        w.append(row);
    }
    mask(w, icon);
    writeFile(path, w.bytes());
}

void writeIcon32(const std::string& path, const MaskedImage& icon)
{
    const int n = icon.image.width;
    const uint32_t imageBytes = (rowBytes(n, 32) + rowBytes(n, 1)) * uint32_t(n);
    BinaryWriter w;
    iconHeader(w, n, 0, 32, 40 + imageBytes);
    infoHeader(w, n, 32, 0, imageBytes);
    for (int y = n - 1; y >= 0; --y)
        for (int x = 0; x < n; ++x) {
            const bool clear = icon.transparent[size_t(y) * size_t(n) + size_t(x)];
            const Rgb c = icon.image.at(x, y);
            // Transparent pixels get zero colour and zero alpha, and the mask marks them as well.
            w.u8(clear ? 0 : c.b);
            w.u8(clear ? 0 : c.g);
            w.u8(clear ? 0 : c.r);
            w.u8(clear ? 0 : 255);
        }
    mask(w, icon);
    writeFile(path, w.bytes());
}

} // namespace handgen
