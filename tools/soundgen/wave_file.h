// RIFF WAVE files: 16-bit PCM out; 16-bit PCM or 32-bit float in (what the synthesizer renders).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

struct Audio {
    int sampleRate = 44100;
    int channels = 1;
    std::vector<float> samples; // interleaved frames, full scale is -1..1

    std::size_t Frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
};

// A complete file: 44-byte header ("RIFF" size = 36 + data bytes) and the samples rounded to
// 16 bits; values beyond full scale are clamped rather than wrapped.
std::vector<std::uint8_t> EncodeWave16(const Audio& audio);

// Reads a WAVE file's format and data chunks, skipping any other chunks; throws
// std::runtime_error on anything it cannot read.
Audio DecodeWave(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> ReadBinaryFile(const std::string& path);
void WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

} // namespace soundgen
