#include "files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace varnholt {
namespace {

// mkstemp replaces these six characters with letters and digits.
constexpr const char* kTemporarySuffix = ".XXXXXX";
constexpr std::size_t kTemporaryLetters = 6;

}  // namespace

std::string WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
    // A hidden temporary name beside the target: ".GeneralData.int.XXXXXX".
    std::string name = target.filename().string();
    name.insert(name.begin(), '.');
    name.append(kTemporarySuffix);
    std::string pattern = target.has_parent_path() ? (target.parent_path() / name).string() : name;
    int fd = mkstemp(pattern.data());
    if (fd < 0) return std::strerror(errno);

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
    // The new name lasts a power cut only once the folder is flushed too. The file is replaced either
    // way, so a folder that cannot be flushed is no failure to report.
    SystemFileOps().SyncFolder(target.parent_path());
    return {};
}

void RemoveLeftTemporaryFiles(FileOps& ops, const std::filesystem::path& folder,
                              std::initializer_list<const char*> names) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        for (const char* name : names) {
            const std::string prefix = std::string(".") + name + ".";
            if (file.size() != prefix.size() + kTemporaryLetters || file.compare(0, prefix.size(), prefix) != 0)
                continue;
            if (std::all_of(file.begin() + static_cast<std::ptrdiff_t>(prefix.size()), file.end(),
                            [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }))
                ops.Remove(it->path());
        }
    }
}

}  // namespace varnholt
