#pragma once
#include "Image.h"
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace handgen {

// A picture in the encoder's layout: full-size luma, chroma halved both ways
// (BT.601, limited range).
struct Yuv420 {
    int width = 0, height = 0;
    std::vector<uint8_t> y, u, v;
};
Yuv420 toYuv420(const Image& rgb);

// One compressed frame, numbered in frames.
struct EncodedPacket {
    std::vector<uint8_t> data;
    int64_t pts = 0, dts = 0;
    bool key = false;
};

struct EncoderSettings {
    int width = 640, height = 480, framesPerSecond = 30;
    int crf = 20;
    std::string preset = "medium";
    int threads = 8; // fixed, so that the stream does not depend on the machine
};

// H.264 through libx264, without B-frames, so that every packet's
// timestamps equal its frame number.
class H264Encoder {
public:
    explicit H264Encoder(const EncoderSettings& settings);
    ~H264Encoder();
    H264Encoder(const H264Encoder&) = delete;
    H264Encoder& operator=(const H264Encoder&) = delete;

    // Adds the next frame; a key frame is an IDR frame, which a decoder can
    // start from.
    void encode(const Yuv420& frame, bool keyFrame);
    // Drains the encoder and hands over every packet, in decoding order.
    std::vector<EncodedPacket> finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

// Writes an AVI file holding the packets `copies` times in a row, the copy c
// shifted by c * framesPerCopy frames. Throws std::runtime_error on failure.
void writeAvi(const std::string& path, const EncoderSettings& settings, const std::vector<EncodedPacket>& packets,
              int copies, int framesPerCopy);

} // namespace handgen
