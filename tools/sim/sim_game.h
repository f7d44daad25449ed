#pragma once
// One all-computer game from a scenario's start to its end or a turn limit, driven the way the
// campaign screen drives it: the turn cycle runs each computer turn and its timer hands the turn on.
// Nothing here decides anything the rules decide; it only starts the game, fires the hand-over
// timer and watches.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "files/folders.h"
#include "world/world.h"

namespace varnholt::sim {

struct GameSetup {
    std::string scenario;  // base name of the module file, or a scenario number 1..13
    uint32_t seed = 1;
    int turnLimit = 1000;  // game turns: an all-computer game of the slower scenarios runs 500 to 800
    int32_t difficulty = 1;
};

enum class Outcome {
    NotLoaded,     // the scenario could not be read
    Won,           // the rules ended the game with one lord left
    GameOver,      // the rules ended the game otherwise
    LastStanding,  // one lord left in play, but the rules did not end the game
    TurnLimit,     // still running after the last turn
    Stalled,       // nothing handed the turn on (for instance a battle that never ended)
    Broken,        // the world broke an invariant
};

struct LordSummary {
    bool inPlay = false;
    std::string faction;
    int32_t gold = 0;
    std::array<int32_t, 5> resources{};  // honor, wood, iron, stone, gems
    int32_t strategy = 0;
    int32_t buildingGoal = 0;
    int32_t heroLevel = 0;
    int32_t strength = 0;
    int32_t buildings = 0;
    int32_t fields = 0;
    int eliminatedInTurn = 0;  // 0 = not eliminated
};

struct GameResult {
    Outcome outcome = Outcome::NotLoaded;
    int turns = 0;   // game turns begun
    int steps = 0;   // computer steps and automatic battles seen
    int winner = 0;  // the lord left, for Won and LastStanding
    std::array<LordSummary, kLordCount + 1> lords{};
    std::string problem;  // what stalled or broke
};

// Returns the first broken world invariant, or nothing: lords in play own their castle fields;
// armies in play stand on enterable map fields; moves left 0..4; troop counts never negative.
// Whose land an army stands on is not checked: the field entry leaves the winner of a battle on the
// loser's field and sends a refused army back to a field someone else may have claimed since.
std::optional<std::string> CheckWorldInvariants(const World& world);

// The base name of a scenario argument: a number 1..13 names a shipped scenario.
std::string ScenarioBaseName(const std::string& argument);

// Plays one game. With `checkEveryStep` the invariants are checked after every computer step and
// automatic battle, otherwise after every turn.
GameResult PlayGame(const Folders& folders, const GameSetup& setup, bool checkEveryStep = false);

// A line or a few describing one game, and the summary over many.
std::string DescribeGame(int number, const GameSetup& setup, const GameResult& result);
std::string DescribeBatch(const std::vector<GameResult>& results, double seconds);

}  // namespace varnholt::sim
