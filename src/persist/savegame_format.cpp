#include "persist/savegame_format.h"

#include <algorithm>

#include "files/little_endian.h"
#include "files/loaded_world.h"

namespace varnholt {
namespace {

// Every value of SavegameNN.int in file order, as runs of values that lie next to each other in the
// world (a record's properties 1..100, a reserved block, a scalar). `visit(first, count)` gets a
// pointer into the world, so one walk serves both writing (const World) and reading (World): the two
// can never disagree on the order.
template <typename W, typename Visit>
void VisitSavedValues(W& w, Visit&& visit) {
    auto record = [&](auto& r) {
        visit(&r[static_cast<std::size_t>(kFirstStoredProperty)], kLastStoredProperty - kFirstStoredProperty + 1);
    };
    auto all = [&](auto& values) { visit(values.data(), values.size()); };
    auto one = [&](auto& value) { visit(&value, 1); };

    for (int row = 1; row <= 100; ++row) visit(&w.unitStats[static_cast<std::size_t>(row)][1], 3);
    for (int l = 1; l <= kLordCount; ++l) record(w.hero(l));
    for (int x = 1; x <= kRoomColumns; ++x)
        for (int y = 1; y <= kRoomRows; ++y) record(w.room(x, y));
    all(w.reserved.values);
    all(w.scenarioSettings);
    all(w.moduleValues);
    for (int l = 1; l <= kLordCount; ++l)
        for (int s = 1; s <= 5; ++s) record(w.backpacks[static_cast<std::size_t>(l)][7 + s]);
    record(w.opponent());
    for (int m = 1; m <= kMonsterCount; ++m) record(w.monsters[m]);
    for (int i = 1; i <= kItemCount; ++i) record(w.items[i]);
    all(w.reserved.floorObjects);
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) record(w.field(x, y));
    for (int x = 1; x <= kMapSize; ++x) visit(&w.fieldScores[static_cast<std::size_t>(x)][1], kMapSize);
    for (int l = 1; l <= kLordCount; ++l) record(w.lords[l]);
    for (int l = 1; l <= kLordCount; ++l) record(w.armies[l]);
    for (int c = 1; c <= 3; ++c) record(w.playerCommands[c]);
    for (int c = 1; c <= 3; ++c) record(w.computerCommands[c]);
    all(w.reserved.records);
    all(w.reserved.chestSets);
    for (int s = 1; s <= kSpawnSlots; ++s) record(w.spawns[s]);
    for (int s = 1; s <= kSiteCount; ++s) record(w.sites[s]);
    all(w.reserved.grid);
    for (int e = 1; e <= kPathEntries; ++e) record(w.openList[e]);
    for (int e = 1; e <= kPathEntries; ++e) record(w.closedList[e]);
    one(w.dungeonSteps);
    one(w.heroLord);
    one(w.currentLord);
    one(w.dungeonActive);
    one(w.shownScenario);
}

// Every text of SavegameNN.str in file order.
template <typename W, typename Visit>
void VisitSavedTexts(W& w, Visit&& visit) {
    for (int l = 1; l <= kLordCount; ++l) visit(w.heroNames.texts[static_cast<std::size_t>(l)][kHeroRecord]);
    for (auto& text : w.reserved.texts) visit(text);
    for (auto& text : w.moduleTexts) visit(text);
    for (int m = 1; m <= kMonsterCount; ++m)
        for (int t = 1; t <= 10; ++t)
            visit(w.monsterTexts.texts[static_cast<std::size_t>(m)][static_cast<std::size_t>(t)]);
    for (int i = 1; i <= kItemCount; ++i)
        for (int t = 1; t <= 10; ++t)
            visit(w.itemTexts.texts[static_cast<std::size_t>(i)][static_cast<std::size_t>(t)]);
    for (int l = 1; l <= kLordCount; ++l) visit(w.factionNames[static_cast<std::size_t>(l)]);
}

// The decoder takes the numbers in runs of at most this many (a stream hands out 256 bytes at most).
constexpr std::size_t kValuesPerTake = 64;

// Where "dungeon active" sits: the second-to-last value of the file.
constexpr std::size_t kDungeonActiveOffset = kSavegameIntBytes - 2 * 4;

std::string SizeError(const char* file, std::size_t size, std::size_t expected) {
    std::string text = "the ";
    text.append(file).append(" file has ").append(std::to_string(size)).append(" bytes, ");
    text.append(std::to_string(expected)).append(" expected");
    return text;
}

// What a loaded game must hold for the rules to run on it (a World, or the few records a precheck
// reads).
template <typename W>
std::string CheckLoaded(const W& w) {
    // Every rule indexes the lord tables with these two: a value outside 1..4 is a damaged file.
    if (!World::IsLord(w.currentLord))
        return "the current lord is " + std::to_string(w.currentLord) + ", not a lord from 1 to 4";
    if (!World::IsLord(w.heroLord))
        return "the hero's lord is " + std::to_string(w.heroLord) + ", not a lord from 1 to 4";
    if (std::string wrong = CheckSavedPositions({w.lords, w.armies, w.spawns, w.sites}); !wrong.empty()) return wrong;
    return CheckControllers(w.lords);
}

// A file already in memory: everything is available at once.
class InMemory final : public SavegameStream {
public:
    explicit InMemory(std::string_view bytes) {
        at_ = reinterpret_cast<const unsigned char*>(bytes.data());
        end_ = at_ + bytes.size();
    }

private:
    bool Refill(std::size_t) override { return false; }
};

}  // namespace

void AppendTextRecord(std::string& out, const std::string& text) {
    const std::size_t length = std::min(text.size(), kMaxTextLength);
    out.push_back(static_cast<char>(length));
    out.append(text, 0, length);
    out.append(kMaxTextLength - length, '\0');
}

std::string TextRecordAt(std::string_view bytes, std::size_t record) {
    const std::size_t start = record * kTextRecordBytes;
    const auto length = static_cast<unsigned char>(bytes[start]);
    return std::string(bytes.substr(start + 1, length));
}

SavegameBytes EncodeSavegame(const World& world) {
    SavegameBytes out;
    out.ints.resize(kSavegameIntBytes);
    char* at = out.ints.data();
    VisitSavedValues(world, [&at](const int32_t* values, std::size_t count) {
        for (std::size_t i = 0; i < count; ++i, at += 4) EncodeInt32(values[i], at);
    });
    // A pending load (-1) is no state a game can be resumed in: it is saved as "not in a dungeon".
    EncodeInt32(world.dungeonActive == 1 ? 1 : 0, &out.ints[kDungeonActiveOffset]);

    out.texts.reserve(kSavegameStrBytes);
    VisitSavedTexts(world, [&out](const std::string& text) { AppendTextRecord(out.texts, text); });
    return out;
}

std::string DecodeSavegame(SavegameStream& ints, SavegameStream& texts, World& world) {
    bool complete = true;
    VisitSavedValues(world, [&](int32_t* values, std::size_t count) {
        while (count > 0 && complete) {
            const std::size_t n = std::min(count, kValuesPerTake);
            const unsigned char* bytes = ints.Take(n * 4);
            if (!bytes) {
                complete = false;
                return;
            }
            // Beyond the bound no game's value comes near; there the rules could not add to it safely.
            for (std::size_t i = 0; i < n; ++i) values[i] = BoundFileNumber(DecodeInt32(bytes + 4 * i));
            values += n;
            count -= n;
        }
    });
    if (!complete) return "the number file cannot be read completely";
    VisitSavedTexts(world, [&](std::string& text) {
        const unsigned char* record = texts.Take(kTextRecordBytes);
        if (!record) {
            complete = false;
            return;
        }
        // Assigned in place: the text keeps the room it had.
        text.assign(reinterpret_cast<const char*>(record) + 1, record[0]);
    });
    if (!complete) return "the text file cannot be read completely";

    if (std::string wrong = CheckLoaded(world); !wrong.empty()) return wrong;
    if (world.dungeonActive != 1) world.dungeonActive = 0;
    return {};
}

std::string PrecheckSavegame(const World& layout, const ReadSavedNumbers& read) {
    // The few records the checks look at, filled from the file at the places the layout walk finds
    // for them (by their addresses in `layout`; none of its values is read).
    struct Checked {
        RecordTable<kLordRecords> lords, armies;
        RecordTable<kSpawnSlots + 1> spawns;
        RecordTable<kSiteCount + 1> sites;
        int32_t currentLord = 0, heroLord = 0;
    } checked;
    auto matching = [](auto& table, auto& layoutTable, const int32_t* values, int last) -> int32_t* {
        for (int n = 1; n <= last; ++n)
            if (values == &layoutTable[n][kFirstStoredProperty]) return &table[n][kFirstStoredProperty];
        return nullptr;
    };
    std::size_t first = 0;
    bool readable = true;
    VisitSavedValues(layout, [&](const int32_t* values, std::size_t count) {
        int32_t* target = values == &layout.currentLord ? &checked.currentLord
                          : values == &layout.heroLord  ? &checked.heroLord
                                                        : nullptr;
        if (!target) target = matching(checked.lords, layout.lords, values, kLordCount);
        if (!target) target = matching(checked.armies, layout.armies, values, kLordCount);
        if (!target) target = matching(checked.spawns, layout.spawns, values, kSpawnSlots);
        if (!target) target = matching(checked.sites, layout.sites, values, kSiteCount);
        if (target && readable) {
            readable = read(first, target, count);
            for (std::size_t i = 0; i < count; ++i) target[i] = BoundFileNumber(target[i]);
        }
        first += count;
    });
    if (!readable) return "the number file cannot be read";
    return CheckLoaded(checked);
}

std::string DecodeSavegame(std::string_view ints, std::string_view texts, World& world) {
    if (ints.size() != kSavegameIntBytes) return SizeError("number", ints.size(), kSavegameIntBytes);
    if (texts.size() != kSavegameStrBytes) return SizeError("text", texts.size(), kSavegameStrBytes);
    InMemory intStream(ints), textStream(texts);
    return DecodeSavegame(intStream, textStream, world);
}

}  // namespace varnholt
