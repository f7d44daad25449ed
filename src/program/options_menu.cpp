#include "program/options_menu.h"

#include "context/dialogs.h"
#include "context/sound.h"
#include "display/map_display.h"
#include "persist/savegame.h"
#include "persist/savegame_slots.h"
#include "tutorial/tutorial.h"

namespace varnholt {

void OptionsSaveLoad(Game& game) {
    PlayClick(game);
    if (game.tutorial.running) {
        ShowNotice(game, kOptionsTutorialRefusal);
        return;
    }
    RefreshSaveScreen(game);
    game.port.ShowModal(Screen::SaveLoad);
    // A load replaces the whole map, so all of it is redrawn, not only the fields near the army.
    RedrawMap(game, true, false);
    game.port.CloseScreen(Screen::Options);

    World& w = game.world;
    if (w.dungeonActive == 1 && !w.inDungeon) {
        // A game saved inside a dungeon was loaded from the campaign: back into that dungeon.
        PlayAmbient1(game);
        ResumeLoadedDungeon(game);
    } else if (w.dungeonActive == 1) {
        // Loaded (or only saved) on the dungeon screen: it stays open and shows the loaded run.
        ShowLoadedFloor(game);
    } else if (w.dungeonActive == 0) {
        PlayAmbient2(game);
    }
}

void OptionsExitToMainMenu(Game& game) {
    PlayClick(game);
    World& w = game.world;
    if (w.inDungeon) {
        ShowNotice(game, kLeaveDungeonFirst);
        return;
    }
    if (AskQuestion(game, kQuitGameQuestion) != 1) return;
    ResetTutorial(game);
    w.dungeonActive = 0;
    PlayAmbient2(game);
    w.inDungeon = false;
    w.dungeonClosed = true;
    w.gameOver = true;
    ChangeTurn(game, TurnEvent::GameEnds);
    w.campaignClosedByGameEnd = true;
    game.port.CloseScreen(Screen::Dungeon);
    game.port.CloseScreen(Screen::Campaign);
    game.port.CloseScreen(Screen::Options);
}

void OptionsBack(Game& game) {
    PlayClick(game);
    game.port.CloseScreen(Screen::Options);
}

void OptionsHiddenTrigger(Game& game) {
    if (AskQuestion(game, kCheatQuestion) == 1) game.port.ShowModal(Screen::Cheats);
}

}  // namespace varnholt
