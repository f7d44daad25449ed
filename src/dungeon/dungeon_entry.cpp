/*
 * Takes the hero from the campaign map to the dungeon screen in three stages. EnterDungeon clears
 * the grid, readies the hero and shows the wait screen, PlaceHeroOnFloor puts the hero on the
 * stairs, and OnDungeonShowTick swaps the two screens. The stages share the World record, where
 * dungeonActive tells a new run from a further floor of the same one.
 */
#include "dungeon/dungeon_entry.h"

#include "context/game.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "display/dungeon_display.h"
#include "dungeon/wait_screen.h"
#include "hero/hero_health.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {

void EnterDungeon(Game& game) {
    World& w = game.world;
    for (int x = 1; x <= kRoomColumns; ++x)
        for (int y = 1; y <= kRoomRows; ++y)
            for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p)
                w.room(x, y)[static_cast<std::size_t>(p)] = 0;
    w.heroLord = w.currentLord;
    if (!World::IsLord(w.heroLord)) return;
    Record& h = w.hero(w.heroLord);
    h[hero::kHealth] = MaxHealth(h);
    RecomputeHeroHealth(game);
    h[hero::kRations] = kDungeonRations;
    // Starts as the lord's own gold, so the sum handed back at the end replaces it: 50 here plus
    // 20 found returns 70.
    h[hero::kDungeonGold] = w.lords[w.heroLord][lord::kGold];
    w.armies[w.heroLord][army::kMovesLeft] = 0;
    w.floorReady = false;
    w.inDungeon = true;
    StartWaitScreen(game);
    game.port.ShowModal(Screen::Wait);
}

void PlaceHeroOnFloor(Game& game) {
    World& w = game.world;
    game.port.StopTimer(TimerId::WaitDots);
    game.port.StopTimer(TimerId::WaitMinimum);
    Record& h = w.hero(w.heroLord);
    for (int x = 1; x <= kRoomColumns; ++x)
        for (int y = 1; y <= kRoomRows; ++y)
            if (w.room(x, y)[room::kStairs] == 2 && w.room(x, y)[room::kExists] > 0) {
                h[hero::kColumn] = x;
                h[hero::kRow] = y;
                w.room(x, y)[room::kExplored] = 1;
            }
    PlayDungeonJingle(game);
    // Skipped on a further floor, where the step count and the hero's alive flag carry on.
    if (w.dungeonActive != 1) {
        w.dungeonSteps = 0;
        h[hero::kAlive] = 1;
        w.dungeonActive = 1;
        game.port.SetVisible(Screen::Dungeon, false);
        game.dungeon.fight.shown = false;
        game.dungeon.heroFlash = false;
        DrawFloor(game);
        game.port.Refresh(Display::DungeonFight);
        PlayAmbient1(game);
    }
    game.port.StartTimer(TimerId::DungeonShow, kDungeonShowMs);
}

void OnDungeonShowTick(Game& game) {
    game.port.StopTimer(TimerId::DungeonShow);
    game.port.CloseScreen(Screen::Wait);
    NotifyTutorial(game, TutorialEvent::DungeonEntered);
    // Cleared before the screen opens, since DungeonMayClose lets a close request pass while it is
    // set.
    game.world.dungeonClosed = false;
    game.port.ShowModal(Screen::Dungeon);
}

}  // namespace varnholt
