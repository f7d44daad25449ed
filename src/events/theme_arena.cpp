// The Arena Of Kings of scenario 4: every sixth game turn a fight to the death for a prize and the
// next rank. The rank is the lord's theme counter.

#include <algorithm>
#include <array>
#include <string>

#include "context/dialogs.h"
#include "context/game.h"
#include "display/map_display.h"
#include "dungeon/combat.h"
#include "events/theme_bargains.h"
#include "hero/hero_health.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr const char* kArenaPicture = "m1_arena.jpg";
constexpr int32_t kGamesTimer = 6;
// A computer lord keeps climbing once past the top rank, but wins no more prizes there.
constexpr int32_t kComputerRankLimit = 9;
// A Novice at rank 0 meets level 3, and rank 7, the last rank from which a human may compete,
// meets level 10.
constexpr int32_t kOpponentLevelAboveRank = 3;

// The index is the rank, so the table has to keep kArenaGrandChampion + 1 entries; ArenaRankName
// clamps to that range before it reads here.
constexpr std::array<const char*, 9> kRankNames{"Novice",   "Adept",    "Gladiator", "Expert",        "Widowmaker",
                                                "Razorman", "Myrmidon", "Champion",  "Grand Champion"};

constexpr const char* kArenaIntro =
    "This is the \"Arena of Kings\". The arena is known in the whole realm for the bloody gladiator games "
    "celebrated every month.";

// These are relative weights for DrawArenaOpponent, not percentages: with one fitting monster each
// of classes 1, 2 and 3 the sum is 255, and class 1 is drawn in 200 of 255 cases.
int32_t EncounterWeight(int32_t encounterClass) {
    if (encounterClass == 1) return 200;
    if (encounterClass == 3) return 5;
    return 50;
}

// Callers pass the rank after the promotion, so a first win pays 375 and the step to Grand
// Champion pays 8 * 375 = 3000. Ranks outside 1 to 8 pay nothing.
int32_t Prize(int32_t rank) { return rank >= 1 && rank <= kArenaGrandChampion ? kArenaPrizePerRank * rank : 0; }

// The hero meets monster m as in a duel: full health, and m counts as a duel opponent only for
// this fight.
bool FightInArena(Game& game, int m) {
    World& w = game.world;
    w.heroLord = w.currentLord;
    Record& hero = w.hero(w.heroLord);
    hero[hero::kHealth] = MaxHealth(hero);
    RecomputeHeroHealth(game);
    // The mark sits in the shared monster table. It has to be set before StartFight and is taken
    // back after FightWon has been read, whether the fight was won or lost.
    w.monsters[m][monster::kDuelOpponent] = 1;
    StartFight(game, m);
    game.port.ShowModal(Screen::Dungeon);
    const bool won = FightWon(game);
    w.monsters[m][monster::kDuelOpponent] = 0;
    return won;
}

// A computer lord wins without a fight. From rank 7 it gets rank 8 and 3000 gold, from rank 8 it
// gets rank 9 and no gold, and at rank 9 it leaves the timer alone.
void ComputerCompetes(Game& game, int l, Record& arena) {
    int32_t& rank = game.world.lords[l][lord::kThemeCounter];
    if (arena[site::kTimer] != 0 || rank >= kComputerRankLimit) return;
    arena[site::kTimer] = kGamesTimer;
    rank += 1;
    game.world.lords[l][lord::kGold] += Prize(rank);
}

}  // namespace

const char* ArenaRankName(int32_t rank) {
    return kRankNames[static_cast<std::size_t>(std::clamp<int32_t>(rank, 0, kArenaGrandChampion))];
}

int DrawArenaOpponent(Game& game, int32_t rank) {
    const World& w = game.world;
    const int32_t level = rank + kOpponentLevelAboveRank;
    // Both passes below use this one rule, so the running total ends exactly at the sum.
    auto weight = [&](int m) {
        const Record& monster = w.monsters[m];
        if (monster[monster::kPresent] <= 0 || monster[monster::kLevel] != level) return 0;
        return EncounterWeight(monster[monster::kEncounterClass]);
    };
    int32_t sum = 0;
    for (int m = 1; m <= kMonsterCount; ++m) sum += weight(m);
    // With no fitting monster the function leaves here, so Random is not asked to draw from an
    // empty range.
    if (sum == 0) return 0;
    // r lies between 1 and the sum. With weights 200, 0 and 50, r = 200 picks the first monster
    // and r = 201 the third; a weight of 0 is passed over because it does not raise the running
    // total.
    const int32_t r = game.Random(sum) + 1;
    int32_t running = 0;
    for (int m = 1; m <= kMonsterCount; ++m) {
        running += weight(m);
        if (running >= r) return m;
    }
    return 0;
}

void EnterArena(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    Record& arena = w.sites[site];
    if (w.lords[l][lord::kController] == lord::kComputer) return ComputerCompetes(game, l, arena);
    if (w.lords[l][lord::kController] != lord::kHuman) return;

    int32_t& rank = w.lords[l][lord::kThemeCounter];
    const int32_t timer = arena[site::kTimer];
    std::string text = kArenaIntro;
    bool open = false;
    // The timer is tested before the rank, so a Grand Champion also reads the waiting text while
    // the timer runs.
    if (timer > 0) {
        text += " The next games are going to start soon (" + std::to_string(timer) + " turns)";
    } else if (rank >= kArenaGrandChampion) {
        text =
            "This is the \"Arena of Kings\". You are the \"Grand Champion\" of the arena! Except for the other "
            "lords there is nobody you can challenge!";
    } else {
        text += " The games are ready to start. Do you want to compete?";
        open = true;
    }
    DialogRequest request;
    request.kind = Dialog::TwoChoice;
    request.picture = kArenaPicture;
    request.title = "Arena Of Kings";
    request.text = text;
    request.buttons = {std::string("Fight (Rank: ") + ArenaRankName(rank) + ")", "Leave"};
    request.disabledButton = open ? 0 : 1;
    if (game.port.ShowDialog(request) != 1 || !open) return;

    // The timer starts before the fight, so a lost fight uses up these games too.
    arena[site::kTimer] = kGamesTimer;
    // The opponent and the sign-up text go by the rank held before the fight; the promotion
    // follows only after a win.
    const int opponent = DrawArenaOpponent(game, rank);
    ShowPictureMessage(game, kArenaPicture, "The games begin...!",
                       std::string("You sign up as a \"") + ArenaRankName(rank) +
                           "\". The game master explains the rules to you. It is a fight to the death. The winner "
                           "will receive the prize and advance one rank. The higher the rank the more important "
                           "fights will be available.");
    if (!FightInArena(game, opponent)) return;
    rank += 1;
    const int32_t prize = Prize(rank);
    w.lords[l][lord::kGold] += prize;
    UpdateStatusPanel(game);
    ShowPictureMessage(game, kArenaPicture, "You won!",
                       std::string("Congratulations! You won the arena fight! You advance to the rank of ") +
                           ArenaRankName(rank) + ". You get the prize of " + std::to_string(prize) + " gold!");
}

}  // namespace varnholt
