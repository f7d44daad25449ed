/*
 * Runs the hero's walk through a floor. A click goes through MoveHeroToward, which checks for a
 * door, to MoveHero, which changes the position and calls EnterRoom for an unexplored room; there
 * a monster or an event may be drawn and started, and AfterStep closes the move. The draws share
 * WeightedChoice over tables indexed by record number, with slot 0 left at weight 0 so that 0 can
 * mean none. Leave and BossRoom hand the dungeon gold to the lord before they call EndRun.
 */
#include "dungeon/exploration.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "context/dialogs.h"
#include "context/help_warnings.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "display/dungeon_display.h"
#include "display/map_display.h"
#include "dungeon/combat.h"
#include "dungeon/dungeon_help.h"
#include "dungeon/room_events.h"
#include "hero/hero_health.h"
#include "hero/items.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// The three tables share one index, the direction, and rows grow southwards: direction 0 gives
// column +0, row -1 and the north door.
constexpr std::array<int, 4> kDx{0, 1, 0, -1};  // north, east, south, west
constexpr std::array<int, 4> kDy{-1, 0, 1, 0};
constexpr std::array<int, 4> kDoor{room::kDoorNorth, room::kDoorEast, room::kDoorSouth, room::kDoorWest};

Record& Hero(Game& game) { return game.world.hero(game.world.heroLord); }
// Looks the room up from the hero's position at each call, so the result changes once the column
// or row does; a reference taken earlier stays with the old room.
Record& HeroRoom(Game& game) {
    const Record& h = Hero(game);
    return game.world.room(h[hero::kColumn], h[hero::kRow]);
}
bool InGrid(int x, int y) { return x >= 1 && x <= kRoomColumns && y >= 1 && y <= kRoomRows; }
bool HeroAlive(Game& game) { return Hero(game)[hero::kHealth] >= 1; }

// The gold found goes to the lord: an assignment, since the dungeon gold started as the lord's gold.
void HandOverDungeonGold(Game& game) {
    World& w = game.world;
    w.lords.set(w.heroLord, lord::kGold, Hero(game)[hero::kDungeonGold]);
    Hero(game)[hero::kDungeonGold] = 0;
    RedrawMap(game, true, false);
}

}  // namespace

void MoveHeroToward(Game& game, int direction) {
    if (direction < 0 || direction > 3 || game.dungeon.fight.shown || game.world.dungeonActive != 1) return;
    HideDungeonHover(game);
    if (TutorialRefuses(game, TutorialAction::DungeonMove)) return;
    const Record& h = Hero(game);
    const auto d = static_cast<std::size_t>(direction);
    if (game.world.roomValue(h[hero::kColumn], h[hero::kRow], kDoor[d]) != 1) return;
    MoveHero(game, h[hero::kColumn] + kDx[d], h[hero::kRow] + kDy[d]);
}

void MoveHero(Game& game, int x, int y) {
    if (!InGrid(x, y)) return;
    World& w = game.world;
    Record& h = Hero(game);
    HeroRoom(game)[room::kExplored] = 1;
    h[hero::kPreviousColumn] = h[hero::kColumn];
    h[hero::kPreviousRow] = h[hero::kRow];
    h[hero::kColumn] = x;
    h[hero::kRow] = y;
    // A stair room counts as explored on arrival, so the next line skips EnterRoom and no monster
    // or event is drawn for it.
    if (w.room(x, y)[room::kStairs] > 0) w.room(x, y)[room::kExplored] = 1;
    if (w.room(x, y)[room::kExplored] != 1) EnterRoom(game);
    // A flight may have put the hero back into another room meanwhile.
    if (HeroAlive(game)) HeroRoom(game)[room::kExplored] = 1;
    // An event stays until it clears itself, so its room keeps triggering.
    if (HeroRoom(game)[room::kEvent] > 0) HeroRoom(game)[room::kExplored] = 0;
    AfterStep(game);
}

// Fills a room if it is still empty and then starts what it holds. Contents already set are kept,
// since a draw needs the room to be unexplored with neither monster nor event. A dead hero skips
// the drawing and the fight.
void EnterRoom(Game& game) {
    World& w = game.world;
    Record& r = HeroRoom(game);
    if (r[room::kStairs] > 0) return UpdateHeroPanel(game);
    if (HeroAlive(game)) {
        if (w.lords.get(w.heroLord, lord::kController) == lord::kHuman)
            ShowPictureMessage(game, RoomPictureBase(r[room::kType]) + ".jpg", RoomName(r[room::kType]),
                               RoomDescription(r[room::kType]));
        if (r[room::kExplored] != 1 && r[room::kMonster] == 0 && r[room::kEvent] == 0) {
            int32_t roll = game.Random(100);
            if (TutorialForcesMonster(game)) roll = 100;  // the tutorial's first room holds its fight
            // A roll of 19 brings an event and 20 a monster, so the forced 100 lands on the
            // monster side; the tutorial line below then replaces the drawn monster with number 1.
            if (roll < 20) r[room::kEvent] = ChooseRoomEvent(game);
            else r[room::kMonster] = ChooseRoomMonster(game, Hero(game)[hero::kLevel]);
            if (TutorialForcesMonster(game)) r[room::kMonster] = 1;
        }
        if (r[room::kMonster] != 0 && r[room::kEvent] == 0 && r[room::kTreasure] == 0)
            r[room::kTreasure] = RollRoomTreasure(game, r[room::kMonster]);
        if (r[room::kMonster] != 0) StartFight(game, r[room::kMonster]);
    }
    // Read afresh at the hero's present position, which picks up an event drawn just above. Event
    // 1 is the boss room, 2 to 100 are ordinary events and other values start nothing.
    const int32_t event = HeroRoom(game)[room::kEvent];
    if (event == 1) BossRoom(game);
    else if (event >= 2 && event <= 100) RunRoomEvent(game, event);
    UpdateHeroPanel(game);
}

// Walks the running sum until it reaches p. With weights 0, 100, 75 the total is 175; p = 120 is
// past the 100 of index 1 and within the 175 of index 2, so 2 is returned. A zero weight leaves
// the sum unchanged and cannot be picked.
int WeightedChoice(Game& game, const std::vector<int32_t>& weights) {
    int64_t total = 0;
    for (int32_t weight : weights) total += weight;
    if (total <= 0) return 0;
    const int64_t p = game.Random(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX))) + 1;
    int64_t sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const int64_t before = sum;
        sum += weights[i];
        if (before < p && p <= sum) return static_cast<int>(i);
    }
    return 0;
}

std::vector<int32_t> RoomMonsterWeights(const World& w, int32_t level) {
    const RecordTable<kMonsterRecords>& m = w.monsters;
    std::vector<int32_t> weights(kMonsterCount + 1, 0);
    for (int i = 1; i <= kMonsterCount; ++i) {
        const int32_t lm = m[i][monster::kLevel];
        if (m[i][monster::kPresent] <= 0 || lm < level - 1 || lm > level + 1) continue;
        // The hero's own level is favoured, then one below, then one above. Class 1 then divides
        // by 4 in whole numbers and class 3 multiplies by 4: one level below, 75 becomes 18 or
        // 300.
        int32_t weight = lm == level ? 100 : lm == level - 1 ? 75 : 30;
        switch (m[i][monster::kEncounterClass]) {
        case 1: weight /= 4; break;
        case 3: weight *= 4; break;
        default: break;
        }
        weights[static_cast<std::size_t>(i)] = weight;
    }
    return weights;
}

int ChooseRoomMonster(Game& game, int32_t level) { return WeightedChoice(game, RoomMonsterWeights(game.world, level)); }

namespace {

// Classes rise with the monster's level: 1 to 4 below level 3, 2 to 5 at levels 3 and 4, 3 to 6 at
// 5 and 6, and 4 to 9 from 7 on. At level 5 a roll of 65 gives 3 + 2, class 5.
int32_t GoldClass(Game& game, int32_t level) {
    if (level >= 7) {
        const int32_t v = game.Random(130);
        return v < 31 ? 4 : v < 61 ? 5 : v < 81 ? 6 : v <= 100 ? 7 : v <= 120 ? 8 : 9;
    }
    const int32_t lowest = level >= 5 ? 3 : level >= 3 ? 2 : 1;
    const int32_t v = game.Random(100);
    return lowest + (v < 31 ? 0 : v < 61 ? 1 : v < 81 ? 2 : 3);
}

}  // namespace

int32_t RollRoomTreasure(Game& game, int monsterNumber) {
    const World& w = game.world;
    const int32_t lm = w.monsters.get(monsterNumber, monster::kLevel);
    int32_t r = game.Random(100);
    if (lm > 8) r = 100;  // the strongest monsters always leave an item
    // The sign tells the two kinds of treasure apart: negative is a gold class, positive an item
    // number, and 0 means that no item fitted.
    if (r < 70) return -GoldClass(game, lm);
    std::vector<int32_t> weights(kItemCount + 1, 0);
    for (int i = 1; i <= kItemCount; ++i) {
        const int32_t li = w.items[i][item::kLevel];
        if (w.items[i][item::kPresent] <= 0 || li < lm - 1 || li > lm + 1) continue;
        int32_t weight = li == lm ? 100 : li == lm + 1 ? 75 : 30;
        switch (w.items[i][item::kRarity]) {
        // Whole-number division makes rarity 1 items scarce: 100 becomes 3, 75 becomes 2, and 30,
        // for an item one level below the monster, becomes 0 and rules it out.
        case 1: weight /= 32; break;
        case 2: weight *= 2; break;
        case 3: weight *= 8; break;
        default: break;
        }
        weights[static_cast<std::size_t>(i)] = weight;
    }
    return WeightedChoice(game, weights);
}

std::vector<int32_t> BossWeights(const World& w, int32_t level) {
    const RecordTable<kMonsterRecords>& m = w.monsters;
    std::vector<int32_t> weights(kMonsterCount + 1, 0);
    for (int i = 1; i <= kMonsterCount; ++i) {
        const int32_t lm = m[i][monster::kLevel];
        // A boss stands two levels above the hero; a level 8 hero may meet level 9 as well as 10.
        if (m[i][monster::kPresent] <= 0 || !(lm == level + 2 || (lm == 9 && level == 8))) continue;
        const int32_t c = m[i][monster::kEncounterClass];
        // Class 1 is the likeliest here, the reverse of RoomMonsterWeights, where it is cut to a
        // quarter.
        weights[static_cast<std::size_t>(i)] = c == 1 ? 200 : c == 3 ? 5 : 50;
    }
    return weights;
}

int ChooseBoss(Game& game, int32_t level) { return WeightedChoice(game, BossWeights(game.world, level)); }

int ChooseBossTreasure(Game& game, int boss) {
    const World& w = game.world;
    const int32_t level = w.monsters.get(boss, monster::kLevel);
    std::vector<int32_t> weights(kItemCount + 1, 0);
    for (int i = 1; i <= kItemCount; ++i) {
        if (w.items[i][item::kPresent] <= 0 || w.items[i][item::kLevel] != level) continue;
        const int32_t c = w.items[i][item::kRarity];
        // Rarity 3 gets weight 0 and cannot be drawn. If no other item matches the boss's level
        // exactly, the choice is 0 and BossRoom holds no fight.
        weights[static_cast<std::size_t>(i)] = c == 1 ? 3 : c == 2 ? 200 : c == 3 ? 0 : 50;
    }
    return WeightedChoice(game, weights);
}

// Needs both a boss and a treasure for it; if either is 0, the dungeon counts as cleared and the
// run ends with gold and honor.
void BossRoom(Game& game) {
    const int boss = ChooseBoss(game, Hero(game)[hero::kLevel]);
    const int treasure = boss != 0 ? ChooseBossTreasure(game, boss) : 0;
    if (boss != 0 && treasure != 0) {
        PlaySpecialFanfare(game);
        ShowBossMessage(game, "m1_book.jpg", "Boss monster!",
                        "As you enter the room a cold shiver runs down your neck and all the hairs on your body "
                        "arise. You feel a presence here, an evil that should have never been unveiled by a living "
                        "being. You have found the boss monster!");
        HeroRoom(game)[room::kTreasure] = treasure;
        StartFight(game, boss);
        return;
    }
    HandOverDungeonGold(game);
    PlayFanfareVeryGood(game);
    ShowPictureMessage(game, "enterthedungeon.jpg", "Dungeon cleared!",
                       "You have killed all monsters in the dungeon. It appears there is no boss monster here. You "
                       "return to your waiting troops...with your treasures...");
    GrantClearingHonor(game);
    EndRun(game);
}

void GrantClearingHonor(Game& game) {
    World& w = game.world;
    const int32_t level = Hero(game)[hero::kLevel];
    const int32_t honor = level >= 1 && level <= 2    ? 2
                          : level >= 3 && level <= 4  ? 3
                          : level >= 5 && level <= 10 ? 4
                                                      : 0;
    w.lords.set(w.heroLord, lord::kHonor, w.lords.get(w.heroLord, lord::kHonor) + honor);
    UpdateStatusPanel(game);
    ShowPictureMessage(game, "honor.jpg", "Honor!",
                       "For clearing this dungeon you receive " + std::to_string(honor) + " honor points!");
}

void CloseDungeonScreen(Game& game) {
    game.world.inDungeon = false;
    NotifyTutorial(game, TutorialEvent::DungeonRunEnded);
    // Set before CloseScreen, because DungeonMayClose refuses a close request while it is false.
    game.world.dungeonClosed = true;
    game.port.CloseScreen(Screen::Dungeon);
}

void EndRun(Game& game) {
    // With this at 0, the next PlaceHeroOnFloor starts a new run instead of continuing this one.
    game.world.dungeonActive = 0;
    PlayAmbient2(game);
    CloseDungeonScreen(game);
}

// Closes each move and each meal, so eating also counts as a step. A dead hero gets no step,
// sorting or warnings, but the floor is still redrawn.
void AfterStep(Game& game) {
    World& w = game.world;
    if (HeroAlive(game)) {
        w.dungeonSteps += 1;
        SortBackpack(game);
        RunTurnStartWarnings(game);
        RecomputeHeroHealth(game);
    }
    if (w.dungeonActive != 1) game.port.CloseScreen(Screen::Dungeon);
    DrawFloor(game);
}

void Eat(Game& game) {
    PlayClick(game);
    HideDungeonHover(game);
    if (game.dungeon.fight.shown)
        return RefuseDuringFight(game, "Sorry, but during combat you can not take this action.");
    Record& h = Hero(game);
    if (h[hero::kHealth] >= MaxHealth(h)) {
        ShowPictureMessage(game, "m1_food.jpg", "Full health",
                           "You are at full health and there is no reason to waste one of your provisions! If you "
                           "are hurt, eating one of your provisions will restore some of your health.");
        return;
    }
    if (h[hero::kRations] < 1) {
        ShowPictureMessage(game, "m1_food.jpg", "Not enough food", "You do not have enough provisions left!");
        return;
    }
    h[hero::kRations] -= 1;
    // Four per level plus 10: a level 3 hero regains 22. RecomputeHeroHealth follows before the
    // panel is updated.
    h[hero::kHealth] += 4 * h[hero::kLevel] + 10;
    ShowPictureMessage(game, "m1_food.jpg", "Eat", "You eat one ration of your provisions and restore some health.");
    RecomputeHeroHealth(game);
    UpdateHeroPanel(game);
    AfterStep(game);
}

void Leave(Game& game) {
    PlayClick(game);
    HideDungeonHover(game);
    if (TutorialRefuses(game, TutorialAction::DungeonLeave)) return;
    if (game.dungeon.fight.shown)
        return RefuseDuringFight(game, "Sorry, but during combat you can not take this action.");
    if (AskTwoChoice(game, "Leave", "Do you really wish to leave this dungeon?", "m1_action_exit.jpg", "Yes", "No") !=
        1)
        return;
    HandOverDungeonGold(game);
    ShowPictureMessage(game, "hero1.jpg", "Leave",
                       "You return to your waiting troops with all the treasures you have found so far.");
    EndRun(game);
}

void DungeonOptions(Game& game) {
    PlayClick(game);
    HideDungeonHover(game);
    if (game.dungeon.fight.shown)
        return RefuseDuringFight(game, "Sorry, but during combat you can not access the option menu.");
    game.port.ShowModal(Screen::Options);
    // A game loaded or ended from the options ends this run too.
    if (game.world.dungeonActive != 1) {
        // Does the rest of EndRun's work directly, since dungeonActive is already no longer 1
        // here.
        PlayAmbient2(game);
        CloseDungeonScreen(game);
    }
}

bool DungeonMayClose(Game& game) {
    if (game.world.dungeonClosed) return true;
    ShowNotice(game, game.dungeon.fight.shown
                         ? "You cannot close the screen while in combat!"
                         : "Please exit a dungeon using the LEAVE button at the left bottom part of the screen.");
    return false;
}

}  // namespace varnholt
