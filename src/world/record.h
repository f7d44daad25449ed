#pragma once
// The property record, the shape of nearly every game entity: 102 signed 32-bit values addressed
// by index. The scenario files and savegames fill indices 1..100; 0 and 101 are never stored.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace varnholt {

inline constexpr int kRecordSize = 102;
inline constexpr int kFirstStoredProperty = 1;
inline constexpr int kLastStoredProperty = 100;

using Record = std::array<int32_t, kRecordSize>;

// The largest magnitude a number read from a scenario file or a savegame keeps: no game's value comes
// near it, and the rules may add two such numbers without leaving the 32-bit range.
inline constexpr int32_t kLargestFileNumber = 1'000'000'000;
inline constexpr int32_t BoundFileNumber(int64_t value) {
    return static_cast<int32_t>(value < -kLargestFileNumber  ? -kLargestFileNumber
                                : value > kLargestFileNumber ? kLargestFileNumber
                                                             : value);
}

// Access with an index that came from outside (a file, a table value): out of range reads 0 and
// writes nothing, so a damaged value can never touch memory beyond the record.
inline int32_t ReadProperty(const Record& record, int index) {
    return index >= 0 && index < kRecordSize ? record[static_cast<std::size_t>(index)] : 0;
}
inline void WriteProperty(Record& record, int index, int32_t value) {
    if (index >= 0 && index < kRecordSize) record[static_cast<std::size_t>(index)] = value;
}

// A fixed table of records addressed by a number that may come from outside.
template <std::size_t N>
struct RecordTable {
    std::array<Record, N> records{};

    static constexpr int size() { return static_cast<int>(N); }
    static constexpr bool valid(int number) { return number >= 0 && number < static_cast<int>(N); }

    // Unchecked access for numbers the rules produce themselves (loop counters, constants).
    Record& operator[](int number) { return records[static_cast<std::size_t>(number)]; }
    const Record& operator[](int number) const { return records[static_cast<std::size_t>(number)]; }

    // Checked access for numbers that came from files: out of range reads 0 and writes nothing.
    int32_t get(int number, int property) const { return valid(number) ? ReadProperty((*this)[number], property) : 0; }
    void set(int number, int property, int32_t value) {
        if (valid(number)) WriteProperty((*this)[number], property, value);
    }
    void clear() { records = {}; }
};

// A fixed table of texts addressed by [record][text] (monster and item names, hero names).
template <std::size_t Records, std::size_t Texts, typename String>
struct TextTable {
    std::array<std::array<String, Texts>, Records> texts{};

    static constexpr bool valid(int number, int text) {
        return number >= 0 && number < static_cast<int>(Records) && text >= 0 && text < static_cast<int>(Texts);
    }
    const String& get(int number, int text) const {
        static const String empty;
        return valid(number, text) ? texts[static_cast<std::size_t>(number)][static_cast<std::size_t>(text)] : empty;
    }
    void set(int number, int text, String value) {
        if (valid(number, text))
            texts[static_cast<std::size_t>(number)][static_cast<std::size_t>(text)] = std::move(value);
    }
    void clear() {
        for (auto& row : texts)
            for (auto& t : row) t.clear();
    }
};

}  // namespace varnholt
