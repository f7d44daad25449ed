#pragma once
// One MP3 file decoded as it plays: the mixer asks for the next few milliseconds of sound and gets
// them straight from the decoder, so a minute of music holds a few hundred kilobytes of decoder
// state instead of ten megabytes of samples.
//
// Opened on the user-interface thread; Fill runs on the mixer's thread. Every other call must hold
// the mixer's lock (or happen while the stream is not attached to a playing channel).
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct mpg123_handle_struct;

namespace varnholt::ui {

class Mp3Stream {
public:
    // Opens `path` for decoding into signed 16-bit samples at the device's rate and channel count
    // (1 or 2). Null with `error` filled when the file cannot be decoded that way.
    static std::unique_ptr<Mp3Stream> Open(const std::filesystem::path& path, int rate, int channels,
                                           std::string& error);
    ~Mp3Stream();
    Mp3Stream(const Mp3Stream&) = delete;
    Mp3Stream& operator=(const Mp3Stream&) = delete;

    // Writes the next `bytes` bytes of sound into `out`; past the end (or after a decoding error)
    // the rest is silence. True exactly once: on the call that reached the end.
    bool Fill(std::uint8_t* out, int bytes);
    // Back to the first sample.
    void Rewind();
    bool ended() const { return ended_.load(); }

private:
    explicit Mp3Stream(mpg123_handle_struct* handle) : handle_(handle) {}

    mpg123_handle_struct* handle_;
    std::atomic<bool> ended_{false};
};

}  // namespace varnholt::ui
