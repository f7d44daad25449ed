#include "files/scenario_records.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "files/file_ops.h"

namespace varnholt {
namespace {

constexpr bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

int32_t ParseRecordNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // The magnitude stops growing once it is beyond the bound a file number keeps.
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min<int64_t>(magnitude * 10 + (text[i] - '0'), int64_t{kLargestFileNumber} + 1);
    return BoundFileNumber(negative ? -magnitude : magnitude);
}

std::string_view RecordText(const char* record) {
    return std::string_view(record + 1, static_cast<unsigned char>(record[0]));
}

RecordReader::RecordReader(std::string_view bytes)
    : block_(bytes.substr(0, bytes.size() - bytes.size() % kRecordBytes)),
      recordCount_(bytes.size() / kRecordBytes),
      recordsLeft_(recordCount_) {}

RecordReader::RecordReader(const std::filesystem::path& file) {
    // Only the records a reader needs are read, so no limit on the size: a device or a FIFO in the
    // file's place is refused, and a regular file is read no further than those records.
    const OpenedFile opened = OpenRegularFile(file);
    if (opened.outcome != FileReadOutcome::Read) {
        error_ = opened.outcome == FileReadOutcome::Missing ? "cannot be opened: " + ErrorText(ENOENT) : opened.error;
        return;
    }
    file_ = fdopen(opened.fd, "rb");
    if (!file_) {
        error_ = "cannot be read: " + ErrorText(errno);
        close(opened.fd);
        return;
    }
    recordCount_ = static_cast<std::size_t>(opened.size / kRecordBytes);
    recordsLeft_ = recordCount_;
}

RecordReader::~RecordReader() {
    if (file_) std::fclose(file_);
}

bool RecordReader::FillBlock() {
    if (!file_ || !error_.empty() || recordsLeft_ == 0) return false;
    const std::size_t records = recordsLeft_ < kBlockRecords ? recordsLeft_ : kBlockRecords;
    buffer_.resize(records * kRecordBytes);
    const std::size_t got = std::fread(buffer_.data(), 1, buffer_.size(), file_);
    if (got != buffer_.size()) {
        // The file shrank or the device failed while we read it.
        error_ = std::ferror(file_) ? std::string("cannot be read: ") + std::strerror(errno) : "ended early";
        return false;
    }
    block_ = std::string_view(buffer_.data(), buffer_.size());
    return true;
}

std::string_view RecordReader::NextText() {
    if (failed_) return {};
    if (block_.empty() && !FillBlock()) {
        failed_ = true;
        return {};
    }
    const std::string_view text = RecordText(block_.data());
    block_.remove_prefix(kRecordBytes);
    --recordsLeft_;
    return text;
}

void RecordWriter::Text(std::string_view text) {
    if (text.size() > kMaxRecordText) text = text.substr(0, kMaxRecordText);
    bytes_.push_back(static_cast<char>(static_cast<unsigned char>(text.size())));
    bytes_.append(text);
    bytes_.append(kRecordBytes - 1 - text.size(), '\0');
}

void RecordWriter::Number(int32_t value) { Text(std::to_string(value)); }

}  // namespace varnholt
