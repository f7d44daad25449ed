#include "audio/mp3_stream.h"

#include <mpg123.h>

#include <cstring>
#include <mutex>

namespace varnholt::ui {
namespace {

void InitDecoderOnce() {
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });  // needed by older library versions only
}

}  // namespace

std::unique_ptr<Mp3Stream> Mp3Stream::Open(const std::filesystem::path& path, int rate, int channels,
                                           std::string& error) {
    InitDecoderOnce();
    int code = MPG123_OK;
    mpg123_handle* handle = mpg123_new(nullptr, &code);
    if (!handle) {
        error = mpg123_plain_strerror(code);
        return nullptr;
    }
    auto fail = [&](const char* what) {
        error = what ? what : mpg123_strerror(handle);
        mpg123_close(handle);
        mpg123_delete(handle);
        return nullptr;
    };
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    // Only the device's own format: the library resamples and up- or down-mixes to it.
    mpg123_format_none(handle);
    if (channels != 1 && channels != 2) return fail("the sound device has more than two channels");
    if (mpg123_format(handle, rate, channels == 1 ? MPG123_MONO : MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK)
        return fail(nullptr);
    if (mpg123_open(handle, path.c_str()) != MPG123_OK) return fail(nullptr);
    // Reads up to the first frame: a file that is no MPEG audio fails here, not while playing.
    long gotRate = 0;
    int gotChannels = 0;
    int gotEncoding = 0;
    if (mpg123_getformat(handle, &gotRate, &gotChannels, &gotEncoding) != MPG123_OK) return fail(nullptr);
    if (gotRate != rate || gotChannels != channels || gotEncoding != MPG123_ENC_SIGNED_16)
        return fail("cannot be converted to the sound device's format");
    return std::unique_ptr<Mp3Stream>(new Mp3Stream(handle));
}

Mp3Stream::~Mp3Stream() {
    mpg123_close(handle_);
    mpg123_delete(handle_);
}

bool Mp3Stream::Fill(std::uint8_t* out, int bytes) {
    std::size_t done = 0;
    const auto wanted = static_cast<std::size_t>(bytes);
    while (done < wanted && !ended_.load()) {
        std::size_t got = 0;
        const int code = mpg123_read(handle_, out + done, wanted - done, &got);
        done += got;
        // A new format cannot change anything (only one is allowed); the end, an error or a read
        // that gives nothing ends the sound.
        if (code == MPG123_NEW_FORMAT) continue;
        if (code != MPG123_OK || got == 0) {
            ended_ = true;
            std::memset(out + done, 0, wanted - done);
            return true;
        }
    }
    if (done < wanted) std::memset(out + done, 0, wanted - done);
    return false;
}

void Mp3Stream::Rewind() {
    mpg123_seek(handle_, 0, SEEK_SET);
    ended_ = false;
}

}  // namespace varnholt::ui
