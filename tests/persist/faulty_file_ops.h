#pragma once
// File calls that do what the system's do, and can stop the program at one of them as a kill would,
// or make one of them fail while the program goes on. Flushes only count as steps: a kill loses
// nothing the system has been handed, so the tests need not wait for the disk.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "files/file_ops.h"

namespace varnholt::testing {

class FaultyFileOps final : public FileOps {
public:
    enum class Fault { None, Kill, Fail };

    // `at` counts the calls that change something on disk (create, write, flush, close, rename,
    // remove, folder flush) from 1.
    explicit FaultyFileOps(Fault fault = Fault::None, int at = 0) : fault_(fault), at_(at) {}
    // The fault comes at the first rename onto a file of that name.
    FaultyFileOps(Fault fault, std::string renameOnto) : fault_(fault), at_(-1), renameOnto_(std::move(renameOnto)) {}

    int calls() const { return calls_; }
    bool killed() const { return dead_; }
    // Whether the call `at` was reached; if not, the program ran through without a fault.
    bool faulted() const { return fault_ != Fault::None && at_ > 0 && calls_ >= at_; }

    int Create(const std::filesystem::path& file, int& fd) override {
        if (int error = Step()) return error;
        fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return fd < 0 ? errno : 0;
    }
    int Write(int fd, const char* data, std::size_t size, std::size_t& written) override {
        written = 0;
        const bool killedHere = fault_ == Fault::Kill && !dead_ && calls_ + 1 == at_;
        if (int error = Step()) {
            // Killed in the middle of the write: half the bytes reached the file.
            if (killedHere && ::write(fd, data, size / 2) < 0) return errno;
            return error;
        }
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) return errno;
        written = static_cast<std::size_t>(n);
        return 0;
    }
    int StartFlush(int) override { return Step(); }
    int Sync(int) override { return Step(); }
    int Close(int fd) override {
        const int error = Step();
        ::close(fd);  // the system closes the files of a killed program too
        return error;
    }
    int Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (!renameOnto_.empty() && to.filename() == renameOnto_ && !dead_ && at_ < 0) at_ = calls_ + 1;
        if (int error = Step()) return error;
        return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    int Remove(const std::filesystem::path& file) override {
        if (int error = Step()) return error;
        return unlink(file.c_str()) == 0 || errno == ENOENT ? 0 : errno;
    }
    int SyncFolder(const std::filesystem::path&) override { return Step(); }
    bool Exists(const std::filesystem::path& file) override {
        struct stat info {};
        return lstat(file.c_str(), &info) == 0;
    }

private:
    // 0 when the call may go ahead; after a kill nothing reaches the disk any more.
    int Step() {
        if (dead_) return EIO;
        ++calls_;
        if (calls_ != at_) return 0;
        if (fault_ == Fault::Kill) dead_ = true;
        return fault_ == Fault::None ? 0 : EIO;
    }

    Fault fault_;
    int at_;
    std::string renameOnto_;
    int calls_ = 0;
    bool dead_ = false;
};

}  // namespace varnholt::testing
