#pragma once
// What the help reader sends back of a help file: a stream of records, each
// opened by one byte of kind, numbers little-endian.
//   'O'  an object: 16-bit length of its name, the name (UTF-8, with its
//        leading "/"), 32-bit length of its bytes, the bytes
//   'E'  the end, the stream's last byte: the whole file was gone through
// An object the reader could not read is left out. Both ends hold to the
// limits below, so that no help file, however damaged, makes either of them
// hold more than a bounded multiple of the file.
#include <algorithm>
#include <cstdint>

namespace qs::helpdump {

constexpr char objectRecord = 'O';
constexpr char endRecord = 'E';

// chmlib's longest name.
constexpr std::uint32_t maxNameBytes = 512;
constexpr std::uint32_t maxObjects = 65536;
constexpr std::uint64_t maxFileBytes = std::uint64_t{256} << 20;

// Compiled help compresses text and pictures about five to one; a file whose
// objects add up to far more than that is damaged.
constexpr std::uint64_t contentBytesPerFileByte = 64;
constexpr std::uint64_t maxContentBytes = std::uint64_t{512} << 20;

// How many bytes all objects of a help file of this size may add up to.
constexpr std::uint64_t contentLimit(std::uint64_t fileBytes)
{
    return std::min(maxContentBytes, fileBytes * contentBytesPerFileByte);
}

// The longest stream the reader may send for a help file of this size.
constexpr std::uint64_t dumpLimit(std::uint64_t fileBytes)
{
    constexpr std::uint64_t recordHead = 1 + 2 + 4;
    return contentLimit(fileBytes) + std::uint64_t{maxObjects} * (recordHead + maxNameBytes) + 1;
}

} // namespace qs::helpdump
