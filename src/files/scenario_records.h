#pragma once
// The record format shared by the four scenario files: a plain sequence of 256-byte records with no
// header. Byte 0 of a record holds a length n (0..255), bytes 1..n the characters; the rest is
// filler. A record is either a text or a number written as decimal text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "world/record.h"

namespace varnholt {

inline constexpr std::size_t kRecordBytes = 256;
inline constexpr std::size_t kMaxRecordText = 255;

// Converts a record's text the way the standard string-to-integer conversion does: leading blanks,
// an optional sign, then decimal digits up to the first other character. Nothing that parses gives
// 0 (so an empty record is 0); a value beyond kLargestFileNumber either way saturates there.
int32_t ParseRecordNumber(std::string_view text);

// The text of one 256-byte record (bytes 1..n).
std::string_view RecordText(const char* record);

// Reads records in large blocks, from a file or from bytes in memory. The readers ask first how many
// complete records there are, so a short file is refused before anything is decoded.
class RecordReader {
public:
    // Records of a file are read 1024 at a time (256 KB), never one by one.
    static constexpr std::size_t kBlockRecords = 1024;

    explicit RecordReader(std::string_view bytes);
    // Bytes, not a file name (a string would otherwise also convert to a path).
    explicit RecordReader(const std::string& bytes) : RecordReader(std::string_view(bytes)) {}
    explicit RecordReader(const std::filesystem::path& file);
    ~RecordReader();
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // Empty when the source can be read; else why not ("cannot be opened: No such file ...").
    const std::string& error() const { return error_; }
    // Complete records in the source; trailing bytes of a partial record do not count.
    std::size_t recordCount() const { return recordCount_; }

    // The next record's text. Past the end, or after a failed read, an empty text and failed() is set.
    std::string_view NextText();
    int32_t NextNumber() { return ParseRecordNumber(NextText()); }
    bool failed() const { return failed_; }

private:
    bool FillBlock();

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_;
    std::string_view block_;  // records not yet handed out
    std::size_t recordCount_ = 0;
    std::size_t recordsLeft_ = 0;  // in the source, including those in block_
    std::string error_;
    bool failed_ = false;
};

// Appends records to a byte string: the text cut to 255 characters, the filler zeroed, so the same
// content always gives the same bytes.
class RecordWriter {
public:
    explicit RecordWriter(std::size_t records = 0) { bytes_.reserve(records * kRecordBytes); }
    void Text(std::string_view text);
    void Number(int32_t value);
    const std::string& bytes() const { return bytes_; }
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};

}  // namespace varnholt
