/*
 * Runs the scenario selection, from turning its pages to handing a started scenario back to the
 * new game route. Built-in and custom scenarios both have their module file read first and then
 * share GoOnToLordChoice, while a locked scenario only gets a preview. The result travels in the
 * world's module loaded flag, which RunNewGameRoute checks after the selection closes, so a
 * preview has to leave it cleared.
 */
#include "program/scenario_choice.h"

#include "context/dialogs.h"
#include "context/general_data.h"
#include "context/scenario_loader.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "program/lord_choice.h"
#include "program/new_game.h"
#include "world/scenario_table.h"

namespace varnholt {
namespace {

// The module has been read: read the rest of the scenario, let the player choose a lord, and keep
// the scenario only when the player starts it.
void GoOnToLordChoice(Game& game, const std::string& picture, int themeScenario, bool custom = false) {
    if (!ReadScenarioData(game)) return;
    // Must follow the scenario data, since the defaults place each army by the castle position in
    // its lord record.
    ApplyNewGameDefaults(game.world);
    PrepareShowMap(game, picture, themeScenario);
    if (custom) ShowThemeOfCustomScenario(game);
    game.port.ShowModal(Screen::LordChoice);
    // Without a confirmed start the selection is not closed, so the player can pick again.
    if (!game.newGame.showMap.startConfirmed) return;
    game.world.setModuleLoaded(true);
    game.port.CloseScreen(Screen::ScenarioChoice);
}

// Reads the module alone, without the rest of the scenario, because the preview needs just its
// texts.
void PreviewScenario(Game& game, int k) {
    const ScenarioEntry& scenario = ScenarioAt(k);
    // A missing module has been reported; there is nothing to preview.
    if (!ReadModuleFile(game, scenario.baseName)) return;
    PreviewState& preview = game.newGame.preview;
    preview.picture = std::string(scenario.baseName) + ".jpg";
    preview.heading = kPreviewPrefix + game.world.moduleTexts[1];
    preview.description = game.world.moduleTexts[3];
    preview.scenario = k;
    game.port.ShowModal(Screen::MapPreview);
    // PreviewBack clears the flag too; doing it here covers a preview closed in another way.
    game.world.setModuleLoaded(false);
}

}  // namespace

void OpenScenarioSelection(Game& game) { game.newGame.selectPage = 1; }

const char* PageButtonCaption(const Game& game) { return game.newGame.selectPage == 1 ? kNextPage : kPreviousPage; }

const char* ScenarioButtonPicture(const Game& game, int k) {
    return ScenarioPlayable(k, game.general.unlockedScenarios) ? kPlayablePicture : kLockedPicture;
}

void ToggleScenarioPage(Game& game) {
    PlayClick(game);
    if (game.tutorial.running) {
        ShowNotice(game, kTutorialRefusal);
        return;
    }
    // Flips between the two pages: 1 becomes 2, and 2 becomes 1.
    game.newGame.selectPage = game.newGame.selectPage == 1 ? 2 : 1;
}

void ScenarioSelectionBack(Game& game) {
    PlayClick(game);
    if (game.tutorial.running) {
        ShowNotice(game, kTutorialRefusal);
        return;
    }
    game.port.CloseScreen(Screen::ScenarioChoice);
}

void ChooseScenario(Game& game, int k) {
    PlayClick(game);
    // Keeps a number outside the scenario table away from ScenarioAt below.
    if (!IsScenarioNumber(k)) return;
    if (game.tutorial.running) {
        if (k != 1) {
            ShowNotice(game, kTutorialRefusal);
            return;
        }
        // Sent before the lord choice opens, as that screen is modal and holds up this function
        // until it closes.
        NotifyTutorial(game, TutorialEvent::ScenarioChosen);
    }
    const ScenarioEntry& scenario = ScenarioAt(k);
    if (ScenarioPlayable(k, game.general.unlockedScenarios)) {
        if (!ReadModuleFile(game, scenario.baseName)) return;
        // The base name serves twice, for the module file and, with ".jpg" added, for the picture;
        // k itself selects the theme information.
        GoOnToLordChoice(game, std::string(scenario.baseName) + ".jpg", k);
        return;
    }
    // Scenario 1 has no locked state: its button does nothing.
    if (k == 1) return;
    PreviewScenario(game, k);
}

void PlayCustomScenario(Game& game) {
    PlayClick(game);
    if (game.tutorial.running) {
        ShowNotice(game, kTutorialRefusal);
        return;
    }
    const std::string name = game.newGame.customName;
    if (!ReadModuleFile(game, name) || !game.world.moduleLoaded()) return;
    const std::string ownPicture = name + ".jpg";
    // The name is checked before it is used to look for a picture. For a scenario called "island"
    // the file sought is "island.jpg"; if the check or the search fails, the stock picture is
    // shown instead.
    const bool hasPicture = IsSafeScenarioName(name) && !game.folders.ScenarioFile(ownPicture).empty();
    GoOnToLordChoice(game, hasPicture ? ownPicture : kCustomScenarioPicture, kCustomThemeScenario, true);
}

// The corner is no button: it stays silent so that nothing gives it away.
void HiddenUnlock(Game& game) {
    if (AskQuestion(game, kHiddenUnlockQuestion) != 1) return;
    game.general.unlockedScenarios = kHiddenUnlockValue;
    game.general.unlockedDifficulty = kHiddenUnlockValue;
    // Written at once, so the unlocking does not depend on a later save of the progress file.
    WriteGeneralData(game);
}

void PreviewBack(Game& game) {
    PlayClick(game);
    game.world.setModuleLoaded(false);
    game.port.CloseScreen(Screen::MapPreview);
}

}  // namespace varnholt
