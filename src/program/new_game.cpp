/*
 * Puts a freshly read scenario into its opening state and handles the difficulty choice that
 * follows. ApplyNewGameDefaults fills the records of the lords, armies and heroes and the shared
 * unit and command tables, taking castle positions and the in-play mark from what the scenario has
 * already put into the lord records. The difficulty functions share the flag difficultyChosen:
 * PrepareDifficultyChoice clears it, ChooseDifficulty sets it, and LeaveDifficultyChoice reads it
 * to decide whether the screen may close.
 */
#include "program/new_game.h"

#include <array>
#include <utility>

#include "context/sound.h"
#include "world/properties.h"
#include "world/scenario_table.h"

namespace varnholt {
namespace {

// Indexed from 0 while lords count from 1, so lord 3 takes element 2, "Sir Ronald".
constexpr std::array<const char*, kLordCount> kHeroNames{"Sir Arthur", "Sir William", "Sir Ronald", "Sir Edward"};
constexpr std::array<const char*, kLordCount> kFactionNames{"House of Lanshire", "House of Dawson",
                                                            "House of Dragonshire", "House of Northwood"};

// Attack and hit points of unit types 1..10.
constexpr std::array<std::pair<int32_t, int32_t>, kUnitTypes> kUnitStartStats{
    {{6, 10}, {12, 8}, {8, 6}, {20, 6}, {8, 10}, {6, 20}, {14, 12}, {10, 6}, {30, 20}, {16, 16}}};

// Battle command table rows 1..3, entries 1..3.
constexpr std::array<std::array<int32_t, 3>, 3> kStartCommands{{{1, 3, 1}, {1, 2, 1}, {3, 3, 3}}};

// Health starts equal to base health, so a hero begins unhurt at 25 of 25.
void ApplyHeroStartValues(Record& hero) {
    hero[hero::kAlive] = 1;
    hero[hero::kPortrait] = 1;
    hero[hero::kExperience] = 0;
    hero[hero::kExperienceNeeded] = 400;
    hero[hero::kLevel] = 1;
    hero[hero::kDungeonGold] = 0;
    hero[hero::kRations] = 10;
    hero[hero::kChoiceValue] = 1;
    hero[hero::kHealth] = 25;
    hero[hero::kHitValue] = 8;
    hero[hero::kDamage] = 8;
    hero[hero::kBaseHealth] = 25;
}

}  // namespace

void ApplyNewGameDefaults(World& world) {
    for (int i = 1; i <= kLordCount; ++i) {
        const auto index = static_cast<std::size_t>(i - 1);
        world.heroNames.set(i, kHeroRecord, kHeroNames[index]);
        world.factionNames[static_cast<std::size_t>(i)] = kFactionNames[index];

        // Only the properties assigned here change; the in-play mark and castle position read
        // below must already be in the record.
        Record& lordRecord = world.lords[i];
        lordRecord[lord::kGold] = kStartGold;
        lordRecord[lord::kCastleRange] = kStartCastleRange;
        lordRecord[lord::kHeroLevel] = 1;
        lordRecord[lord::kDifficulty] = 1;

        // The army starts on its lord's castle field, so both coordinates are copied into the army
        // record.
        const int32_t castleX = lordRecord[lord::kCastleX];
        const int32_t castleY = lordRecord[lord::kCastleY];
        Record& armyRecord = world.armies[i];
        // A lord in play starts with its army in play; only an elimination takes it out again.
        armyRecord[army::kInPlay] = lordRecord[lord::kInPlay] > 0 ? 1 : 0;
        armyRecord[army::kX] = castleX;
        armyRecord[army::kY] = castleY;
        armyRecord[army::kSoldiers] = kStartSoldiers;
        armyRecord[army::kKnights] = 0;
        armyRecord[army::kArchers] = 0;
        // An absent lord's castle usually stands at 0, 0: the map border stays untouched.
        if (World::OnMap(castleX, castleY)) world.setFieldValue(castleX, castleY, field::kOwner, i);

        ApplyHeroStartValues(world.hero(i));
    }

    for (int type = 1; type <= kUnitTypes; ++type) {
        // Types count from 1 and the table from 0: type 4 reads element 3, attack 20 and 6 hit
        // points.
        const auto& [attack, hitPoints] = kUnitStartStats[static_cast<std::size_t>(type - 1)];
        world.unitStats[static_cast<std::size_t>(type)][kUnitAttack] = attack;
        world.unitStats[static_cast<std::size_t>(type)][kUnitHitPoints] = hitPoints;
    }
    for (int row = 1; row <= 3; ++row)
        for (int entry = 1; entry <= 3; ++entry) {
            // Row 3, entry 1 reads element [2][0], which is 3; the player's and the computer's
            // tables start out identical.
            const int32_t command =
                kStartCommands[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(entry - 1)];
            world.playerCommands[row][entry] = command;
            world.computerCommands[row][entry] = command;
        }

    // The first turn's hand-over wraps from lord 4 to lord 1.
    world.heroLord = 4;
    world.currentLord = 4;
    world.dungeonSteps = 0;
}

// The range check comes first, so a number that is no lord is never used as an index into the lord
// records.
bool LordInPlay(const World& world, int lord) { return World::IsLord(lord) && world.lords[lord][lord::kInPlay] > 0; }

// Lords out of play keep the difficulty they already have, which is 1 after ApplyNewGameDefaults.
void SetDifficultyOfLordsInPlay(World& world, int32_t value) {
    for (int i = 1; i <= kLordCount; ++i)
        if (LordInPlay(world, i)) world.lords[i][lord::kDifficulty] = value;
}

bool DifficultyButtonEnabled(const Game& game, int level) {
    return DifficultyLevelEnabled(level, game.general.unlockedDifficulty);
}

const char* DifficultyButtonPicture(const Game& game, int level) {
    return DifficultyButtonEnabled(game, level) ? "b3_sm.jpg" : "b3_sm_g.jpg";
}

void PrepareDifficultyChoice(Game& game) { game.newGame.difficultyChosen = false; }

// A made choice is tested first, so the tutorial can go on once a level is picked. Clearing the
// module loaded flag is what tells RunNewGameRoute to loop back to the selection.
bool LeaveDifficultyChoice(Game& game) {
    if (game.newGame.difficultyChosen) return true;
    if (game.tutorial.running) return false;
    game.world.setModuleLoaded(false);  // the scenario is given up: the selection starts afresh
    return true;
}

// A locked level still clicks but changes nothing and leaves the screen open.
void ChooseDifficulty(Game& game, int level) {
    PlayClick(game);
    if (!DifficultyButtonEnabled(game, level)) return;
    // The level is only the button's number; the lords store the value that the difficulty table
    // holds for it.
    SetDifficultyOfLordsInPlay(game.world, DifficultyAt(level).value);
    // Set before the screen is closed, because LeaveDifficultyChoice would otherwise treat the
    // closing as giving up the scenario.
    game.newGame.difficultyChosen = true;
    game.port.CloseScreen(Screen::Difficulty);
}

}  // namespace varnholt
