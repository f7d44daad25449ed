#pragma once
// The world state: every table and scalar of a running campaign. There is no other owner of game
// data; the screens only show it. The table sizes are fixed because the scenario files and the
// savegames address them by position.

#include <array>
#include <cstdint>
#include <string>

#include "world/record.h"

namespace varnholt {

inline constexpr int kLordCount = 4;       // lords 1..4; record 0 is the neutral lord
inline constexpr int kLordRecords = 6;     // records 0..5
inline constexpr int kMapSize = 10;        // playable fields 1..10
inline constexpr int kFieldGrid = 12;      // fields 0..11; the border stays zero
inline constexpr int kSiteCount = 10;      // sites 1..10
inline constexpr int kSpawnSlots = 6;      // slots 1..6
inline constexpr int kHeroSubRecords = 3;  // only sub-record 1 is used
inline constexpr int kHeroRecord = 1;
inline constexpr int kRoomColumns = 7;  // x 1..7
inline constexpr int kRoomRows = 5;     // y 1..5
inline constexpr int kRoomGridX = 9;    // x 0..8
inline constexpr int kRoomGridY = 7;    // y 0..6
inline constexpr int kMonsterCount = 100;
inline constexpr int kMonsterRecords = 102;
inline constexpr int kItemCount = 500;
inline constexpr int kItemRecords = 502;
inline constexpr int kTextsPerEntry = 12;  // texts 1..10 come from the files
inline constexpr int kBackpackRecords = 21;
inline constexpr int kOpponentRecords = 3;
inline constexpr int kUnitTypes = 10;
inline constexpr int kUnitStatRows = 102;
inline constexpr int kUnitStatValues = 4;  // values 1..3 are stored
inline constexpr int kCommandRecords = 4;  // commands 1..3
inline constexpr int kPathEntries = 48;    // entries 1..48
inline constexpr int kScenarioValues = 100;
inline constexpr int kModuleTexts = 10;

// Unit stat table columns.
inline constexpr int kUnitAttack = 1;
inline constexpr int kUnitHitPoints = 2;

// One side of an army battle; two exist for the whole program.
struct BattleSide {
    int32_t army = 0;
    int32_t actionFlag = 0;
    int32_t bonus = 0;
    int32_t castleBonus = 0;
    int32_t currentHitPoints = 0;
    int32_t command = 0;
    int32_t initialHitPoints = 0;
    std::array<int32_t, 6> counts{};  // troop kinds 1..5
    bool duelUsed = false;
    int32_t neutralPicture = 0;
    int32_t eventSite = 0;
};

// Blocks that keep their place in a savegame although no rule reads or writes them.
struct ReservedBlocks {
    std::array<int32_t, 4> values{};
    std::array<int32_t, 700> floorObjects{};
    std::array<int32_t, 400> records{};
    std::array<int32_t, 70000> chestSets{};
    std::array<int32_t, 3500> grid{};
    std::array<std::string, 300> texts{};
};

struct World {
    // Campaign half.
    RecordTable<kLordRecords> lords;
    RecordTable<kLordRecords> armies;
    std::array<std::string, kLordRecords> factionNames{};
    std::array<RecordTable<kFieldGrid>, kFieldGrid> fieldColumns;  // [x][y]
    RecordTable<kSiteCount + 1> sites;
    RecordTable<kSpawnSlots + 1> spawns;
    std::array<int32_t, kScenarioValues> scenarioSettings{};
    std::array<int32_t, kScenarioValues> moduleValues{};
    std::array<std::string, kModuleTexts> moduleTexts{};

    // Battles.
    std::array<std::array<int32_t, kUnitStatValues>, kUnitStatRows> unitStats{};
    RecordTable<kCommandRecords> playerCommands;
    RecordTable<kCommandRecords> computerCommands;
    BattleSide playerSide;
    BattleSide enemySide;

    // Computer lords' working data.
    std::array<std::array<int32_t, kFieldGrid>, kFieldGrid> fieldScores{};  // [x][y]
    RecordTable<kPathEntries + 1> openList;
    RecordTable<kPathEntries + 1> closedList;

    // Dungeon half.
    std::array<RecordTable<kHeroSubRecords>, kLordRecords> heroes;  // [lord][sub-record]
    TextTable<kLordRecords, kHeroSubRecords, std::string> heroNames;
    std::array<RecordTable<kRoomGridY>, kRoomGridX> roomColumns;  // [x][y]
    RecordTable<kMonsterRecords> monsters;
    TextTable<kMonsterRecords, kTextsPerEntry, std::string> monsterTexts;
    RecordTable<kOpponentRecords> opponents;
    std::array<RecordTable<kBackpackRecords>, kLordRecords> backpacks;  // [lord][record]
    RecordTable<kItemRecords> items;
    TextTable<kItemRecords, kTextsPerEntry, std::string> itemTexts;

    ReservedBlocks reserved;

    // Scalars.
    int32_t currentLord = 1;
    int32_t heroLord = 1;
    bool gameOver = false;
    bool campaignClosedByGameEnd = false;
    bool battleOver = false;
    bool inDungeon = false;
    bool dungeonClosed = false;
    int32_t dungeonActive = 0;  // 1 inside a dungeon, -1 while a load is pending, 0 otherwise
    int32_t dungeonSteps = 0;
    bool floorReady = false;
    bool castleDefenceDuel = false;
    int32_t shownScenario = 0;

    // Convenience access. The checked forms read 0 / ignore writes for numbers out of range.
    static constexpr bool IsLord(int l) { return l >= 1 && l <= kLordCount; }
    static constexpr bool OnMap(int x, int y) { return x >= 1 && x <= kMapSize && y >= 1 && y <= kMapSize; }

    Record& field(int x, int y) { return fieldColumns[static_cast<std::size_t>(x)][y]; }
    const Record& field(int x, int y) const { return fieldColumns[static_cast<std::size_t>(x)][y]; }
    int32_t fieldValue(int x, int y, int property) const;
    void setFieldValue(int x, int y, int property, int32_t value);

    Record& hero(int l) { return heroes[static_cast<std::size_t>(l)][kHeroRecord]; }
    const Record& hero(int l) const { return heroes[static_cast<std::size_t>(l)][kHeroRecord]; }
    const std::string& heroName(int l) const { return heroNames.get(l, kHeroRecord); }

    Record& room(int x, int y) { return roomColumns[static_cast<std::size_t>(x)][y]; }
    const Record& room(int x, int y) const { return roomColumns[static_cast<std::size_t>(x)][y]; }
    int32_t roomValue(int x, int y, int property) const;
    void setRoomValue(int x, int y, int property, int32_t value);

    Record& opponent() { return opponents[1]; }
    const Record& opponent() const { return opponents[1]; }

    int32_t unitStat(int type, int value) const;

    bool moduleLoaded() const { return moduleValues[0] != 0; }
    void setModuleLoaded(bool loaded) { moduleValues[0] = loaded ? 1 : 0; }
};

// Zeroes the scenario state for a new game (and before a load): every table the files and the
// rules fill, and the reserved blocks; then the turn scalars take their start values.
void ResetWorld(World& world);

}  // namespace varnholt
