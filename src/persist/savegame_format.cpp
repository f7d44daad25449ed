#include "persist/savegame_format.h"

#include <algorithm>

namespace varnholt {
namespace {

// Every value of SavegameNN.int in file order. `visit` gets a reference into the world, so one walk
// serves both writing (const World) and reading (World): the two can never disagree on the order.
template <typename W, typename Visit>
void VisitSavedValues(W& w, Visit&& visit) {
    auto record = [&](auto& r) {
        for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p) visit(r[static_cast<std::size_t>(p)]);
    };
    auto all = [&](auto& values) {
        for (auto& v : values) visit(v);
    };

    for (int row = 1; row <= 100; ++row)
        for (int v = 1; v <= 3; ++v) visit(w.unitStats[static_cast<std::size_t>(row)][static_cast<std::size_t>(v)]);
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
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y)
            visit(w.fieldScores[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]);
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
    visit(w.dungeonSteps);
    visit(w.heroLord);
    visit(w.currentLord);
    visit(w.dungeonActive);
    visit(w.shownScenario);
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

void PutInt(char* at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int b = 0; b < 4; ++b) at[b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
}

// Where "dungeon active" sits: the second-to-last value of the file.
constexpr std::size_t kDungeonActiveOffset = kSavegameIntBytes - 2 * 4;

std::string SizeError(const char* file, std::size_t size, std::size_t expected) {
    std::string text = "the ";
    text.append(file).append(" file has ").append(std::to_string(size)).append(" bytes, ");
    text.append(std::to_string(expected)).append(" expected");
    return text;
}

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
    VisitSavedValues(world, [&at](int32_t value) {
        PutInt(at, value);
        at += 4;
    });
    // A pending load (-1) is no state a game can be resumed in: it is saved as "not in a dungeon".
    PutInt(&out.ints[kDungeonActiveOffset], world.dungeonActive == 1 ? 1 : 0);

    out.texts.reserve(kSavegameStrBytes);
    VisitSavedTexts(world, [&out](const std::string& text) { AppendTextRecord(out.texts, text); });
    return out;
}

std::string DecodeSavegame(std::string_view ints, std::string_view texts, World& world) {
    if (ints.size() != kSavegameIntBytes) return SizeError("number", ints.size(), kSavegameIntBytes);
    if (texts.size() != kSavegameStrBytes) return SizeError("text", texts.size(), kSavegameStrBytes);

    const auto* at = reinterpret_cast<const unsigned char*>(ints.data());
    VisitSavedValues(world, [&at](int32_t& value) {
        const uint32_t bits = static_cast<uint32_t>(at[0]) | static_cast<uint32_t>(at[1]) << 8 |
                              static_cast<uint32_t>(at[2]) << 16 | static_cast<uint32_t>(at[3]) << 24;
        value = static_cast<int32_t>(bits);
        at += 4;
    });
    std::size_t record = 0;
    VisitSavedTexts(world, [&](std::string& text) { text = TextRecordAt(texts, record++); });

    // Every rule indexes the lord tables with these two: a value outside 1..4 is a damaged file.
    if (!World::IsLord(world.currentLord))
        return "the current lord is " + std::to_string(world.currentLord) + ", not a lord from 1 to 4";
    if (!World::IsLord(world.heroLord))
        return "the hero's lord is " + std::to_string(world.heroLord) + ", not a lord from 1 to 4";
    if (world.dungeonActive != 1) world.dungeonActive = 0;
    return {};
}

}  // namespace varnholt
