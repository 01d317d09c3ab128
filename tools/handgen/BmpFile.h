#pragma once
#include "Image.h"
#include <array>
#include <string>
#include <vector>

namespace handgen {

// An indexed picture: one palette entry per pixel.
struct IndexedImage {
    int width = 0, height = 0;
    std::vector<Rgb> palette;
    std::vector<uint8_t> indices; // rows top to bottom
};

// Windows bitmap files, bottom-up rows, no compression. Throw on write errors.
void writeBmp24(const std::string& path, const Image& image);
void writeBmp32(const std::string& path, const Image& image);
void writeBmp8(const std::string& path, const IndexedImage& image);

} // namespace handgen
