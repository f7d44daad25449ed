/*
 * Converts a scenario's module, map, monster and item files to and from the records in memory. The
 * files carry no names for their values: a record's place in the sequence alone says what it is,
 * so each decoder and its encoder must go through the data in the same order. Decoding checks the
 * record count first, reads straight through, and asks the reader once at the end whether anything
 * failed. An empty string means success; otherwise the text says what is wrong, and the functions
 * that read from a path put the file's name before it.
 */
#include "files/scenario_files.h"

#include "files/atomic_file.h"

namespace varnholt {
namespace {

std::string Quoted(const std::filesystem::path& file) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "\"" + string in release builds.
    std::string quoted(1, '"');
    // Only the file's name is quoted, without its folder.
    quoted += file.filename().string();
    quoted += '"';
    return quoted;
}

// Refuses a source with fewer records than the file needs before anything is decoded.
std::string CheckLength(const RecordReader& reader, std::size_t needed) {
    // The reader's own error goes first, as it explains a low count better than "too short" would.
    // More records than needed are accepted.
    if (!reader.error().empty()) return reader.error();
    if (reader.recordCount() < needed)
        return "is too short: " + std::to_string(reader.recordCount()) + " of " + std::to_string(needed) + " records";
    return {};
}

// The decoding loops do not test each record, so a failure on the way surfaces here. It has to be
// the last step of every decoder.
std::string Finish(const RecordReader& reader) {
    if (!reader.failed()) return {};
    return reader.error().empty() ? std::string("ended early") : reader.error();
}

// Only the stored range of properties is read; any property of the entry outside it keeps the
// value it had.
template <std::size_t N>
void DecodeProperties(RecordReader& reader, RecordTable<N>& table, int number) {
    for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p) table.set(number, p, reader.NextNumber());
}

template <std::size_t N>
void EncodeProperties(RecordWriter& writer, const RecordTable<N>& table, int number) {
    for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p) writer.Number(table.get(number, p));
}

// Monsters and items share one layout: every entry's properties, then every entry's texts 1..10.
template <std::size_t N, std::size_t T>
std::string DecodeEntries(RecordReader& reader, std::size_t needed, int count, RecordTable<N>& table,
                          TextTable<N, T, std::string>& texts) {
    if (std::string error = CheckLength(reader, needed); !error.empty()) return error;
    // All properties come before the first text, so joining the two loops would read texts as
    // numbers from the second entry on.
    for (int e = 1; e <= count; ++e) DecodeProperties(reader, table, e);
    for (int e = 1; e <= count; ++e)
        for (int t = 1; t <= kFileTexts; ++t) texts.set(e, t, std::string(reader.NextText()));
    return Finish(reader);
}

// The mirror of DecodeEntries: a change to the order or the bounds of its loops has to be made in
// both.
template <std::size_t N, std::size_t T>
std::string EncodeEntries(std::size_t records, int count, const RecordTable<N>& table,
                          const TextTable<N, T, std::string>& texts) {
    RecordWriter writer(records);
    for (int e = 1; e <= count; ++e) EncodeProperties(writer, table, e);
    for (int e = 1; e <= count; ++e)
        for (int t = 1; t <= kFileTexts; ++t) writer.Text(texts.get(e, t));
    return writer.Take();
}

// The decoder writes straight into `target`. A file that is too short is refused before anything
// is stored, but a later failure leaves the target partly filled, so its contents count only when
// the result is empty.
template <typename Target, typename Decoder>
std::string ReadFileInto(const std::filesystem::path& file, Target& target, Decoder decode) {
    RecordReader reader(file);
    std::string error = decode(reader, target);
    return error.empty() ? error : Quoted(file) + " " + error;
}

}  // namespace

std::string DecodeModule(RecordReader& reader, ScenarioModule& module) {
    if (std::string error = CheckLength(reader, kModuleFileRecords); !error.empty()) return error;
    // The sizes of the two containers decide how many records are read; they have to agree with
    // kModuleFileRecords, which the length check uses.
    for (auto& value : module.values) value = reader.NextNumber();
    for (auto& text : module.texts) text = reader.NextText();
    return Finish(reader);
}

std::string DecodeMap(RecordReader& reader, World& world) {
    if (std::string error = CheckLength(reader, kMapFileRecords); !error.empty()) return error;
    // The property runs fastest, then y, then x: after all stored properties of field (1, 1) come
    // those of (1, 2). Swapping the x and y loops would mirror the map.
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y)
            for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p)
                world.setFieldValue(x, y, p, reader.NextNumber());
    for (int s = 1; s <= kSiteCount; ++s) DecodeProperties(reader, world.sites, s);
    for (int l = 1; l <= kLordCount; ++l) DecodeProperties(reader, world.lords, l);
    for (auto& setting : world.scenarioSettings) setting = reader.NextNumber();
    // Names are stored for lords 1 to kLordCount; slot 0 is not in the file. Positions are not
    // judged here: that is left to CheckScenarioPositions.
    for (int l = 1; l <= kLordCount; ++l) world.factionNames[static_cast<std::size_t>(l)] = reader.NextText();
    return Finish(reader);
}

std::string DecodeMonsters(RecordReader& reader, World& world) {
    // Monsters and items differ only in the record count, the number of entries and the tables
    // passed on.
    return DecodeEntries(reader, kMonsterFileRecords, kMonsterCount, world.monsters, world.monsterTexts);
}

std::string DecodeItems(RecordReader& reader, World& world) {
    return DecodeEntries(reader, kItemFileRecords, kItemCount, world.items, world.itemTexts);
}

std::string ReadModuleFileInto(const std::filesystem::path& file, ScenarioModule& module) {
    return ReadFileInto(file, module, DecodeModule);
}
std::string ReadMapFileInto(const std::filesystem::path& file, World& world) {
    return ReadFileInto(file, world, DecodeMap);
}
std::string ReadMonsterFileInto(const std::filesystem::path& file, World& world) {
    return ReadFileInto(file, world, DecodeMonsters);
}
std::string ReadItemFileInto(const std::filesystem::path& file, World& world) {
    return ReadFileInto(file, world, DecodeItems);
}

std::string EncodeModule(const ScenarioModule& module) {
    RecordWriter writer(kModuleFileRecords);
    for (int32_t value : module.values) writer.Number(value);
    for (const auto& text : module.texts) writer.Text(text);
    return writer.Take();
}

// Writes in exactly the order DecodeMap reads: fields, sites, lords, settings, then the faction
// names.
std::string EncodeMap(const World& world) {
    RecordWriter writer(kMapFileRecords);
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y)
            for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p) writer.Number(world.fieldValue(x, y, p));
    for (int s = 1; s <= kSiteCount; ++s) EncodeProperties(writer, world.sites, s);
    for (int l = 1; l <= kLordCount; ++l) EncodeProperties(writer, world.lords, l);
    for (int32_t setting : world.scenarioSettings) writer.Number(setting);
    for (int l = 1; l <= kLordCount; ++l) writer.Text(world.factionNames[static_cast<std::size_t>(l)]);
    return writer.Take();
}

std::string EncodeMonsters(const World& world) {
    return EncodeEntries(kMonsterFileRecords, kMonsterCount, world.monsters, world.monsterTexts);
}

std::string EncodeItems(const World& world) {
    return EncodeEntries(kItemFileRecords, kItemCount, world.items, world.itemTexts);
}

// Takes the finished bytes of any of the encoders. Unlike the reading functions, it returns the
// error as it comes, without adding the file's name.
std::string WriteScenarioFile(const std::filesystem::path& file, const std::string& bytes) {
    return WriteFileAtomically(file, bytes);
}

}  // namespace varnholt
