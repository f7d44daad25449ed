#include "campaign/campaign_commands.h"

#include "display/hover_help.h"
#include "display/map_display.h"
#include "campaign/turn_cycle.h"
#include "core/properties.h"
#include "core/dialogs.h"
#include "core/sound.h"
#include "core/tutorial_hooks.h"

namespace varnholt {

void CommandHire(Game& game) {
    ResetHoverHelp(game);
    if (game.battlePanelShowing) return RefuseDuringBattle(game);
    NotifyTutorial(game, TutorialEvent::HireOpened);
    PlayClick(game);
    game.port.ShowModal(Screen::TFHireTroops);
}

void CommandBuild(Game& game) {
    ResetHoverHelp(game);
    if (game.battlePanelShowing) return RefuseDuringBattle(game);
    NotifyTutorial(game, TutorialEvent::BuildOpened);
    PlayClick(game);
    PlayCastleSound(game);
    game.port.ShowModal(Screen::TFBuildings);
}

void CommandOptions(Game& game) {
    ResetHoverHelp(game);
    if (game.battlePanelShowing) return RefuseDuringBattle(game);
    PlayClick(game);
    game.port.ShowModal(Screen::TFOptions);
}

void CommandMove(Game& game) {
    ResetHoverHelp(game);
    if (game.battlePanelShowing) return RefuseDuringBattle(game);
    PlayClick(game);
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
    if (AskQuestion(game, "Do you really want to QUIT this game (the current game will be lost)?") != 1)
        return false;
    w.inDungeon = false;
    w.dungeonClosed = true;
    game.port.CloseScreen(Screen::TForm3);
    return true;
}

} // namespace varnholt
