#include "persist/savegame_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <system_error>
#include <utility>

#include "files/atomic_file.h"
#include "files/little_endian.h"

namespace varnholt {
namespace fs = std::filesystem;

namespace {

constexpr std::size_t kSlotFiles = 3;
constexpr std::size_t kAutosaveFiles = 4;

// A hidden name beside the slot's files: ".Savegame01.int.new". Named after the slot's own file name,
// not after the target as found ignoring case, so that a recovery finds it whatever the case.
fs::path Beside(const fs::path& folder, const std::string& name, const char* suffix) {
    std::string hidden = ".";
    hidden.append(name).append(suffix);
    return folder / hidden;
}

std::string Failed(const fs::path& file, const std::string& reason) {
    std::string text = "\"";
    text.append(file.string()).append("\": ").append(reason);
    return text;
}

struct Names {
    std::vector<fs::path> staged;
    std::vector<fs::path> aside;
};

// The hidden names of a save, from its own file names alone (no folder lookup).
Names NamesOf(const fs::path& folder, const std::vector<std::string>& files) {
    Names names;
    for (const std::string& file : files) {
        names.staged.push_back(Beside(folder, file, ".new"));
        names.aside.push_back(Beside(folder, file, ".old"));
    }
    return names;
}

std::vector<std::string> FileNamesOf(int slot) {
    const std::string base = SlotBaseName(slot);
    return {kSlotNamesFileName, base + ".str", base + ".int"};
}

std::vector<std::string> AutosaveFileNames() {
    const std::string previous = kPreviousAutosaveBaseName, newest = kAutosaveBaseName;
    return {previous + ".str", previous + ".int", newest + ".str", newest + ".int"};
}

fs::path MarkerOf(const fs::path& folder, int slot) { return Beside(folder, SlotBaseName(slot), ".saving"); }
fs::path AutosaveMarker(const fs::path& folder) { return Beside(folder, kAutosaveBaseName, ".saving"); }

Names NamesOf(const SaveSlotFiles& slot) {
    std::vector<std::string> files;
    for (const SaveSlotFiles::File& file : slot.files) files.push_back(file.name);
    return NamesOf(slot.folder, files);
}

// One save into a slot, with what it has done so far, so that a failure can undo it.
class SlotSave {
public:
    SlotSave(FileOps& ops, const SaveSlotFiles& slot)
        : ops_(ops),
          slot_(slot),
          names_(NamesOf(slot)),
          count_(slot.files.size()),
          movedAside_(count_),
          movedIn_(count_) {}

    // `contents` holds one text per file of the save.
    SaveResult Run(const std::vector<std::string_view>& contents) {
        // A folder in a file's place would be moved aside and left there, where no recovery can remove
        // it: nothing is saved instead. (A link or a FIFO of the name is replaced, never written through.)
        for (const SaveSlotFiles::File& file : slot_.files) {
            std::error_code ec;
            if (fs::is_directory(fs::symlink_status(file.target, ec)))
                return {SaveOutcome::NotSaved, FileProblem(file.target, "is a folder")};
        }
        // All files are written before the first is waited for, so that their bytes go to the disk
        // together: one flush of the disk rather than one per file.
        std::vector<int> fds(count_, -1);
        auto closeOpen = [&]() {
            for (int& fd : fds)
                if (fd >= 0) ops_.Close(std::exchange(fd, -1));
        };
        for (std::size_t i = 0; i < count_; ++i)
            if (int error = WriteFileUnflushed(ops_, names_.staged[i], contents[i], fds[i])) {
                closeOpen();
                return NotSaved(Failed(slot_.files[i].target, ErrorText(error)));
            }
        for (std::size_t i = 0; i < count_; ++i)
            if (int error = FinishFile(ops_, std::exchange(fds[i], -1))) {
                closeOpen();
                return NotSaved(Failed(slot_.files[i].target, ErrorText(error)));
            }
        // The new files and their names last before the marker does, and the marker before any move.
        if (int error = ops_.SyncFolder(slot_.folder)) return NotSaved(Failed(slot_.folder, ErrorText(error)));
        if (int error = CreateMarker()) return NotSaved(Failed(slot_.folder, ErrorText(error)));
        if (int error = ops_.SyncFolder(slot_.folder)) return NotSaved(Failed(slot_.folder, ErrorText(error)));

        for (std::size_t i = 0; i < count_; ++i) {
            const fs::path& target = slot_.files[i].target;
            if (ops_.Exists(target)) {
                if (int error = ops_.Rename(target, names_.aside[i])) return Undo(Failed(target, ErrorText(error)));
                movedAside_[i] = true;
            }
            if (int error = ops_.Rename(names_.staged[i], target)) return Undo(Failed(target, ErrorText(error)));
            movedIn_[i] = true;
        }
        if (int error = ops_.SyncFolder(slot_.folder)) return Undo(Failed(slot_.folder, ErrorText(error)));

        // The slot holds the new game. The old files and the marker go; whatever of them a kill or a
        // failure leaves, a recovery removes (with or without the marker, an old file is then no
        // longer wanted).
        for (std::size_t i = 0; i < count_; ++i)
            if (movedAside_[i]) ops_.Remove(names_.aside[i]);
        ops_.Remove(slot_.marker);
        return {SaveOutcome::Saved, {}};
    }

private:
    int CreateMarker() {
        int fd = -1;
        if (int error = ops_.Create(slot_.marker, fd)) return error;
        return ops_.Close(fd);
    }

    // Before the marker lasts: nothing of the slot was touched. Without the marker, the new files are
    // leftovers a recovery removes.
    SaveResult NotSaved(std::string error) {
        if (ops_.Exists(slot_.marker) && ops_.Remove(slot_.marker) != 0)
            return {SaveOutcome::Unfinished, std::move(error)};
        for (const fs::path& staged : names_.staged) ops_.Remove(staged);
        return {SaveOutcome::NotSaved, std::move(error)};
    }

    // After the marker: every move is taken back, last first, while the marker still says "finish
    // this save", so that a kill during the undo is finished as a save. Once that lasts, the marker
    // goes.
    SaveResult Undo(std::string error) {
        for (std::size_t n = count_; n-- > 0;) {
            const fs::path& target = slot_.files[n].target;
            if (movedIn_[n] && ops_.Rename(target, names_.staged[n]) != 0) return {SaveOutcome::Unfinished, error};
            if (movedAside_[n] && ops_.Rename(names_.aside[n], target) != 0) return {SaveOutcome::Unfinished, error};
        }
        if (ops_.SyncFolder(slot_.folder) != 0) return {SaveOutcome::Unfinished, error};
        return NotSaved(std::move(error));
    }

    FileOps& ops_;
    const SaveSlotFiles& slot_;
    const Names names_;
    const std::size_t count_;
    std::vector<bool> movedAside_;
    std::vector<bool> movedIn_;
};

// A save whose marker exists is finished: what is still staged moves in, what was kept aside goes.
std::string FinishSave(FileOps& ops, const SaveSlotFiles& slot) {
    const Names names = NamesOf(slot);
    for (std::size_t i = 0; i < slot.files.size(); ++i) {
        if (!ops.Exists(names.staged[i])) continue;
        if (int error = ops.Rename(names.staged[i], slot.files[i].target))
            return Failed(slot.files[i].target, ErrorText(error));
    }
    if (int error = ops.SyncFolder(slot.folder)) return Failed(slot.folder, ErrorText(error));
    for (const fs::path& aside : names.aside)
        if (int error = ops.Remove(aside)) return Failed(aside, ErrorText(error));
    if (int error = ops.Remove(slot.marker)) return Failed(slot.marker, ErrorText(error));
    return {};
}

// A save without a marker either never reached its point of no return or had passed it completely
// (an undo moves everything back before its marker goes): what is staged or kept aside is no longer
// wanted. Only the files [first, last) are looked at (the descriptions are shared by all slots).
// `changed` is set when anything was removed.
std::string DiscardLeftovers(FileOps& ops, const Names& names, std::size_t first, std::size_t last, bool& changed) {
    for (std::size_t i = first; i < last; ++i)
        for (const fs::path& leftover : {names.staged[i], names.aside[i]}) {
            if (!ops.Exists(leftover)) continue;
            changed = true;
            if (int error = ops.Remove(leftover)) return Failed(leftover, ErrorText(error));
        }
    return {};
}

// A slot's file read a block at a time as the decoder asks for its bytes.
class FileStream final : public SavegameStream {
public:
    // A whole number of values and of text records, and room for the whole number file: the checks'
    // read then brings in the file at once, and the decoder goes on from it without reading it again.
    // Few blocks mean few system calls, which cost more than the copying on a virtual machine.
    static constexpr std::size_t kBlock = 640 * 1024;
    static_assert(kBlock >= kSavegameIntBytes && kBlock % kTextRecordBytes == 0);

    // `buffer` (kBlock bytes) may be shared by streams read one after the other.
    FileStream(const fs::path& file, std::size_t expected, unsigned char* buffer) : file_(file), buffer_(buffer) {
        const OpenedFile opened = OpenRegularFile(file);
        fd_ = opened.fd;
        if (opened.outcome == FileReadOutcome::Missing) {
            error_ = Failed(file, std::strerror(ENOENT));
        } else if (opened.outcome == FileReadOutcome::Failed) {
            error_ = FileProblem(file, opened.error);
        } else if (opened.size != expected) {
            error_ = Failed(file, "the file has " + std::to_string(opened.size) + " bytes, " +
                                      std::to_string(expected) + " expected");
        }
        at_ = end_ = buffer_;
    }
    ~FileStream() override {
        if (fd_ >= 0) close(fd_);
    }
    FileStream(const FileStream&) = delete;
    FileStream& operator=(const FileStream&) = delete;

    // Why the file cannot be decoded: it does not open or has the wrong size, or a read failed.
    const std::string& error() const { return error_; }

    // `count` values from value `first` on, before the stream is read (for the checks): a block from
    // the first place asked for is read once and serves the later places as far as it reaches.
    bool ReadValues(std::size_t first, int32_t* out, std::size_t count) {
        if (!error_.empty() || at_ != end_) return false;
        const std::size_t from = first * 4, bytes = count * 4;
        if (from < window_ || from + bytes > window_ + windowSize_) {
            const std::size_t start = from + bytes <= kBlock ? 0 : from;
            const ssize_t got = pread(fd_, buffer_, kBlock, static_cast<off_t>(start));
            if (got < 0) {
                error_ = Failed(file_, std::strerror(errno));
                return false;
            }
            window_ = start;
            windowSize_ = static_cast<std::size_t>(got);
            if (bytes > windowSize_) {
                error_ = Failed(file_, "the file cannot be read completely");
                return false;
            }
        }
        const unsigned char* at = buffer_ + (from - window_);
        for (std::size_t i = 0; i < count; ++i) out[i] = DecodeInt32(at + 4 * i);
        return true;
    }

private:
    bool Refill(std::size_t n) override {
        if (!error_.empty()) return false;
        if (offset_ == 0 && window_ == 0 && windowSize_ > 0) {
            // The checks read the file's beginning: the decoder starts on those bytes.
            at_ = buffer_;
            end_ = buffer_ + windowSize_;
            offset_ = windowSize_;
            windowSize_ = 0;
            if (static_cast<std::size_t>(end_ - at_) >= n) return true;
        }
        const std::size_t kept = static_cast<std::size_t>(end_ - at_);
        std::memmove(buffer_, at_, kept);
        unsigned char* fill = buffer_ + kept;
        while (static_cast<std::size_t>(fill - buffer_) < n) {
            const ssize_t got =
                pread(fd_, fill, kBlock - static_cast<std::size_t>(fill - buffer_), static_cast<off_t>(offset_));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                error_ = Failed(file_, got < 0 ? std::strerror(errno) : "the file cannot be read completely");
                return false;
            }
            fill += got;
            offset_ += static_cast<std::size_t>(got);
        }
        at_ = buffer_;
        end_ = fill;
        return true;
    }

    fs::path file_;
    unsigned char* buffer_;
    int fd_ = -1;
    std::string error_;
    std::size_t window_ = 0, windowSize_ = 0;  // what ReadValues holds in the buffer
    std::size_t offset_ = 0;                   // where the decoder's next read starts
};

}  // namespace

std::string SlotBaseName(int slot) {
    std::string name = "Savegame";
    if (slot < 10) name.push_back('0');
    name.append(std::to_string(slot));
    return name;
}

SaveSlotFiles SlotFiles(const Folders& folders, int slot) {
    const std::string base = SlotBaseName(slot);
    SaveSlotFiles files;
    files.folder = folders.user;
    files.files = {SaveSlotFiles::File{kSlotNamesFileName, folders.UserFile(kSlotNamesFileName)},
                   SaveSlotFiles::File{base + ".str", folders.UserFile(base + ".str")},
                   SaveSlotFiles::File{base + ".int", folders.UserFile(base + ".int")}};
    files.marker = MarkerOf(folders.user, slot);
    return files;
}

SaveSlotFiles AutosavePair(const Folders& folders, const char* baseName) {
    const std::string base = baseName;
    SaveSlotFiles files;
    files.folder = folders.user;
    files.files = {SaveSlotFiles::File{base + ".str", folders.UserFile(base + ".str")},
                   SaveSlotFiles::File{base + ".int", folders.UserFile(base + ".int")}};
    files.marker = AutosaveMarker(folders.user);
    return files;
}

SaveSlotFiles AutosaveFiles(const Folders& folders) {
    SaveSlotFiles files;
    files.folder = folders.user;
    for (const std::string& name : AutosaveFileNames())
        files.files.push_back(SaveSlotFiles::File{name, folders.UserFile(name)});
    files.marker = AutosaveMarker(folders.user);
    return files;
}

SaveResult WriteSaveSlot(FileOps& ops, const SaveSlotFiles& slot, const SavegameBytes& bytes, std::string_view names) {
    return SlotSave(ops, slot).Run({names, bytes.texts, bytes.ints});
}

SaveResult WriteAutosaveFiles(FileOps& ops, const Folders& folders, const SavegameBytes& bytes,
                              const SavegameBytes* previous) {
    if (previous)
        return SlotSave(ops, AutosaveFiles(folders)).Run({previous->texts, previous->ints, bytes.texts, bytes.ints});
    return SlotSave(ops, AutosavePair(folders, kAutosaveBaseName)).Run({bytes.texts, bytes.ints});
}

bool SaveUnfinished(FileOps& ops, const Folders& folders, int slot) { return ops.Exists(MarkerOf(folders.user, slot)); }

bool AutosaveUnfinished(FileOps& ops, const Folders& folders) { return ops.Exists(AutosaveMarker(folders.user)); }

std::string RecoverSaveFiles(FileOps& ops, const Folders& folders) {
    std::string problems;
    auto note = [&problems](const std::string& problem) {
        if (problem.empty()) return;
        if (!problems.empty()) problems += "; ";
        problems += problem;
    };
    bool unfinished = false;
    bool changed = false;
    // Run before every save and load: only a few file tests unless a save was left half-way.
    for (int s = 1; s <= kSaveSlots; ++s) {
        if (!ops.Exists(MarkerOf(folders.user, s))) {
            note(DiscardLeftovers(ops, NamesOf(folders.user, FileNamesOf(s)), 1, kSlotFiles, changed));
            continue;
        }
        const std::string problem = FinishSave(ops, SlotFiles(folders, s));
        note(problem);
        unfinished = unfinished || !problem.empty();
    }
    // The autosave: its four files (a write of the newest pair alone stages only some of them).
    if (ops.Exists(AutosaveMarker(folders.user))) note(FinishSave(ops, AutosaveFiles(folders)));
    else note(DiscardLeftovers(ops, NamesOf(folders.user, AutosaveFileNames()), 0, kAutosaveFiles, changed));
    // The descriptions' leftovers go only when no save is left to finish: they may belong to it.
    if (!unfinished) note(DiscardLeftovers(ops, NamesOf(folders.user, FileNamesOf(1)), 0, 1, changed));
    if (changed)
        if (int error = ops.SyncFolder(folders.user); error != 0 && problems.empty())
            note(Failed(folders.user, ErrorText(error)));
    return problems;
}

std::string LoadSaveSlot(const SaveSlotFiles& slot, World& world, bool& partlyRead) {
    partlyRead = false;
    // One buffer for both files: the decoder takes every number before the first text.
    const std::unique_ptr<unsigned char[]> buffer(new unsigned char[FileStream::kBlock]);
    FileStream ints(slot.ints(), kSavegameIntBytes, buffer.get());
    if (!ints.error().empty()) return ints.error();
    FileStream texts(slot.texts(), kSavegameStrBytes, buffer.get());
    if (!texts.error().empty()) return texts.error();
    auto named = [&slot](const std::string& wrong) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "\"" + string in release builds.
        std::string text = Failed(slot.ints(), "");
        text.resize(text.size() - 2);  // without the ": "
        text.append(" and ").append(Failed(slot.texts(), wrong));
        return text;
    };
    // Everything the game needs of a save is checked before the world is touched, so a damaged slot
    // leaves the game as it was without a copy of the world to fall back on.
    const std::string wrong = PrecheckSavegame(world, [&ints](std::size_t first, int32_t* out, std::size_t count) {
        return ints.ReadValues(first, out, count);
    });
    if (!ints.error().empty()) return ints.error();
    if (!wrong.empty()) return named(wrong);

    ResetWorld(world);
    partlyRead = true;
    const std::string failed = DecodeSavegame(ints, texts, world);
    if (!ints.error().empty()) return ints.error();
    if (!texts.error().empty()) return texts.error();
    if (!failed.empty()) return named(failed);  // the file changed while it was read
    partlyRead = false;
    return {};
}

bool FileOpens(const fs::path& file) {
    const OpenedFile opened = OpenRegularFile(file);
    if (opened.fd >= 0) close(opened.fd);
    return opened.outcome == FileReadOutcome::Read;
}

SlotNamesRead DecodeSlotNames(std::string_view bytes) {
    SlotNamesRead result;
    for (std::size_t s = 0; s < kSaveSlots && (s + 1) * kTextRecordBytes <= bytes.size(); ++s)
        result.names[s] = TextRecordAt(bytes, s);
    if (bytes.size() < kSlotNamesBytes)
        result.error =
            "the file has " + std::to_string(bytes.size()) + " bytes, " + std::to_string(kSlotNamesBytes) + " expected";
    return result;
}

SlotNamesRead ReadSlotNamesFile(const fs::path& file) {
    // Only the five records are read; what follows them is no concern of ours.
    const FileRead read = ReadRegularFile(file, kSlotNamesBytes, Oversize::ReadStart);
    SlotNamesRead result;
    if (read.outcome == FileReadOutcome::Missing) {
        result.missing = true;
    } else if (read.outcome == FileReadOutcome::Failed) {
        result.error = FileProblem(file, read.error);
    } else {
        result = DecodeSlotNames(read.bytes);
        if (!result.error.empty()) result.error = Failed(file, result.error);
    }
    return result;
}

std::string EncodeSlotNames(const std::array<std::string, kSaveSlots>& names) {
    std::string bytes;
    bytes.reserve(kSlotNamesBytes);
    for (const auto& name : names) AppendTextRecord(bytes, name);
    return bytes;
}

std::string WriteSlotNamesFile(const fs::path& file, const std::array<std::string, kSaveSlots>& names) {
    return WriteFileAtomically(file, EncodeSlotNames(names));
}

}  // namespace varnholt
