/*
 * Carries out the left panel's commands and decides whether the campaign screen may close. Each
 * command first resets the hover help and then refuses during a battle; Hire and Build also need
 * it to be the player's turn before they open their screens through ShowLordScreen.
 */
#include "campaign/campaign_commands.h"

#include "campaign/turn_cycle.h"
#include "context/dialogs.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "display/hover_help.h"
#include "display/map_display.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// Opens a screen that works for the current lord; the turn's hand-over waits until it closes, so the
// lord it works for stays the one it was opened for.
void ShowLordScreen(Game& game, Screen screen) {
    // The two turn events form a pair, so nothing between them may return early.
    ChangeTurn(game, TurnEvent::LordScreenOpens);
    game.port.ShowModal(screen);
    ChangeTurn(game, TurnEvent::LordScreenCloses);
}

}  // namespace

void CommandHire(Game& game) {
    ResetHoverHelp(game);
    if (game.battlePanelShowing) return RefuseDuringBattle(game);
    if (!PlayersTurn(game)) return;
    NotifyTutorial(game, TutorialEvent::HireOpened);
    PlayClick(game);
    ShowLordScreen(game, Screen::HireTroops);
}

void CommandBuild(Game& game) {
    ResetHoverHelp(game);
    if (game.battlePanelShowing) return RefuseDuringBattle(game);
    if (!PlayersTurn(game)) return;
    NotifyTutorial(game, TutorialEvent::BuildOpened);
    PlayClick(game);
    PlayCastleSound(game);
    ShowLordScreen(game, Screen::Buildings);
}

// Unlike Hire and Build, this has no turn check and does not hold back the hand-over.
void CommandOptions(Game& game) {
    ResetHoverHelp(game);
    if (game.battlePanelShowing) return RefuseDuringBattle(game);
    PlayClick(game);
    game.port.ShowModal(Screen::Options);
}

void CommandMove(Game& game) {
    ResetHoverHelp(game);
    if (game.battlePanelShowing) return RefuseDuringBattle(game);
    PlayClick(game);
    // The current lord's scout camp decides which explanation appears.
    const bool scout = game.world.lords.get(game.world.currentLord, lord::kScoutCamp) != 0;
    ShowNotice(game, scout ? kScoutExplanation : kMoveExplanation);
    RedrawMap(game, true, true);
}

bool CampaignMayClose(Game& game) {
    World& w = game.world;
    if (w.campaignClosedByGameEnd) return true;
    if (game.battlePanelShowing) {
        ShowNotice(game, "You cannot close the screen while in battle!");
        return false;
    }
    PlayClick(game);
    // Only the answer 1 quits; any other result keeps the screen open.
    if (AskQuestion(game, "Do you really want to QUIT this game (the current game will be lost)?") != 1) return false;
    // The dungeon is marked as left and closed before its screen is told to close, so the state is
    // already settled by then.
    w.inDungeon = false;
    w.dungeonClosed = true;
    game.port.CloseScreen(Screen::Dungeon);
    return true;
}

}  // namespace varnholt
