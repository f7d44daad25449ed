#pragma once
// What the rules and screens below the tutorial tell it and ask it. They name what happened; the
// tutorial (its own folder, on top) decides whether that moves it on, and which actions it refuses
// at its current step. Without the tutorial's answers nothing moves on and nothing is refused.

namespace varnholt {

class Game;

// The blink of the tutorial's pointers and of the city choice dialog's hand.
inline constexpr int kTutorialTimerMs = 1000;

enum class TutorialEvent {
    ScenarioChosen,      // the scenario selection closed on a scenario
    GameStarted,         // "Start the game"
    WoodCollected,       // the human lord's army collected wood
    IronCollected,       // the human lord's army collected iron
    BuildOpened,         // the campaign's "Build"
    BuildingTileChosen,  // a tile of the buildings screen; detail: the building 1..9
    BuildingBuilt,       // "Build" on the buildings screen built it
    BuildingsLeft,       // "Back" on the buildings screen
    HireOpened,          // the campaign's "Hire"
    SoldierHired,        // a soldier battalion was hired; detail: the lord whose army took it
    HireLeft,            // "Back" on the hire screen
    DungeonEntered,      // the wait screen gave way to the dungeon screen
    ItemKept,            // "Keep for yourself" on the found item screen
    FightStarted,        // a fight began on the dungeon screen
    OpponentSlain,       // the hero won a fight
    DungeonRunEnded,     // the dungeon run is over (left, cleared or the hero fell)
    CityEntered,         // the human lord's army entered a city
    CityAttacked,        // "Conquer" on the city screen
    BattleEnded,         // the battle the player fought is over
};

// Actions the tutorial refuses while it runs; a refused action shows its message and stops.
enum class TutorialAction {
    DungeonMove,    // to a neighbouring room, before the first room is to be entered
    DungeonLeave,   // "Leave", before the fight lesson
    FightAction,    // Thrust, Slash, Smash, Strike, Heal, Retreat, before the fight lesson
    BattleCommand,  // a battle order, before the orders are explained
    SellFoundItem,  // selling the item the tutorial asks to keep
};

struct TutorialHooks {
    void (*event)(Game& game, TutorialEvent event, int detail) = nullptr;
    bool (*refuses)(Game& game, TutorialAction action) = nullptr;
    bool (*holdsBlows)(const Game& game) = nullptr;
    bool (*forcesMonster)(const Game& game) = nullptr;
    bool (*protectsHero)(Game& game) = nullptr;
    bool (*keepsSpawn)(const Game& game, int slot) = nullptr;
};

// Tells the tutorial what happened.
void NotifyTutorial(Game& game, TutorialEvent event, int detail = 0);
// True when the tutorial refuses the action (it has shown why).
bool TutorialRefuses(Game& game, TutorialAction action);
// The opponent's blows are held back until the fight lesson.
bool TutorialHoldsBlows(const Game& game);
// The first new room entered in the dungeon lesson always holds monster 1.
bool TutorialForcesMonster(const Game& game);
// The protected fight of the lesson: a hero at health 0 or less is healed. True when it was.
bool TutorialProtectsHero(Game& game);
// The spawn in `slot` is one the tutorial placed for the player: the computer lords keep away from it.
bool TutorialKeepsSpawn(const Game& game, int slot);

}  // namespace varnholt
