// The battles no human takes part in, resolved at once with the rules of the shown battle.

#include "battle/battle_rules.h"
#include "battle/battle_start.h"
#include "context/dialogs.h"
#include "context/sound.h"
#include "display/map_display.h"
#include "display/status_report.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

bool HasTroops(const World& w, int army) {
    for (int p = army::kSoldiers; p <= army::kOtherTroops; ++p)
        if (w.armies.get(army, p) != 0) return true;
    return false;
}

// One army's half of a round: it chooses its command, then retreats home or strikes.
void FightHalfRound(Game& game, Fighter self, Fighter other) {
    World& w = game.world;
    if (ChooseCommand(game, self, other) == kRetreatCommand) {
        w.battleOver = true;
        SendArmyHome(w, self.side.army);
        return;
    }
    StrikeWithAll(game, self, other, ArcherHalving::AfterBonus);
    MaybeArmActionFlag(game, self.side);
}

}  // namespace

void AutoBattle(Game& game, int firstArmy, int secondArmy) {
    World& w = game.world;
    w.battleOver = false;
    FillSide(w, w.playerSide, firstArmy);
    FillSide(w, w.enemySide, secondArmy);
    // The army that moves fights by the player's table, the other by the computer's.
    const Fighter first{w.playerSide, w.playerCommands};
    const Fighter second{w.enemySide, w.computerCommands};
    for (int round = 1;; ++round) {
        first.side.currentHitPoints = SideHitPoints(w, first.side);
        second.side.currentHitPoints = SideHitPoints(w, second.side);
        FightHalfRound(game, first, second);
        FightHalfRound(game, second, first);
        if (WipedOut(w, first.side) || WipedOut(w, second.side)) w.battleOver = true;
        if (round == kLastAutoBattleRound) {
            for (int a : {firstArmy, secondArmy})
                if (a > 0) SendArmyHome(w, a);
            break;
        }
        if (w.battleOver) break;
    }
    // The callers write the survivors back and then refresh the lord status report.
    UpdateStatusPanel(game);
}

namespace {

void FightBetweenComputerLords(Game& game, int mover, int holder) {
    World& w = game.world;
    if (!World::IsLord(mover) || !World::IsLord(holder)) return;
    w.enemySide.neutralPicture = 0;
    AutoBattle(game, mover, holder);
    WriteBackSide(w, w.playerSide);
    WriteBackSide(w, w.enemySide);
    if (!HasTroops(w, mover)) {
        SendArmyHome(w, mover);
        return;
    }
    const bool onHolderCastle = w.armies[mover][army::kX] == w.lords.get(holder, lord::kCastleX) &&
                                w.armies[mover][army::kY] == w.lords.get(holder, lord::kCastleY);
    if (!onHolderCastle) {
        SendArmyHome(w, holder);
        return;
    }
    PlayFanfareVeryGood(game);
    ShowPictureMessage(
        game, FactionLogoName(holder), "Defeat!",
        "The " + w.factionNames[static_cast<std::size_t>(holder)] + " has been defeated in the thornfeud!");
    w.lords[holder][lord::kInPlay] = 0;
    w.armies[holder][army::kInPlay] = 0;
    CheckGameEnd(game);
}

}  // namespace

void RunAutomaticBattle(Game& game, int mover, int holder) {
    FightBetweenComputerLords(game, mover, holder);
    RefreshStatusReport(game);  // the report shows the armies as the battle left them
}

}  // namespace varnholt
