/*
 * Settles a finished battle and decides whether the whole game is over. EndBattle closes the panel
 * and its clocks, notes which sides are wiped out, raises the undead, writes the counts back, and
 * only then hands a clear winner to Victory or Defeat before the turn changes. Those two claim the
 * field or, on the loser's castle, go on to the assault or the defence. CheckGameEnd runs apart
 * from this sequence and judges by which lords are still in play.
 */
#include "battle/battle_end.h"

#include "battle/battle_live.h"
#include "battle/battle_rules.h"
#include "battle/battle_start.h"
#include "context/dialogs.h"
#include "context/general_data.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "display/hover_help.h"
#include "display/map_display.h"
#include "world/properties.h"

namespace varnholt {
namespace {

bool StandsOnCastleOf(const World& w, int army, int castleLord) {
    return w.armies.get(army, army::kX) == w.lords.get(castleLord, lord::kCastleX) &&
           w.armies.get(army, army::kY) == w.lords.get(castleLord, lord::kCastleY);
}

// Armies and lords share one numbering, so the army's number is stored directly as the owner of
// the field.
void ClaimFieldUnderArmy(World& w, int army) {
    w.setFieldValue(w.armies.get(army, army::kX), w.armies.get(army, army::kY), field::kOwner, army);
}

// The enemy side is wiped out, the player's is not.
void Victory(Game& game) {
    World& w = game.world;
    const BattleSide& enemy = w.enemySide;
    if (enemy.army == 0 && enemy.eventSite > 0) game.hooks.SiteBattleWon(game, enemy.eventSite);
    // The winner's own position is tested, so it must still stand on the battlefield here;
    // EndBattle sends home only the loser, and after this call.
    if (!StandsOnCastleOf(w, w.playerSide.army, enemy.army)) ClaimFieldUnderArmy(w, w.playerSide.army);
    else AssaultEnemyCastle(game);
}

// The player's side is wiped out, the enemy's is not.
void Defeat(Game& game) {
    World& w = game.world;
    if (!StandsOnCastleOf(w, w.enemySide.army, w.playerSide.army)) ClaimFieldUnderArmy(w, w.enemySide.army);
    else DefendOwnCastle(game);
}

// The game is over: no turn goes on, and no clock of the campaign or the battle ticks.
void EndTheGame(Game& game) {
    ChangeTurn(game, TurnEvent::GameEnds);
    game.port.StopTimer(TimerId::InGameHelp);
    StopBattleTimers(game);
}

// Only a win in the highest scenario unlocked so far opens another: with 3 unlocked, winning 3
// gives 4, while winning 2 again changes nothing.
void UnlockNextScenario(Game& game) {
    GeneralData& progress = game.general;
    if (progress.unlockedScenarios != game.world.shownScenario || progress.unlockedScenarios >= kHighestUnlock) return;
    progress.unlockedScenarios += 1;
    WriteGeneralData(game);
    PlayFanfareGood(game);
    ShowNotice(game, "Congratulations! A new scenario has become available!");
}

void UnlockNextDifficulty(Game& game) {
    GeneralData& progress = game.general;
    const int32_t difficulty = game.world.lords.get(game.world.currentLord, lord::kDifficulty);
    int32_t& unlocked = progress.unlockedDifficulty;
    if (difficulty < unlocked || unlocked >= kHighestUnlock) return;
    unlocked += 1;
    // A win above the unlocked level skips ahead: with 2 unlocked, winning at 5 first gives 3 and
    // then 6, one more than the level won.
    if (difficulty >= unlocked) unlocked = difficulty + 1;
    WriteGeneralData(game);
    PlayFanfareGood(game);
    ShowNotice(game, "Congratulations! A new difficulty level has become available!");
}

}  // namespace

// Has to run before WriteBackSide: losses are the army record's old counts minus the side's
// present ones, and writing back first would leave no difference to measure.
void RaiseUndead(Game& game, BattleSide& side) {
    World& w = game.world;
    const int l = side.army;
    if (w.lords.get(l, lord::kInPlay) <= 0 || w.lords.get(l, lord::kSoulSacrifice) <= 0) return;
    w.lords.set(l, lord::kSoulSacrifice, 0);
    for (int kind = 1; kind <= kTroopKinds; ++kind) {
        int32_t& count = side.counts[static_cast<std::size_t>(kind)];
        // A side that ends with more than it started with (the tutorial's reinforcement) lost nothing.
        const int32_t lost = std::max(w.armies.get(l, army::kSoldiers + kind - 1) - count, 0);
        // Losing 11 raises 2, losing 3 rounds down to 0 and is lifted to 1, and losing none raises
        // none.
        int32_t rise = lost / 4;
        if (rise == 0 && lost >= 1) rise = 1;
        count += rise;
    }
    if (w.lords.get(l, lord::kController) == lord::kHuman)
        ShowPictureMessage(game, "m1_book.jpg", "Soulstone",
                           "Do you remember your sacrifice at the soulstone? As you see how some of your fallen men "
                           "rise to serve you as undeads you sure do.");
}

BattleOutcome EndBattle(Game& game) {
    World& w = game.world;
    NotifyTutorial(game, TutorialEvent::BattleEnded);
    StopBattleMusic(game);
    StopBattleTimers(game);
    game.port.StopTimer(TimerId::InGameHelp);
    game.battlePanelShowing = false;
    game.battle.view.armyDisplay.visible = false;
    HideHelpPanels(game);
    game.port.Refresh(Display::BattlePanel);

    BattleSide& player = w.playerSide;
    BattleSide& enemy = w.enemySide;
    // The battle was decided before the dead rise: a beaten side keeps its risen battalions but is
    // still beaten (sent home, its castle stormed), as the message it has already seen says.
    const bool playerOut = WipedOut(w, player);
    const bool enemyOut = WipedOut(w, enemy);
    RaiseUndead(game, enemy);
    RaiseUndead(game, player);
    WriteBackSide(w, player);
    WriteBackSide(w, enemy);
    UpdateStatusPanel(game);

    // Stays undecided after a retreat with troops left on both sides; the code that ordered the
    // retreat has already sent that army home.
    BattleOutcome outcome = BattleOutcome::Undecided;
    if (playerOut && enemyOut) {
        outcome = BattleOutcome::Draw;
        SendArmyHome(w, player.army);
        SendArmyHome(w, enemy.army);
    } else if (enemyOut) {
        outcome = BattleOutcome::Won;
        Victory(game);
        SendArmyHome(w, enemy.army);
    } else if (playerOut) {
        outcome = BattleOutcome::Lost;
        Defeat(game);
        SendArmyHome(w, player.army);
    }

    RedrawMap(game, true, false);
    const int current = w.currentLord;
    // Asks about the lord whose turn it is, not the player's side: a computer lord without moves
    // gets the plain BattleEnds.
    const bool movesSpent =
        w.lords.get(current, lord::kController) == lord::kHuman && w.armies.get(current, army::kMovesLeft) < 1;
    ChangeTurn(game, movesSpent ? TurnEvent::BattleEndsTurn : TurnEvent::BattleEnds);
    return outcome;
}

void CheckGameEnd(Game& game) {
    World& w = game.world;
    int human = 0;
    for (int l = 1; l <= kLordCount && human == 0; ++l)
        if (w.lords[l][lord::kController] == lord::kHuman) human = l;
    // A human lord out of play loses at once, whatever the state of the computer lords. Otherwise
    // one computer lord in play keeps the game going, and with none left it counts as won, even if
    // no lord is human.
    if (human == 0 || w.lords[human][lord::kInPlay] > 0) {
        for (int l = 1; l <= kLordCount; ++l)
            if (w.lords[l][lord::kController] == lord::kComputer && w.lords[l][lord::kInPlay] > 0) return;
        PlayFanfareExcellent(game);
        ShowGameOver(game, "Victory!", "m1_victory.jpg", kVictoryText);
        // The difficulty unlock reads the current lord, so both unlocks come before EndTheGame
        // changes the turn.
        UnlockNextScenario(game);
        UnlockNextDifficulty(game);
        EndTheGame(game);
    } else {
        EndTheGame(game);
        PlaySpecialFanfare(game);
        ShowGameOver(game, kGameLostTitle, "m1_castle2.jpg", kGameLostText);
    }
    w.gameOver = true;
    w.campaignClosedByGameEnd = true;
    game.port.CloseScreen(Screen::Campaign);
}

}  // namespace varnholt
