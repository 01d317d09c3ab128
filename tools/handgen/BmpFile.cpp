/*
 * Writes uncompressed bitmaps of 24, 32 and 8 bits per pixel. Each writer builds the whole file in
 * memory, first the header, then any palette, then the rows from the bottom up, and hands it to
 * writeFile(). The sizes are worked out before any pixel is added, so the loops must produce as
 * many bytes as the header states.
 */
#include "BmpFile.h"
#include "BinaryWriter.h"
#include <fstream>
#include <stdexcept>

namespace handgen {

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing first flushes what is still buffered, so the check also catches a write that fails
    // at the last moment.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

namespace {

// File header and BITMAPINFOHEADER for a bottom-up picture.
void header(BinaryWriter& w, int width, int height, int bitsPerPixel, uint32_t paletteEntries, uint32_t pixelBytes)
{
    // Pixels follow the two headers and the palette: at byte 54 without one, at 14 + 40 + 1024 =
    // 1078 with 256 entries.
    const uint32_t offset = 14 + 40 + paletteEntries * 4;
    w.u8('B');
    w.u8('M');
    w.u32(offset + pixelBytes);
    w.u32(0);
    w.u32(offset);
    w.u32(40);
    w.i32(width);
    // A positive height means bottom row first, which is why the writers count y down.
    w.i32(height);
    w.u16(1);
    w.u16(uint16_t(bitsPerPixel));
    w.u32(0); // BI_RGB
    w.u32(pixelBytes);
    w.i32(3780); // 96 dots per inch
    w.i32(3780);
    w.u32(paletteEntries);
    w.u32(0);
}

} // namespace

void writeBmp24(const std::string& path, const Image& image)
{
    const uint32_t rowBytes = handgen::rowBytes(image.width, 24);
    BinaryWriter w;
    header(w, image.width, image.height, 24, 0, rowBytes * uint32_t(image.height));
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.at(x, y);
            w.u8(c.b);
            w.u8(c.g);
            w.u8(c.r);
        }
        // Fills the row to whole 32-bit words: 5 pixels take 15 bytes, so one zero follows.
        for (uint32_t pad = uint32_t(image.width) * 3; pad < rowBytes; ++pad)
            w.u8(0);
    }
    writeFile(path, w.bytes());
}

void writeBmp32(const std::string& path, const Image& image)
{
    BinaryWriter w;
    header(w, image.width, image.height, 32, 0, uint32_t(image.width) * uint32_t(image.height) * 4);
    for (int y = image.height - 1; y >= 0; --y)
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = image.at(x, y);
            w.u8(c.b);
            w.u8(c.g);
            w.u8(c.r);
            w.u8(255);
        }
    writeFile(path, w.bytes());
}

void writeBmp8(const std::string& path, const IndexedImage& image)
{
    const uint32_t rowBytes = handgen::rowBytes(image.width, 8);
    BinaryWriter w;
    header(w, image.width, image.height, 8, 256, rowBytes * uint32_t(image.height));
    // The header promises 256 entries, so a shorter palette is filled up with default colours;
    // entries past 256 are dropped.
    for (size_t i = 0; i < 256; ++i) {
        const Rgb c = i < image.palette.size() ? image.palette[i] : Rgb{};
        w.u8(c.b);
        w.u8(c.g);
        w.u8(c.r);
        w.u8(0);
    }
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x)
            w.u8(image.indices[size_t(y) * size_t(image.width) + size_t(x)]);
        for (uint32_t pad = uint32_t(image.width); pad < rowBytes; ++pad)
            w.u8(0);
    }
    writeFile(path, w.bytes());
}

} // namespace handgen
