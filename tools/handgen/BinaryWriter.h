#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace handgen {

// Little-endian bytes, as the bitmap and icon formats want them.
class BinaryWriter {
public:
    void u8(uint8_t v) { bytes_.push_back(v); }
    void u16(uint16_t v)
    {
        u8(uint8_t(v & 0xff));
        u8(uint8_t(v >> 8));
    }
    void u32(uint32_t v)
    {
        u16(uint16_t(v & 0xffff));
        u16(uint16_t(v >> 16));
    }
    void i32(int32_t v) { u32(uint32_t(v)); }
    void append(const std::vector<uint8_t>& more) { bytes_.insert(bytes_.end(), more.begin(), more.end()); }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    std::vector<uint8_t> bytes_;
};

// Bytes of one row of a bitmap, padded to whole 32-bit words as the bitmap
// and icon formats store it.
inline uint32_t rowBytes(int width, int bitsPerPixel) { return uint32_t(((width * bitsPerPixel + 31) / 32) * 4); }

// Writes the bytes to the file; throws std::runtime_error on failure.
void writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

} // namespace handgen
