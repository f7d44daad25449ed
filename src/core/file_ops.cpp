/*
 * Wraps the POSIX file calls behind FileOps, where 0 means success and another value is the errno
 * of the failure. The free functions build on that interface: WriteFileUnflushed creates and fills
 * a file and leaves it open, FinishFile flushes and closes it, and WriteWholeFile does both in
 * turn.
 */
#include "core/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace varnholt {
namespace {

class PosixFileOps final : public FileOps {
public:
    int Create(const std::filesystem::path& file, int& fd) override {
        fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return fd < 0 ? errno : 0;
    }
    // May take fewer bytes than asked and still succeed; the caller loops on `written`. Only a
    // call interrupted by a signal is repeated here.
    int Write(int fd, const char* data, std::size_t size, std::size_t& written) override {
        for (;;) {
            const ssize_t n = write(fd, data, size);
            if (n >= 0) {
                written = static_cast<std::size_t>(n);
                return 0;
            }
            if (errno != EINTR) return errno;
        }
    }
    int StartFlush(int fd) override {
        // Some file systems do not know the call; Sync flushes there all the same.
        return sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) == 0 || errno == EINVAL || errno == ENOSYS ||
                       errno == ESPIPE
                   ? 0
                   : errno;
    }
    int Sync(int fd) override { return fsync(fd) == 0 ? 0 : errno; }
    int Close(int fd) override { return close(fd) == 0 ? 0 : errno; }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    // A file that is already gone counts as removed.
    int Remove(const std::filesystem::path& file) override {
        return unlink(file.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    }
    // A rename lasts through a power cut only once its folder is flushed too. An empty path, the
    // parent of a bare file name, means the current folder.
    int SyncFolder(const std::filesystem::path& folder) override {
        const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        // Some file systems cannot flush a folder; their renames are as safe as they can be made.
        const int error = fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
        close(fd);
        return error;
    }
    // lstat does not follow links, so a link to a missing target still exists.
    bool Exists(const std::filesystem::path& file) override {
        struct stat info {};
        return lstat(file.c_str(), &info) == 0;
    }
};

}  // namespace

FileOps& SystemFileOps() {
    static PosixFileOps ops;
    return ops;
}

// On success the caller owns the open fd and must pass it to FinishFile; on failure it is closed
// already and fd is -1.
int WriteFileUnflushed(FileOps& ops, const std::filesystem::path& file, std::string_view bytes, int& fd) {
    fd = -1;
    if (int error = ops.Create(file, fd)) return error;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    int error = 0;
    while (left > 0 && error == 0) {
        std::size_t written = 0;
        error = ops.Write(fd, data, left, written);
        // A write that succeeds without taking a byte would otherwise loop forever.
        if (error == 0 && written == 0) error = EIO;
        data += written;
        left -= written;
    }
    if (error == 0) error = ops.StartFlush(fd);
    if (error != 0) {
        ops.Close(fd);
        fd = -1;
    }
    return error;
}

// Closes the file even when the flush failed; the flush error, being the earlier one, is reported
// first.
int FinishFile(FileOps& ops, int fd) {
    const int error = ops.Sync(fd);
    const int closed = ops.Close(fd);
    return error != 0 ? error : closed;
}

int WriteWholeFile(FileOps& ops, const std::filesystem::path& file, std::string_view bytes) {
    int fd = -1;
    if (int error = WriteFileUnflushed(ops, file, bytes, fd)) return error;
    return FinishFile(ops, fd);
}

std::string ErrorText(int error) { return std::strerror(error); }

}  // namespace varnholt
