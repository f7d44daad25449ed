#pragma once
// The scenario selection screen: thirteen built-in scenarios on two pages, a custom scenario by file
// name, the preview of a scenario that is still locked, and a hidden corner that unlocks everything.

#include <string>

#include "context/game.h"

namespace varnholt {

inline constexpr const char* kSelectMapTitle = "Select a scenario:";
inline constexpr const char* kNextPage = "Next...";
inline constexpr const char* kPreviousPage = "Previous...";
inline constexpr const char* kPlayablePicture = "b3_sm.jpg";
inline constexpr const char* kLockedPicture = "b3_sm_g.jpg";
inline constexpr const char* kCustomScenarioPicture = "m1_action_help.jpg";
inline constexpr const char* kPreviewPrefix = "Preview: ";
inline constexpr const char* kPreviewLockedText =
    "This scenario is not unlocked yet. If you win one of the previous scenarios this scenario will become "
    "available.";
inline constexpr const char* kHiddenUnlockQuestion =
    "You have discovered a hidden cheat! Do you really want to unlocked all maps and difficulty settings? "
    "(WARNING SPOILER!)";
inline constexpr int32_t kHiddenUnlockValue = 12;

// Before the selection opens: first page, the page button reads "Next...".
void OpenScenarioSelection(Game& game);
const char* PageButtonCaption(const Game& game);
// The picture behind scenario k's button.
const char* ScenarioButtonPicture(const Game& game, int k);

// "Next..." / "Previous...", and "Back"; both refused during the tutorial.
void ToggleScenarioPage(Game& game);
void ScenarioSelectionBack(Game& game);

// Scenario k's button: a playable scenario goes on to the lord choice and, when the player starts
// it, closes the selection with the module loaded flag set; a locked one shows its preview.
void ChooseScenario(Game& game, int k);
// "Play!": the scenario named in the custom box, with scenario 2's theme information.
void PlayCustomScenario(Game& game);
// The invisible corner: asks, and on "Yes" unlocks every scenario and difficulty for good.
void HiddenUnlock(Game& game);

// "Back" on the preview: the module read for the preview is not a loaded scenario.
void PreviewBack(Game& game);

}  // namespace varnholt
