#pragma once
// A scripted human at the campaign: what a player does between the main menu and the end of a game,
// each step a click on the real screens through the Playthrough driver. It walks the army turn after
// turn and plays whatever comes up on the way: a battle is fought with its orders, a duel or a dungeon
// fight with its blows, a dungeon run room by room, every message answered.
//
//   CampaignPlayer player(p);
//   player.UseCheats(20, 1);                // twenty times "+ 1.000 gold", once "Some resources"
//   player.Build(kKeep);
//   player.Hire(kSoldier, 10);
//   player.MarchTo(8, 7);                    // fights the garrison and the lord's duel on arrival
//
// Fights against a far stronger foe (the dragon) and blows that would kill the hero are ended with the
// fight's own kill cheat, so that a run does not hang on luck; the counts in stats() say how often.

#include <functional>
#include <string>

#include "context/game.h"
#include "support/playthrough.h"

namespace varnholt::testing {

class CampaignPlayer {
public:
    // Buildings on the castle screen, troop types on the hiring screen.
    static constexpr int kBarracks = 1;
    static constexpr int kKeep = 3;
    static constexpr int kStables = 6;
    static constexpr int kWorkshop = 8;
    static constexpr int kSoldier = 1;
    static constexpr int kKnight = 2;
    static constexpr int kCatapult = 4;

    struct Stats {
        int steps = 0;         // move markers clicked on the campaign map
        int battles = 0;       // battles that came up on the battle panel
        int orders = 0;        // battle orders given (Attack!, Flank!, Defend!)
        int fights = 0;        // dungeon fights and duels
        int blows = 0;         // Thrust, Slash, Smash, Strike clicked
        int killCheats = 0;    // fights ended by the fight's kill cheat
        int dungeonRooms = 0;  // rooms entered in a dungeon
        int dungeonRuns = 0;   // dungeons entered
    };

    explicit CampaignPlayer(Playthrough& p);

    // The human lord, 0 when none is in play.
    static int HumanLord(const World& w);
    // Waits until the campaign screen waits for the human lord's order, playing what comes meanwhile.
    void WaitForOurTurn(int timeoutMs = 180000);
    // Options, the hidden corner, "Yes": the cheat screen; `gold` presses of "+ 1.000 gold" and
    // `resources` of "Some resources", then back to the game.
    void UseCheats(int gold, int resources);
    // Castle screen: the building's tile, "Build", back.
    void Build(int building);
    // Hiring screen: `count` presses on the troop type's button, back.
    void Hire(int type, int count);
    // Options, "Save/Load game", the slot's save or load button.
    void Save(int slot);
    void Load(int slot);
    // Walks the army to (x, y), one step a turn, until it stands there or `done` holds (read on the
    // program's thread). Battles, duels, fights and dungeons on the way are played out.
    void MarchTo(int x, int y, const std::function<bool(const Game&)>& done = {}, int timeoutMs = 600000);
    // Plays what comes up until `done` holds; on the human lord's turn with nothing else to do the turn
    // is skipped.
    void PlayUntil(const std::string& what, const std::function<bool(const Game&)>& done, int timeoutMs = 600000);
    // How many rooms a dungeon run enters before the hero leaves.
    void SetRoomsPerRun(int rooms) { roomsPerRun_ = rooms; }

    const Stats& stats() const { return stats_; }

private:
    // One look at the screens and one action if something asks for the player's hand. Returns true
    // when it did something.
    bool PlayWhatComes();
    bool GiveBattleOrder();
    bool StrikeBlow();
    bool ExploreDungeon();
    bool StepToward(int x, int y);
    void CampaignCommand(const std::string& command, const std::string& screen);

    Playthrough& p_;
    Stats stats_;
    int nextOrder_ = 0;
    int nextBlow_ = 0;
    int roomsPerRun_ = 4;
    int roomsThisRun_ = 0;
    bool inBattle_ = false;
    bool inFight_ = false;
    bool inDungeon_ = false;
};

}  // namespace varnholt::testing
