#include "campaign/turn_cycle.h"

#include "persist/savegame.h"

#include "ai/computer_turn.h"
#include "battle/battle_live.h"
#include "battle/battle_rules.h"
#include "context/dialogs.h"
#include "context/help_warnings.h"
#include "context/sound.h"
#include "display/hover_help.h"
#include "display/map_display.h"
#include "events/sites.h"
#include "events/spawns.h"
#include "world/properties.h"

namespace varnholt {
namespace {

int Controller(const World& w, int l) { return w.lords.get(l, lord::kController); }

// Every lord in play owns its castle field again, whatever crossed it during the turn.
void ReclaimCastleFields(World& w) {
    for (int l = 1; l <= kLordCount; ++l)
        if (w.lords[l][lord::kInPlay] > 0)
            w.setFieldValue(w.lords[l][lord::kCastleX], w.lords[l][lord::kCastleY], field::kOwner, l);
}

// Steps on to the next lord in play; each passage back to lord 1 starts a game turn. Returns false
// when no lord in play was found within the limit.
bool AdvanceToNextLordInPlay(Game& game) {
    World& w = game.world;
    for (int advance = 0; advance < kMaxLordAdvances; ++advance) {
        w.currentLord += 1;
        if (w.currentLord > kLordCount) {
            w.currentLord = 1;
            PlaceSpawns(game, true);
            UpdateSites(game);
        }
        w.armies[w.currentLord][army::kMovesLeft] = kMovesPerTurn;
        if (w.lords[w.currentLord][lord::kInPlay] == 1) return true;
    }
    return false;
}

void PlayComputerTurn(Game& game) {
    World& w = game.world;
    ChangeTurn(game, TurnEvent::ComputerTurnStarts);
    for (int step = 0; step < kMaxComputerSteps; ++step) {
        ComputerTurnStep(game);
        if (w.armies[w.currentLord][army::kMovesLeft] <= 0) break;
    }
    ChangeTurn(game, TurnEvent::ComputerStepsDone);
}

// Ends the current lord's turn and starts the next one's: a human lord's waits for the player, a
// computer lord's is played at once.
void HandTurnOn(Game& game) {
    World& w = game.world;
    ChangeTurn(game, TurnEvent::TurnHandedOn);
    if (!w.gameOver) {
        RedrawMap(game, false, true);
        ReclaimCastleFields(w);
        if (!AdvanceToNextLordInPlay(game)) {
            w.gameOver = true;
            ShowPictureMessage(game, "night.jpg", "Game Over!",
                               "All adventurers have died in the wicked labyrinths! The adventures and this game "
                               "are over!");
        }
        const int l = w.currentLord;
        if (w.lords[l][lord::kInPlay] > 0 && !w.gameOver) {
            if (Controller(w, l) == lord::kHuman) {
                ChangeTurn(game, TurnEvent::HumanTurnStarts);
                // The tutorial's steps are not part of a saved game, so its turns are not autosaved.
                if (!game.tutorial.running) WriteAutosave(game);
                RunTurnStartWarnings(game);
            } else if (Controller(w, l) == lord::kComputer) PlayComputerTurn(game);
        }
    }
    if (w.gameOver) {
        ChangeTurn(game, TurnEvent::GameEnds);
        w.campaignClosedByGameEnd = true;
        game.port.CloseScreen(Screen::Campaign);
    }
    RedrawMap(game, true, true);
}

}  // namespace

void SettleTurn(Game& game) {
    if (game.turn.phase == TurnPhase::HandOnNow) HandTurnOn(game);
}

void EndTurnNow(Game& game) {
    ChangeTurn(game, TurnEvent::TurnGivenUp);
    SettleTurn(game);
}

bool PlayersTurn(const Game& game) { return Controller(game.world, game.world.currentLord) == lord::kHuman; }

void OnComputerTurnTimer(Game& game) {
    // While a battle the computer lord started is running, the hand-over waits for it.
    if (BattleRunning(game)) return;
    game.port.StopTimer(TimerId::ComputerTurnDone);
    if (game.turn.phase == TurnPhase::ComputerDone) ChangeTurn(game, TurnEvent::TurnGivenUp);
}

void OnEndOfMovesTimer(Game& game) {
    // The player's last step ended the turn while a screen of the lord's was opened: it waits for it.
    if (game.turn.phase == TurnPhase::LordScreen) return;
    game.port.StopTimer(TimerId::EndOfMoves);
    if (game.turn.phase == TurnPhase::MovesSpent) ChangeTurn(game, TurnEvent::TurnGivenUp);
}

void RefuseDuringBattle(Game& game) {
    HoldBattleForNotice(game);
    ShowNotice(game, kBattleRefusal);
    ResumeBattleAfterNotice(game);
}

void SkipTurn(Game& game) {
    ResetHoverHelp(game);
    if (game.battlePanelShowing) {
        RefuseDuringBattle(game);
        return;
    }
    if (!PlayersTurn(game)) return;
    PlayClick(game);
    ChangeTurn(game, TurnEvent::TurnGivenUp);
}

void OpenPortal(Game& game) {
    ResetHoverHelp(game);
    if (game.tutorial.running) {
        ShowNotice(game, "Sorry, during the tutorial this is not possible.");
        return;
    }
    if (game.battlePanelShowing) {
        RefuseDuringBattle(game);
        return;
    }
    if (!PlayersTurn(game)) return;
    PlayClick(game);
    if (AskTwoChoice(game, "Return to your home castle...", "Do you really wish to return to your home castle?",
                     "icon_transfer.jpg", "Yes", "No") != 1)
        return;
    World& w = game.world;
    const int l = w.currentLord;
    if (!World::IsLord(l)) return;
    SendArmyHome(w, l);
    RedrawMap(game, true, false);
    ChangeTurn(game, TurnEvent::TurnGivenUp);
}

}  // namespace varnholt
