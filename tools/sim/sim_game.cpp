/*
 * Plays a scenario with computer lords only and turns the result into text. PlayGame sets the
 * world up through StartGame, then hands the turn on again and again until one of its checks gives
 * an outcome. Between hand-overs a Watch notes which lords dropped out and tests the world's
 * invariants, writing into the same GameResult that the loop fills. At the end Summarise copies
 * the lords' state out of the world, so DescribeGame and DescribeBatch need only the results.
 */
#include "sim/sim_game.h"

#include <memory>
#include <sstream>

#include "campaign/turn_cycle.h"
#include "context/game.h"
#include "context/scenario_loader.h"
#include "events/sites.h"
#include "events/spawns.h"
#include "program/game_hooks.h"
#include "program/new_game.h"
#include "program/timers.h"
#include "sim/headless_port.h"
#include "world/army_strength.h"
#include "world/properties.h"
#include "world/scenario_table.h"

namespace varnholt::sim {
namespace {

// A new game runs the spawn pass and the site update this often before the first turn.
constexpr int kOpeningSpawnPasses = 11;
constexpr int kOpeningSiteUpdates = 12;
// CheckWorldInvariants accepts 0 to 4 moves left; 5 or -1 breaks the world.
constexpr int kMaxMovesLeft = 4;
constexpr int kTroopKinds = 5;  // army properties 10..14

bool InPlay(const World& w, int l) { return w.lords[l][lord::kInPlay] > 0; }

int LordsInPlay(const World& w) {
    int count = 0;
    for (int l = 1; l <= kLordCount; ++l) count += InPlay(w, l) ? 1 : 0;
    return count;
}

// Gives the highest-numbered lord in play, or 0 when there is none. PlayGame calls it only when
// exactly one lord is left, so the highest is also the only one.
int LastLordInPlay(const World& w) {
    int last = 0;
    for (int l = 1; l <= kLordCount; ++l)
        if (InPlay(w, l)) last = l;
    return last;
}

std::string Where(int x, int y) {
    std::ostringstream out;
    out << '(' << x << ", " << y << ')';
    return out.str();
}

// Sets up the scenario as the new game route does, with every lord a computer lord.
bool StartGame(Game& game, const GameSetup& setup) {
    // From here on a shipped scenario is known by its base name, whether the user gave the name or
    // the number.
    const std::string base = ScenarioBaseName(setup.scenario);
    // The scenario data is not read when the module file fails. On false, PlayGame returns a
    // result that still has its initial outcome, NotLoaded.
    if (!ReadModuleFile(game, base) || !ReadScenarioData(game)) return false;
    World& w = game.world;
    ApplyNewGameDefaults(w);
    // Comes after the defaults, so that whatever controllers they or the scenario set are
    // overwritten.
    for (int l = 1; l <= kLordCount; ++l) w.lords[l][lord::kController] = lord::kComputer;
    SetDifficultyOfLordsInPlay(w, setup.difficulty);
    // Stays at the custom theme unless the base name matches one of the shipped scenarios below.
    w.shownScenario = kCustomThemeScenario;
    for (int k = 1; k <= kScenarioCount; ++k)
        if (base == ScenarioAt(k).baseName) w.shownScenario = k;
    w.setModuleLoaded(true);
    for (int i = 0; i < kOpeningSpawnPasses; ++i) PlaceSpawns(game, false);
    for (int i = 0; i < kOpeningSiteUpdates; ++i) UpdateSites(game);
    return true;
}

// Compares the world with what it saw at the last look. It holds references to the world and the
// result, so both must outlive it, and PlayGame creates it only after StartGame has settled who
// takes part.
class Watch {
public:
    Watch(const Game& game, GameResult& result, bool checkInvariants)
        : w_(game.world), result_(result), checkInvariants_(checkInvariants) {
        // A lord who is out from the start is recorded as out, so it never counts as eliminated.
        for (int l = 1; l <= kLordCount; ++l) wasInPlay_[static_cast<std::size_t>(l)] = InPlay(w_, l);
    }

    // Returns false once the world is broken.
    bool Look() {
        // A lord in play at the last look and out now was eliminated in between, and gets the turn
        // count reached so far. Updating the flag right after keeps the same elimination from
        // being recorded twice.
        for (int l = 1; l <= kLordCount; ++l) {
            const auto i = static_cast<std::size_t>(l);
            if (wasInPlay_[i] && !InPlay(w_, l)) result_.lords[i].eliminatedInTurn = result_.turns;
            wasInPlay_[i] = InPlay(w_, l);
        }
        // Once broken, the world stays broken for this object: later looks skip the check, so the
        // problem text keeps describing the first fault found.
        if (!checkInvariants_ || broken_) return !broken_;
        if (auto problem = CheckWorldInvariants(w_)) {
            broken_ = true;
            result_.problem = *problem;
        }
        return !broken_;
    }
    bool broken() const { return broken_; }

private:
    const World& w_;
    GameResult& result_;
    bool checkInvariants_;
    bool broken_ = false;
    // Indexed by lord number from 1; entry 0 is unused.
    std::array<bool, kLordCount + 1> wasInPlay_{};
};

// Fills in every lord, including those out of play, but leaves eliminatedInTurn as the Watch set
// it. Buildings and fields are added to the zeros of a fresh result, so a second call on the same
// result would count them twice.
void Summarise(const World& w, GameResult& result) {
    for (int l = 1; l <= kLordCount; ++l) {
        LordSummary& s = result.lords[static_cast<std::size_t>(l)];
        s.inPlay = InPlay(w, l);
        s.faction = w.factionNames[static_cast<std::size_t>(l)];
        s.gold = w.lords[l][lord::kGold];
        // Relies on the five resource properties lying side by side from kHonor, in the order that
        // LordSummary::resources names.
        for (int r = 0; r < 5; ++r) s.resources[static_cast<std::size_t>(r)] = w.lords[l][lord::kHonor + r];
        s.strategy = w.lords[l][lord::kComputerStrategy];
        s.buildingGoal = w.lords[l][lord::kBuildingGoal];
        s.heroLevel = w.lords[l][lord::kHeroLevel];
        s.strength = ArmyStrength(w, l);
        // Counts how many of the nine building properties are not 0, whatever their values.
        for (int b = 0; b < 9; ++b) s.buildings += w.lords[l][lord::kFirstBuilding + b] != 0 ? 1 : 0;
        for (int x = 1; x <= kMapSize; ++x)
            for (int y = 1; y <= kMapSize; ++y) s.fields += w.field(x, y)[field::kOwner] == l ? 1 : 0;
    }
}

const char* OutcomeName(Outcome outcome) {
    switch (outcome) {
    case Outcome::NotLoaded: return "not loaded";
    case Outcome::Won: return "won";
    case Outcome::GameOver: return "game over";
    case Outcome::LastStanding: return "last lord standing";
    case Outcome::TurnLimit: return "turn limit";
    case Outcome::Stalled: return "stalled";
    case Outcome::Broken: return "broken";
    }
    return "?";
}

}  // namespace

// Goes lord by lord and stops at the first fault, so the order of the tests decides which message
// appears. Troop counts are tested for every lord, the castle and moves left only for lords in
// play, and the position only when the army is in play too.
std::optional<std::string> CheckWorldInvariants(const World& w) {
    for (int l = 1; l <= kLordCount; ++l) {
        const Record& a = w.armies[l];
        for (int t = 0; t < kTroopKinds; ++t)
            if (a[army::kSoldiers + t] < 0) return "lord " + std::to_string(l) + " has a negative troop count";
        if (!InPlay(w, l)) continue;
        const int cx = w.lords[l][lord::kCastleX], cy = w.lords[l][lord::kCastleY];
        // Must come before the field lookup below, which needs coordinates on the map. The army's
        // position is tested in the same order.
        if (!World::OnMap(cx, cy)) return "lord " + std::to_string(l) + "'s castle lies off the map";
        if (w.field(cx, cy)[field::kOwner] != l)
            return "lord " + std::to_string(l) + " does not own its castle field " + Where(cx, cy);
        if (a[army::kMovesLeft] < 0 || a[army::kMovesLeft] > kMaxMovesLeft)
            return "lord " + std::to_string(l) + " has " + std::to_string(a[army::kMovesLeft]) + " moves left";
        if (a[army::kInPlay] <= 0) continue;
        const int x = a[army::kX], y = a[army::kY];
        if (!World::OnMap(x, y)) return "lord " + std::to_string(l) + "'s army stands off the map " + Where(x, y);
        if (w.field(x, y)[field::kTerrainClass] <= 0)
            return "lord " + std::to_string(l) + "'s army stands on impassable " + Where(x, y);
    }
    return std::nullopt;
}

// Only one or two digits are tried as a number, which also keeps stoi from overflowing. "7"
// becomes the base name of scenario 7, while "99" is no scenario number and comes back unchanged
// as a file's base name, as does any other text.
std::string ScenarioBaseName(const std::string& argument) {
    if (!argument.empty() && argument.find_first_not_of("0123456789") == std::string::npos && argument.size() <= 2) {
        const int k = std::stoi(argument);
        if (IsScenarioNumber(k)) return ScenarioAt(k).baseName;
    }
    return argument;
}

GameResult PlayGame(const Folders& folders, const GameSetup& setup, bool checkEveryStep) {
    GameResult result;
    // Declared before the game that is built on it, so it is destroyed after it.
    HeadlessPort port;
    // The seeded generator is what ties a game to its seed: the number printed by DescribeGame is
    // the one passed in here.
    Game game(port, std::make_unique<SeededRandom>(setup.seed), folders);
    game.settings.autosave = false;  // the simulator keeps nothing on disk
    InstallGameHooks(game);
    if (!StartGame(game, setup)) {
        result.problem = "the scenario \"" + setup.scenario + "\" could not be read";
        return result;
    }
    World& w = game.world;
    Watch watch(game, result, true);
    // Both hooks count steps. The checking one can ignore what Look returns, because the Watch
    // remembers a broken world and the loop's next Look reports it once the hand-over is finished.
    if (checkEveryStep)
        port.onStatusReport = [&] {
            ++result.steps;
            watch.Look();
        };
    else port.onStatusReport = [&] { ++result.steps; };

    // The new game leaves lord 4 current, so the first hand-over begins game turn 1.
    int lastLord = w.currentLord;
    auto handOver = [&](auto&& run) {
        run();
        // A game turn begins when the lord number fails to rise. After lord 4, lord 1 gives 1 <= 4
        // and a new turn, while going from 1 to 3 past an eliminated lord 2 does not. With at most
        // one lord in play, each hand-over counts as a turn.
        if (w.currentLord <= lastLord || LordsInPlay(w) <= 1) ++result.turns;
        lastLord = w.currentLord;
    };
    handOver([&] { EndTurnNow(game); });
    // Preset, so that the turn limit below can leave the loop without naming an outcome.
    result.outcome = Outcome::TurnLimit;
    while (true) {
        // Looking first means that a broken world is reported as Broken even if the game also
        // ended in the same hand-over.
        if (!watch.Look()) {
            result.outcome = Outcome::Broken;
            break;
        }
        // Tested before the timer, so a game that ended and stopped its timer is not mistaken for
        // a stalled one. The flag alone does not mean a win: that also takes exactly one lord in
        // play.
        if (w.gameOver) {
            result.outcome = LordsInPlay(w) == 1 ? Outcome::Won : Outcome::GameOver;
            break;
        }
        if (LordsInPlay(w) == 1) {
            result.outcome = Outcome::LastStanding;
            break;
        }
        // With a limit of 1000 this is met once turn 1001 has begun, and the count is set back so
        // that the report says 1000.
        if (result.turns > setup.turnLimit) {
            result.turns = setup.turnLimit;
            break;
        }
        // The computer turn's timer hands a finished turn on; while a battle it started runs it idles.
        if (!port.TimerRunning(TimerId::ComputerTurnDone)) {
            result.outcome = Outcome::Stalled;
            result.problem = "no timer hands the turn of lord " + std::to_string(w.currentLord) + " on";
            break;
        }
        // An idle tick would leave the current lord unchanged, and handOver would count that as a
        // new turn. Without this test a hanging battle would run up to the limit and look like a
        // game without a winner.
        if (BattleRunning(game)) {
            result.outcome = Outcome::Stalled;
            result.problem = "a battle of lord " + std::to_string(w.currentLord) + " never ended";
            break;
        }
        handOver([&] { HandleTick(game, TimerId::ComputerTurnDone); });
    }
    // Every other outcome keeps winner at 0, which DescribeBatch takes as no win.
    if (result.outcome == Outcome::Won || result.outcome == Outcome::LastStanding) result.winner = LastLordInPlay(w);
    Summarise(w, result);
    return result;
}

std::string DescribeGame(int number, const GameSetup& setup, const GameResult& r) {
    std::ostringstream out;
    out << "game " << number << " (seed " << setup.seed << "): ";
    switch (r.outcome) {
    case Outcome::NotLoaded: out << r.problem; return out.str();
    case Outcome::Won:
        out << "lord " << r.winner << " (" << r.lords[static_cast<std::size_t>(r.winner)].faction << ") won in turn "
            << r.turns;
        break;
    case Outcome::LastStanding:
        out << "lord " << r.winner << " (" << r.lords[static_cast<std::size_t>(r.winner)].faction
            << ") is the last lord in play in turn " << r.turns << ", but the game did not end";
        break;
    case Outcome::GameOver: out << "the game ended in turn " << r.turns; break;
    case Outcome::TurnLimit: out << "no winner after " << r.turns << " turns"; break;
    case Outcome::Stalled: out << "stalled in turn " << r.turns << ": " << r.problem; break;
    case Outcome::Broken: out << "broken in turn " << r.turns << ": " << r.problem; break;
    }
    out << '\n';
    for (int l = 1; l <= kLordCount; ++l) {
        const LordSummary& s = r.lords[static_cast<std::size_t>(l)];
        // Leaves out lords who neither are in play nor were seen to drop out, such as those the
        // scenario does not use.
        if (!s.inPlay && s.eliminatedInTurn == 0) continue;
        out << "  lord " << l << ' ' << s.faction << ": ";
        if (s.eliminatedInTurn != 0) out << "eliminated in turn " << s.eliminatedInTurn;
        else
            out << "gold " << s.gold << ", army strength " << s.strength << ", buildings " << s.buildings << ", fields "
                << s.fields << ", honor/wood/iron/stone/gems " << s.resources[0] << '/' << s.resources[1] << '/'
                << s.resources[2] << '/' << s.resources[3] << '/' << s.resources[4] << ", hero level " << s.heroLevel
                << ", strategy " << s.strategy << " (goal " << s.buildingGoal << ')';
        out << '\n';
    }
    return out.str();
}

std::string DescribeBatch(const std::vector<GameResult>& results, double seconds) {
    std::array<int, kLordCount + 1> wins{};
    // Indexed by the numeric value of Outcome, from NotLoaded at 0 to Broken at 6. A new outcome
    // needs a larger array here, a higher bound in the loop below and a name in OutcomeName.
    int outcomes[7] = {};
    long turns = 0, steps = 0;
    for (const GameResult& r : results) {
        ++outcomes[static_cast<int>(r.outcome)];
        // Counts a last lord standing as a win too, since PlayGame sets winner for both outcomes.
        if (r.winner != 0) ++wins[static_cast<std::size_t>(r.winner)];
        turns += r.turns;
        steps += r.steps;
    }
    std::ostringstream out;
    out << results.size() << " games, " << turns << " game turns, " << steps << " computer steps";
    // The rate is left out when no time was measured, which avoids dividing by zero. The fraction
    // is dropped: 1300 turns in 2.4 seconds print as 541.
    if (seconds > 0) out << ", " << static_cast<long>(static_cast<double>(turns) / seconds) << " game turns per second";
    out << '\n';
    for (int l = 1; l <= kLordCount; ++l)
        if (wins[static_cast<std::size_t>(l)] != 0)
            out << "  lord " << l << " won " << wins[static_cast<std::size_t>(l)] << '\n';
    for (int o = 0; o < 7; ++o)
        if (outcomes[o] != 0) out << "  " << OutcomeName(static_cast<Outcome>(o)) << ": " << outcomes[o] << '\n';
    // Whole-number division: 7 turns over 2 games print as 3. Games that stalled or met the limit
    // count towards the average as well.
    if (!results.empty()) out << "  average length " << turns / static_cast<long>(results.size()) << " turns\n";
    return out.str();
}

}  // namespace varnholt::sim
