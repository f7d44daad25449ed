#include "persist/savegame_files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <system_error>

#include "core/atomic_file.h"

namespace varnholt {
namespace fs = std::filesystem;

namespace {

// A hidden name beside `file`: ".Savegame01.int.new".
fs::path Beside(const fs::path& file, const char* suffix) {
    std::string name = file.filename().string();
    name.insert(name.begin(), '.');
    name.append(suffix);
    return file.parent_path() / name;
}

std::string Failed(const fs::path& file, const std::string& reason) {
    std::string text = "\"";
    text.append(file.string()).append("\": ").append(reason);
    return text;
}

void RemoveQuietly(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
}

}  // namespace

std::string SlotBaseName(int slot) {
    std::string name = "Savegame";
    if (slot < 10) name.push_back('0');
    name.append(std::to_string(slot));
    return name;
}

std::string WriteSavegameFiles(const fs::path& intFile, const fs::path& strFile, const SavegameBytes& bytes) {
    const fs::path intStaged = Beside(intFile, ".new");
    const fs::path strStaged = Beside(strFile, ".new");
    if (std::string error = WriteFileAtomically(intStaged, bytes.ints); !error.empty()) return Failed(intFile, error);
    if (std::string error = WriteFileAtomically(strStaged, bytes.texts); !error.empty()) {
        RemoveQuietly(intStaged);
        return Failed(strFile, error);
    }

    // Both files are complete on disk. The text file moves in first while its old version is kept
    // aside, so that a failure before the number file follows can put the old pair back.
    const fs::path strKept = Beside(strFile, ".old");
    RemoveQuietly(strKept);
    const bool keptOld = link(strFile.c_str(), strKept.c_str()) == 0;
    if (std::rename(strStaged.c_str(), strFile.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        RemoveQuietly(intStaged);
        RemoveQuietly(strStaged);
        RemoveQuietly(strKept);
        return Failed(strFile, reason);
    }
    if (std::rename(intStaged.c_str(), intFile.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        if (keptOld) std::rename(strKept.c_str(), strFile.c_str());
        else RemoveQuietly(strFile);
        RemoveQuietly(intStaged);
        return Failed(intFile, reason);
    }
    RemoveQuietly(strKept);
    return {};
}

std::string ReadFileOfSize(const fs::path& file, std::size_t expected, std::string& bytes) {
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return Failed(file, ec.message());
    if (size != expected)
        return Failed(file,
                      "the file has " + std::to_string(size) + " bytes, " + std::to_string(expected) + " expected");
    std::ifstream in(file, std::ios::binary);
    if (!in) return Failed(file, std::strerror(errno));
    bytes.resize(expected);
    in.read(bytes.data(), static_cast<std::streamsize>(expected));
    if (static_cast<std::size_t>(in.gcount()) != expected) return Failed(file, "the file cannot be read completely");
    return {};
}

bool FileOpens(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    return static_cast<bool>(in);
}

SlotNamesRead ReadSlotNamesFile(const fs::path& file) {
    SlotNamesRead result;
    std::error_code ec;
    if (!fs::exists(file, ec) && !ec) {
        result.missing = true;
        return result;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        result.error = Failed(file, std::strerror(errno));
        return result;
    }
    std::string bytes(kSlotNamesBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    const auto got = static_cast<std::size_t>(in.gcount());
    for (std::size_t s = 0; s < kSaveSlots && (s + 1) * kTextRecordBytes <= got; ++s)
        result.names[s] = TextRecordAt(bytes, s);
    if (got < kSlotNamesBytes)
        result.error = Failed(
            file, "the file has " + std::to_string(got) + " bytes, " + std::to_string(kSlotNamesBytes) + " expected");
    return result;
}

std::string WriteSlotNamesFile(const fs::path& file, const std::array<std::string, kSaveSlots>& names) {
    std::string bytes;
    bytes.reserve(kSlotNamesBytes);
    for (const auto& name : names) AppendTextRecord(bytes, name);
    return WriteFileAtomically(file, bytes);
}

}  // namespace varnholt
