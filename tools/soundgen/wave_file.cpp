/*
 * Converts between interleaved float samples and the bytes of a WAVE file held whole in memory,
 * with disk access left to the two functions at the end. Encoding appends little-endian fields one
 * after another, so the order of the Put calls is the file layout. Decoding walks the chunks and
 * returns at the first data chunk, so the format chunk has to come before it. No state is kept
 * between calls.
 */
#include "soundgen/wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace soundgen {

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// Starts at the highest byte and shifts up, so 44 AC 00 00 gives 0xAC44 = 44100. `count` may be at
// most 4, the width of the result.
std::uint32_t Get(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    if (at + static_cast<std::size_t>(count) > bytes.size()) throw std::runtime_error("WAVE file is truncated");
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

// The length test comes first so that memcmp stays inside the buffer; a tag too close to the end
// counts as a mismatch, not an error.
bool TagAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
    return at + 4 <= bytes.size() && std::memcmp(bytes.data() + at, tag, 4) == 0;
}

} // namespace

std::vector<std::uint8_t> EncodeWave16(const Audio& audio) {
    const auto dataBytes = static_cast<std::uint32_t>(audio.samples.size() * 2);
    // Bytes per frame: stereo gives 4, hence a byte rate of 176400 at 44100 Hz.
    const auto blockAlign = static_cast<std::uint32_t>(audio.channels * 2);
    std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
    out.reserve(44 + dataBytes);
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1); // PCM
    Put16(out, static_cast<std::uint32_t>(audio.channels));
    Put32(out, static_cast<std::uint32_t>(audio.sampleRate));
    Put32(out, static_cast<std::uint32_t>(audio.sampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    for (float sample : audio.samples) {
        // Scaling by 32767 keeps +1.0 within int16, where 32768 would not fit. DecodeWave divides
        // by 32768, so 1.0 comes back as 32767/32768.
        const long value = std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767.0f);
        Put16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))));
    }
    return out;
}

Audio DecodeWave(const std::vector<std::uint8_t>& bytes) {
    if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) throw std::runtime_error("not a RIFF WAVE file");
    Audio audio;
    int format = 0;
    int bits = 0;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = Get(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        if (TagAt(bytes, at, "fmt ")) {
            format = static_cast<int>(Get(bytes, body, 2));
            audio.channels = static_cast<int>(Get(bytes, body + 2, 2));
            audio.sampleRate = static_cast<int>(Get(bytes, body + 4, 4));
            bits = static_cast<int>(Get(bytes, body + 14, 2));
            if (format == 0xFFFE) format = static_cast<int>(Get(bytes, body + 24, 2)); // extensible: sub-format
        } else if (TagAt(bytes, at, "data")) {
            // `channels` defaults to 1, so it is `bits` still being 0 that reveals a missing
            // format chunk.
            if (audio.channels < 1 || bits == 0) throw std::runtime_error("WAVE data before its format");
            // A declared size beyond the end of the buffer is cut to what is there; the loop
            // condition keeps the subtraction from going below zero.
            const std::size_t available = std::min<std::size_t>(size, bytes.size() - body);
            if (format == 1 && bits == 16) {
                // An odd byte left at the end is dropped.
                for (std::size_t i = 0; i + 1 < available; i += 2)
                    audio.samples.push_back(static_cast<std::int16_t>(Get(bytes, body + i, 2)) / 32768.0f);
            } else if (format == 3 && bits == 32) {
                for (std::size_t i = 0; i + 3 < available; i += 4) {
                    const std::uint32_t raw = Get(bytes, body + i, 4);
                    float value;
                    // Copies the bit pattern, as a cast would convert the integer's value. Floats
                    // beyond full scale are kept.
                    std::memcpy(&value, &raw, sizeof value);
                    audio.samples.push_back(value);
                }
            } else {
                throw std::runtime_error("unsupported WAVE sample format " + std::to_string(format) + "/" +
                                         std::to_string(bits) + " bits");
            }
            return audio;
        }
        // With a chunk at 12 and size 5, the body starts at 20 and the next chunk at 26.
        at = body + size + (size & 1); // chunks are padded to even sizes
    }
    throw std::runtime_error("WAVE file has no data chunk");
}

std::vector<std::uint8_t> ReadBinaryFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBinaryFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state through the write, so this one test
    // reports it too.
    if (!file) throw std::runtime_error("cannot write " + path);
}

} // namespace soundgen
