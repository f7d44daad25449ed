/*
 * Replaces a file in one step: a reader finds the old contents or the new, but no half-written
 * mixture.
 */
#include "core/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace varnholt {

std::string WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    // A hidden temporary name beside the target: ".GeneralData.int.XXXXXX".
    std::string name = target.filename().string();
    name.insert(name.begin(), '.');
    name.append(".XXXXXX");
    // The temporary file must share the target's folder, because rename cannot cross file systems.
    std::string pattern = target.has_parent_path() ? (target.parent_path() / name).string() : name;
    // mkstemp puts the unique name into pattern itself, so the later remove and rename use the
    // real file.
    int fd = mkstemp(pattern.data());
    if (fd < 0) return std::strerror(errno);

    // Takes errno by value, since close and remove may overwrite it.
    auto fail = [&](int error) {
        close(fd);
        std::remove(pattern.c_str());
        return std::string(std::strerror(error));
    };
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return fail(errno);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    // mkstemp creates the file private; the player's files get the usual permissions.
    if (fchmod(fd, 0644) != 0 || fsync(fd) != 0) return fail(errno);
    // A failed close does not go through fail, which would close the descriptor a second time.
    if (close(fd) != 0) {
        int error = errno;
        std::remove(pattern.c_str());
        return std::strerror(error);
    }
    if (std::rename(pattern.c_str(), target.c_str()) != 0) {
        int error = errno;
        std::remove(pattern.c_str());
        return std::strerror(error);
    }
    return {};
}

}  // namespace varnholt
