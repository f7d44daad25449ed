/*
 * Manages the short-lived finds on the map, kept in a fixed set of slots where a kActive of 0
 * means free. PlaceSpawns ages the slots and fills free ones by chance. EnterSpawnField looks up
 * the slot under the current lord's army and branches by kind, with message boxes and screens for
 * a human lord and direct results for a computer lord. AutomaticDungeonReward stands in for
 * playing the dungeon. Changes to a slot become visible through RefreshSpawnIcon and a refresh of
 * the map.
 */
#include "events/spawns.h"

#include <algorithm>

#include "context/dialogs.h"
#include "context/game.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "display/map_display.h"
#include "dungeon/dungeon_entry.h"
#include "economy/trading.h"
#include "events/theme_sites.h"
#include "hero/progression.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int kPlacementRounds = 10;
constexpr int32_t kPlacementDraw = 650;
constexpr int32_t kPlacementChance = 250;
constexpr int kAttempts = 1001;
constexpr int32_t kMinimumSpacing = 3;

// Taking Random(140) as 0 to 139, the shares are 31 wood, 30 iron, 20 trader, 30 dungeon and 29
// stone.
int32_t RollKind(Game& game) {
    const int32_t r = game.Random(140);
    if (r <= 30) return kWoodSpawn;
    if (r <= 60) return kIronSpawn;
    if (r <= 80) return kTraderSpawn;
    if (r <= 110) return kDungeonSpawn;
    return kStoneSpawn;
}

// A castle or army of a lord in play, or an active site.
bool Occupied(const World& w, int x, int y) {
    // Starts at lord 1, so army 0 does not block a field. Lords out of play are skipped, as their
    // records may still hold a position.
    for (int l = 1; l <= kLordCount; ++l) {
        if (w.lords[l][lord::kInPlay] <= 0) continue;
        if (w.lords[l][lord::kCastleX] == x && w.lords[l][lord::kCastleY] == y) return true;
        if (w.armies[l][army::kX] == x && w.armies[l][army::kY] == y) return true;
    }
    return SiteAt(w, x, y) != 0;
}

// Without a single enterable, unoccupied field no try can ever succeed; the slots then stay free
// without spending a million draws on a hopeless search.
bool AnyFieldCouldTakeASpawn(const World& w) {
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y)
            if (w.field(x, y)[field::kTerrainClass] > 0 && SpawnAt(w, x, y) == 0 && !Occupied(w, x, y)) return true;
    return false;
}

// Leaves kKind and kTurnsLeft as they were; kActive alone decides whether the slot is in use.
void ClearSlot(Record& slot) {
    slot[spawn::kActive] = 0;
    slot[spawn::kX] = 0;
    slot[spawn::kY] = 0;
}

// One random try. The slot is filled first and emptied again if the field turns out to be
// occupied, so callers must read kActive afterwards to learn the result.
void TryPosition(Game& game, int number) {
    World& w = game.world;
    Record& slot = w.spawns[number];
    const int x = game.Random(10) + 1;
    const int y = game.Random(10) + 1;
    if (w.field(x, y)[field::kTerrainClass] > 0 && SpawnAt(w, x, y) == 0) {
        slot[spawn::kActive] = 1;
        slot[spawn::kX] = x;
        slot[spawn::kY] = y;
        // A spawn starts with 7 to 13 turns.
        slot[spawn::kTurnsLeft] = game.Random(7) + 7;
    } else {
        ClearSlot(slot);
    }
    if (Occupied(w, x, y)) ClearSlot(slot);
}

// Empties the slot again when another active spawn of the same kind is closer than 3 steps. Spawns
// of different kinds may lie side by side.
void CheckSpacing(World& w, int number) {
    Record& slot = w.spawns[number];
    if (slot[spawn::kActive] <= 0) return;
    for (int other = 1; other <= kSpawnSlots; ++other) {
        const Record& o = w.spawns[other];
        if (other == number || o[spawn::kActive] <= 0 || o[spawn::kKind] != slot[spawn::kKind]) continue;
        if (StepDistance(o[spawn::kX], o[spawn::kY], slot[spawn::kX], slot[spawn::kY]) < kMinimumSpacing) {
            ClearSlot(slot);
            return;
        }
    }
}

// The inner loop looks for a free field, then the spacing check may empty the slot, which sends
// the outer loop round with a new kind and a new field. Both loops are bounded, so on a crowded
// map the slot can stay free; PlaceSpawns tests for that.
void PlaceInSlot(Game& game, int number) {
    Record& slot = game.world.spawns[number];
    for (int attempt = 0; attempt < kAttempts && slot[spawn::kActive] <= 0; ++attempt) {
        slot[spawn::kKind] = RollKind(game);
        for (int tries = 0; tries < kAttempts && slot[spawn::kActive] <= 0; ++tries) TryPosition(game, number);
        CheckSpacing(game.world, number);
    }
}

bool IsHuman(const World& w, int l) { return w.lords[l][lord::kController] == lord::kHuman; }

// Adds 2 or 3 units to the lord's property and frees the slot. Only a human lord sees the message,
// and the goods are added after it closes.
void CollectResource(Game& game, int l, int slot, int property, const char* picture, const char* title,
                     const char* text) {
    if (IsHuman(game.world, l)) ShowPictureMessage(game, picture, title, text);
    game.world.lords[l][property] += game.Random(2) + 2;
    game.world.spawns[slot][spawn::kActive] = 0;
}

void MeetTrader(Game& game, int l, int slot) {
    // Freed before the trade, so the trader is gone whether or not a deal is made.
    game.world.spawns[slot][spawn::kActive] = 0;
    if (!IsHuman(game.world, l)) return ComputerMeetsTrader(game, l);
    // A local object that lives until the function returns, so it still exists while the trading
    // screen is open.
    const EventEmblem emblem(game, kTraderEmblem);
    ShowPictureMessage(game, kSharedEventPicture, "Travelling trader!",
                       "You meet a travelling trader. Maybe you can trade some goods with him...");
    // The offer has to be rolled before the trading screen opens.
    RollTradeOffer(game);
    game.port.ShowModal(Screen::Trading);
}

void DungeonEntrance(Game& game, int l, int slot) {
    if (!IsHuman(game.world, l)) return AutomaticDungeonReward(game, l, slot);
    PlayDungeonJingle(game);
    const int answer = AskTwoChoice(
        game, "Dungeon",
        "You have found the entrance to a cursed dungeon. Mighty enemies and great treasures await you in the "
        "darkness. Your men are afraid - you need to enter the dungeon alone.",
        "enterthedungeon.jpg", "Enter dungeon", "Leave");
    // Answer 1 plays the dungeon and -1 takes the automatic reward. Any other answer leaves the
    // slot active, so the entrance can be visited again until its turns run out.
    if (answer == 1) {
        game.world.spawns[slot][spawn::kActive] = 0;
        EnterDungeon(game);
    } else if (answer == -1) {
        AutomaticDungeonReward(game, l, slot);
    }
}

struct DungeonReward {
    int32_t honor;
    int32_t spread;  // gold = Random(spread) + base
    int32_t base;
};

// Amounts by hero level, before AutomaticDungeonReward halves the gold and adjusts it. Level 1
// gives 500 to 749, levels 7 to 9 give 2500 to 6499. From level 10 on there is neither gold nor
// honor.
DungeonReward RewardFor(int32_t heroLevel) {
    if (heroLevel >= 10) return {0, 0, 0};
    if (heroLevel >= 7) return {4, 4000, 2500};
    if (heroLevel == 6) return {4, 3000, 2000};
    if (heroLevel >= 4) return {4, 2000, 1500};
    if (heroLevel >= 2) return {3, 500, 1000};
    return {2, 250, 500};
}

// Scales gold by the lord's difficulty value, in whole numbers. For 1000 gold, 0 or 1 gives 250, 4
// gives 667, 5 gives 750, 9 gives 875 and 12 gives 1500. The value 10 and values outside 0 to 12
// leave it unchanged.
int32_t AdjustByDifficulty(int32_t gold, int32_t d) {
    if (d == 0 || d == 1) return gold / 4;
    if (d == 2) return gold / 3;
    if (d == 3) return gold / 2;
    if (d == 4) return gold - gold / 3;
    if (d >= 5 && d <= 9) return gold - gold / (d - 1);
    if (d == 11) return gold + gold / 3;
    if (d == 12) return gold + gold / 2;
    return gold;
}

// The percentage for a hero level on top of the gold. Values outside 0 to 12 get 10.
int32_t LevelChance(int32_t d) {
    if (d == 0 || d == 1) return 20;
    if (d == 2) return 25;
    if (d == 3) return 30;
    if (d == 4) return 35;
    if (d >= 5 && d <= 8) return 40;
    if (d == 9) return 45;
    if (d == 10) return 50;
    if (d == 11) return 65;
    if (d == 12) return 75;
    return 10;
}

bool ThemeWithOneFind(int32_t scenario) { return scenario == 6 || scenario == 7 || scenario == 12; }

}  // namespace

int FirstFreeSlot(const World& world) {
    for (int s = 1; s <= kSpawnSlots; ++s)
        if (world.spawns[s][spawn::kActive] == 0) return s;
    return 0;
}

void PlaceSpawns(Game& game, bool tick) {
    World& w = game.world;
    bool changed = false;
    // Ageing comes before placing, so a slot that expires now can be filled again in the same
    // call.
    if (tick) {
        for (int s = 1; s <= kSpawnSlots; ++s) {
            Record& slot = w.spawns[s];
            if (slot[spawn::kActive] <= 0) continue;
            slot[spawn::kTurnsLeft] -= 1;
            if (slot[spawn::kTurnsLeft] > 0) continue;
            slot[spawn::kActive] = 0;
            changed = true;
        }
    }
    for (int round = 0; round < kPlacementRounds; ++round) {
        const int slot = FirstFreeSlot(w);
        // The order of the tests matters: no number is drawn without a free slot, and the whole
        // map is searched only after the draw has passed. A round with a free slot passes for 250
        // in 650, about 38 percent.
        if (slot != 0 && game.Random(kPlacementDraw) < kPlacementChance && AnyFieldCouldTakeASpawn(w)) {
            PlaceInSlot(game, slot);
            changed = changed || w.spawns[slot][spawn::kActive] > 0;
        }
        // An expired slot's icon goes when a later round picks that slot, or with the next full redraw.
        if (changed && slot != 0) RefreshSpawnIcon(game, slot);
    }
    if (changed) game.port.Refresh(Display::Map);
}

void EnterSpawnField(Game& game) {
    World& w = game.world;
    const int l = w.currentLord;
    // Nothing is collected while a battle is running; the spawn stays in its slot.
    if (!World::IsLord(l) || BattleRunning(game)) return;
    const int slot = SpawnAt(w, w.armies[l][army::kX], w.armies[l][army::kY]);
    if (slot == 0) return;
    // What the tutorial has placed for the player is not a computer lord's to take.
    if (!IsHuman(w, l) && TutorialKeepsSpawn(game, slot)) return;
    switch (w.spawns[slot][spawn::kKind]) {
    case kWoodSpawn:
        CollectResource(game, l, slot, lord::kWood, "wood.jpg", "Wood!",
                        "You come to a small forest. A band of lumberjacks have felled some trees and are just "
                        "cutting up the pieces. In the name of the kingdom you confiscate the wood.");
        // Sent after CollectResource, when the goods are already credited and the slot is free.
        if (IsHuman(w, l)) NotifyTutorial(game, TutorialEvent::WoodCollected);
        break;
    case kIronSpawn:
        CollectResource(game, l, slot, lord::kIron, "iron.jpg", "Iron!",
                        "You encounter a group of miners transporting their melted iron from the forge to their "
                        "homes. In the name of the kingdom you confiscate the ingots.");
        if (IsHuman(w, l)) NotifyTutorial(game, TutorialEvent::IronCollected);
        break;
    case kStoneSpawn:
        CollectResource(game, l, slot, lord::kStone, "stone.jpg", "Stones!",
                        "You come to a local quarry. The locals flee when they see your army approaching. In the "
                        "name of the kingdom you take their days work with you.");
        break;
    case kTraderSpawn: MeetTrader(game, l, slot); break;
    case kDungeonSpawn: DungeonEntrance(game, l, slot); break;
    default: break;
    }
    // Runs for each kind, even if a dungeon was left alone, since the cases above change gold,
    // goods or the slot without redrawing the spawn's icon.
    UpdateStatusPanel(game);
    RefreshSpawnIcon(game, slot);
    game.port.Refresh(Display::Map);
}

void AutomaticDungeonReward(Game& game, int l, int slot) {
    World& w = game.world;
    if (!World::IsLord(l)) return;
    // A slot number out of range is tolerated: the reward is still paid, but no spawn is freed.
    if (slot >= 1 && slot <= kSpawnSlots) w.spawns[slot][spawn::kActive] = 0;
    Record& lordRecord = w.lords[l];
    // Read before the possible level gain below, so the reward follows the level the hero arrived
    // with.
    const DungeonReward reward = RewardFor(lordRecord[lord::kHeroLevel]);
    const int32_t roll = reward.spread > 0 ? game.Random(reward.spread) + reward.base : 0;
    // Example: at hero level 3 a roll of 1200 is halved to 600, and difficulty 3 halves it again
    // to 300.
    lordRecord[lord::kGold] += AdjustByDifficulty(roll / 2, lordRecord[lord::kDifficulty]);
    lordRecord[lord::kHonor] += reward.honor;
    if (game.Random(100) < LevelChance(lordRecord[lord::kDifficulty])) {
        if (IsHuman(w, l)) {
            // A human lord has a full hero record, so the level is gained the regular way: select
            // the hero, fill the experience up to the need, then call RaiseLevel. The new level is
            // copied back because the lord record holds its own, which RewardFor and the city
            // shops read.
            w.heroLord = l;
            Record& hero = w.hero(l);
            hero[hero::kExperience] = hero[hero::kExperienceNeeded];
            RaiseLevel(game);
            lordRecord[lord::kHeroLevel] = hero[hero::kLevel];
        } else if (lordRecord[lord::kHeroLevel] < kTopHeroLevel) {
            lordRecord[lord::kHeroLevel] += 1;
        }
    }
    // Three scenarios get a single try at a theme find, the others five.
    const int finds = ThemeWithOneFind(ScenarioNumber(w)) ? 1 : 5;
    for (int i = 0; i < finds; ++i) DungeonThemeFind(game, l);
}

// Only asks; it pays nothing and leaves the slot active. On true the caller has to see to the
// reward. Without a lord, or off a dungeon entrance, it returns false and no question appears.
bool OfferDungeonCheat(Game& game) {
    const World& w = game.world;
    const int l = w.currentLord;
    if (!World::IsLord(l)) return false;
    const int slot = SpawnAt(w, w.armies[l][army::kX], w.armies[l][army::kY]);
    if (slot == 0 || w.spawns[slot][spawn::kKind] != kDungeonSpawn) return false;
    return AskQuestion(game, kDungeonCheatQuestion, "Yes", "No") == 1;
}

}  // namespace varnholt
