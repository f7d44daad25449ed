#pragma once
// The few file-system calls the player's files are written with, behind an interface so that a test
// can stop a save after any one of them (as a kill would) or make one of them fail. Every call
// returns 0 on success, else the errno value of the failure. Below them, the checked open and read
// every reader of a file from outside goes through.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace varnholt {

class FileOps {
public:
    virtual ~FileOps() = default;

    // Creates `file` or empties an existing one, for writing; `fd` receives the descriptor.
    virtual int Create(const std::filesystem::path& file, int& fd) = 0;
    // Writes up to `size` bytes; `written` receives how many were written.
    virtual int Write(int fd, const char* data, std::size_t size, std::size_t& written) = 0;
    // Starts writing the file's bytes to the disk without waiting for them. Only a hint: Sync still
    // flushes; started for several files before the first Sync, their bytes go to the disk together
    // and the file system records them in one commit rather than one per file.
    virtual int StartFlush(int fd) = 0;
    // Flushes the file's bytes to the disk.
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    // Moves `from` over `to` in one step (both in one folder).
    virtual int Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Removes a file; a file that does not exist counts as removed.
    virtual int Remove(const std::filesystem::path& file) = 0;
    // Flushes the folder's names to the disk, so that the renames and removals done so far last.
    virtual int SyncFolder(const std::filesystem::path& folder) = 0;
    virtual bool Exists(const std::filesystem::path& file) = 0;
};

// The operating system's calls.
FileOps& SystemFileOps();

// Creates or empties `file`, writes all of `bytes` into it and starts its flush; `fd` receives the
// open descriptor for FinishFile. Returns 0 or the errno value (the descriptor is then closed); a
// file that failed half-way is left for the caller to remove.
int WriteFileUnflushed(FileOps& ops, const std::filesystem::path& file, std::string_view bytes, int& fd);
// Waits until the file written by WriteFileUnflushed is on disk, and closes it. Returns 0 or the
// errno value.
int FinishFile(FileOps& ops, int fd);

// Both in one: `file` holds all of `bytes`, flushed to disk.
int WriteWholeFile(FileOps& ops, const std::filesystem::path& file, std::string_view bytes);

// The text of an errno value ("No space left on device").
std::string ErrorText(int error);

// Reading a file that comes from outside the program (the player's files, custom scenarios): only a
// regular file counts, after following symbolic links. A folder, a FIFO or a device is refused before
// it is opened, and the open never waits (O_NONBLOCK), so a FIFO put in a file's place while we look
// cannot block the game either. What is wrong is said so that it reads after the file's quoted name:
// "\"keys.txt\" is a folder".
enum class FileReadOutcome {
    Read,     // the file's bytes, or its open descriptor
    Missing,  // no such file (also a symbolic link to nothing)
    Failed,   // it exists but cannot be used; `error` says why
};

struct OpenedFile {
    FileReadOutcome outcome = FileReadOutcome::Missing;
    int fd = -1;             // open for reading when Read; the caller closes it
    std::uint64_t size = 0;  // the file's size when it was opened
    std::string error;
};
// Opens `file` for reading when it is a regular file of at most `limit` bytes.
OpenedFile OpenRegularFile(const std::filesystem::path& file, std::uint64_t limit = UINT64_MAX);

// What to do with a file larger than the limit.
enum class Oversize {
    Refuse,     // "is larger than N bytes"
    ReadStart,  // read its first `limit` bytes; the rest is no concern of the reader's
};
struct FileRead {
    FileReadOutcome outcome = FileReadOutcome::Missing;
    std::string bytes;
    std::string error;
};
// The whole of a regular file of at most `limit` bytes (or its start, with Oversize::ReadStart).
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t limit, Oversize oversize = Oversize::Refuse);

// `text` without the `spaces` at its start and end (the text files' readers trim their lines).
std::string_view TrimmedOf(std::string_view text, std::string_view spaces);

// A text from a file to quote in a message: at most its first 40 characters, then "..." when it goes
// on, so that a huge line or a file that is not what it should be is not echoed whole.
std::string StartOfText(std::string_view text);

// "\"/home/me/keys.txt\" is a folder": a file's full name in quotes and what is wrong with it.
std::string FileProblem(const std::filesystem::path& file, const std::string& wrong);

}  // namespace varnholt
