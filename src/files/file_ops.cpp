/*
 * Puts the file interface onto POSIX calls and builds whole-file writing and guarded reading on
 * top of it. A write runs Create, Write until all bytes are taken, StartFlush, then Sync and
 * Close; the first failure ends it and its errno value travels back as the result. The descriptor
 * passes from WriteFileUnflushed to the caller and on to FinishFile, which closes it. Reads go
 * around the interface: OpenRegularFile checks type and size, and ReadRegularFile loops on its
 * descriptor. The small text helpers at the end word and shorten what is reported.
 */
#include "files/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

namespace varnholt {
namespace {

class PosixFileOps final : public FileOps {
public:
    int Create(const std::filesystem::path& file, int& fd) override {
        fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return fd < 0 ? errno : 0;
    }
    // A signal that interrupts the call before any byte was taken is not a failure, so EINTR
    // repeats it. A short write counts as success; the caller must go on from `written`.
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
    // Offset 0 with length 0 covers the file from its start to its end.
    int StartFlush(int fd) override {
        // Some file systems do not know the call; Sync flushes there all the same.
        return sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE) == 0 || errno == EINVAL || errno == ENOSYS ||
                       errno == ESPIPE
                   ? 0
                   : errno;
    }
    int Sync(int fd) override { return fsync(fd) == 0 ? 0 : errno; }
    // EINTR is not retried here: Linux has released the descriptor by then, and a second close
    // could hit a number already given to another file.
    int Close(int fd) override { return close(fd) == 0 ? 0 : errno; }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    int Remove(const std::filesystem::path& file) override {
        return unlink(file.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    }
    // An empty path stands for the current folder, which is what the parent path of a bare file
    // name comes to. The result is taken from errno before the close, because close may overwrite
    // it.
    int SyncFolder(const std::filesystem::path& folder) override {
        const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        // Some file systems cannot flush a folder; their renames are as safe as they can be made.
        const int error = fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP ? 0 : errno;
        close(fd);
        return error;
    }
    // lstat looks at the name itself, so a symbolic link to nothing still exists here. A failed
    // look for another reason, such as a folder that may not be searched, also gives false.
    bool Exists(const std::filesystem::path& file) override {
        struct stat info {};
        return lstat(file.c_str(), &info) == 0;
    }
};

}  // namespace

// Built on the first call and shared by all callers; it has no fields, so they cannot disturb each
// other through it.
FileOps& SystemFileOps() {
    static PosixFileOps ops;
    return ops;
}

int WriteFileUnflushed(FileOps& ops, const std::filesystem::path& file, std::string_view bytes, int& fd) {
    // Set before anything can fail, so that a caller does not mistake an old number for an open
    // file.
    fd = -1;
    if (int error = ops.Create(file, fd)) return error;
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    int error = 0;
    // Each round goes on where the last one stopped: of 10 bytes, a Write that takes 4 leaves 6 to
    // be written from data + 4. With no bytes the loop is skipped and the file is left empty.
    while (left > 0 && error == 0) {
        std::size_t written = 0;
        error = ops.Write(fd, data, left, written);
        // Success without progress would repeat this loop for ever, so it is turned into an error.
        if (error == 0 && written == 0) error = EIO;
        data += written;
        left -= written;
    }
    if (error == 0) error = ops.StartFlush(fd);
    // On failure the descriptor is closed here and its own close error dropped, since the first
    // error says more. The caller must not pass the -1 on to FinishFile.
    if (error != 0) {
        ops.Close(fd);
        fd = -1;
    }
    return error;
}

// Close runs even when Sync failed, or the descriptor would leak. The Sync error wins; a Close
// error is returned only when the flush succeeded.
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

// strerror may reuse its buffer on a later call, so the text is copied into a string at once.
std::string ErrorText(int error) { return std::strerror(error); }

namespace {

// What is wrong with a file of this type, or nothing for a regular file.
std::string TypeProblem(mode_t mode) {
    if (S_ISREG(mode)) return {};
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is not a regular file (a named pipe)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is not a regular file (a device)";
    if (S_ISSOCK(mode)) return "is not a regular file (a socket)";
    return "is not a regular file";
}

std::string LargerThan(std::uint64_t limit) { return "is larger than " + std::to_string(limit) + " bytes"; }

}  // namespace

OpenedFile OpenRegularFile(const std::filesystem::path& file, std::uint64_t limit) {
    OpenedFile opened;
    // The type is looked at before the open: opening a device may already do something.
    struct stat info {};
    if (stat(file.c_str(), &info) != 0) {
        // Leaves the default outcome, Missing. stat follows links, so a link to nothing ends here
        // too, while errors such as a denied permission count as Failed.
        if (errno == ENOENT) return opened;
        opened.outcome = FileReadOutcome::Failed;
        opened.error = "cannot be opened: " + ErrorText(errno);
        return opened;
    }
    // Failed holds from here until every check has passed, so the early returns below need only
    // set the text.
    opened.outcome = FileReadOutcome::Failed;
    if (std::string wrong = TypeProblem(info.st_mode); !wrong.empty()) {
        opened.error = std::move(wrong);
        return opened;
    }
    // O_NOCTTY keeps a terminal put in the file's place from becoming the controlling terminal of
    // the process.
    const int fd = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        opened.error = "cannot be opened: " + ErrorText(errno);
        return opened;
    }
    // The name may have been given to something else since the look.
    if (fstat(fd, &info) != 0) opened.error = "cannot be read: " + ErrorText(errno);
    else opened.error = TypeProblem(info.st_mode);
    // The size comes from fstat, so it belongs to the file that is really open. A file of exactly
    // `limit` bytes is accepted.
    if (opened.error.empty() && static_cast<std::uint64_t>(info.st_size) > limit) opened.error = LargerThan(limit);
    if (!opened.error.empty()) {
        close(fd);
        return opened;
    }
    opened.outcome = FileReadOutcome::Read;
    opened.fd = fd;
    opened.size = static_cast<std::uint64_t>(info.st_size);
    return opened;
}

// Opens through OpenRegularFile, reads up to `wanted` bytes, then judges the size again by what
// really arrived. With ReadStart the open gets no limit, so a large file is not refused there.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t limit, Oversize oversize) {
    FileRead result;
    const OpenedFile opened = OpenRegularFile(file, oversize == Oversize::Refuse ? limit : UINT64_MAX);
    result.outcome = opened.outcome;
    result.error = opened.error;
    if (opened.outcome != FileReadOutcome::Read) return result;
    // A file that grows while it is read is cut one byte past the limit, to tell it was larger.
    const std::size_t wanted = oversize == Oversize::Refuse && limit < SIZE_MAX ? limit + 1 : limit;
    result.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(opened.size, wanted)));
    std::size_t got = 0;
    for (;;) {
        // The buffer is full, but the size is only what the file had at the open. With 10 bytes
        // and a `wanted` of 25 the buffer grows to 25, and the next read returns 0 to confirm the
        // end.
        if (got == result.bytes.size()) {
            if (got >= wanted) break;
            result.bytes.resize(std::min(wanted, got + 4096));  // grown since the size was taken
        }
        const ssize_t n = read(opened.fd, result.bytes.data() + got, result.bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.outcome = FileReadOutcome::Failed;
            result.error = "cannot be read: " + ErrorText(errno);
            break;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    close(opened.fd);
    // Drops the room that was made but not filled, as when the file shrank or the last growth met
    // its end.
    result.bytes.resize(got);
    if (result.outcome == FileReadOutcome::Read && oversize == Oversize::Refuse && got > limit) {
        result.outcome = FileReadOutcome::Failed;
        result.error = LargerThan(limit);
    }
    // A failed read hands out no partial content.
    if (result.outcome != FileReadOutcome::Read) result.bytes.clear();
    return result;
}

// For "  a b " and a space, first is 2 and the last kept position is 4, so 3 characters remain: "a
// b". A text made up only of `spaces` gives an empty view. The result points into `text` and must
// not outlive it.
std::string_view TrimmedOf(std::string_view text, std::string_view spaces) {
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

std::string StartOfText(std::string_view text) {
    constexpr std::size_t kQuoted = 40;
    if (text.size() <= kQuoted) return std::string(text);
    // Cut before a character that continues a UTF-8 sequence, so the quote stays readable.
    std::size_t cut = kQuoted;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "...";
}

std::string FileProblem(const std::filesystem::path& file, const std::string& wrong) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "\"" + string in release builds.
    std::string text(1, '"');
    text.append(file.string()).append("\" ").append(wrong);
    return text;
}

}  // namespace varnholt
