/*
 * Turns a campaign control into a hint by copying its table entry into game.hover and asking the
 * port to redraw the panel. A numbered hint also starts a timer, whose end arrives in
 * OnHoverHintTimer and hides the panel. hover.lastHint links the calls: ShowHoverHint sets it, the
 * timer leaves it alone, and moving over the background or resetting clears it.
 */
#include "display/hover_help.h"

#include "files/key_commands.h"
#include "world/properties.h"

#include <array>

namespace varnholt {
namespace {

struct Hint {
    int left, top;
    const char* text;
    int number;  // 0: shown whenever the mouse passes
};

// Indexed by the CampaignControl value, so the entries must stay in the order of that enum. A null
// text means no hint, while Move's empty text only has to get past the null test before it is
// replaced.
constexpr std::array<Hint, kCampaignControls> kHints{{
    {16, 131, "This is the picture of your hero (for more info right-click).", 7},
    {40, 131, "This is your hero level (for more info right-click).", 8},
    {0, 0, nullptr, 0},  // the hourglass has no hint
    {16, 243, "Hire new troops (for more info right-click).", 1},
    {88, 243, "Build and upgrade your castle (for more info right-click).", 3},
    {160, 243, "Teleport back to your castle (for more info right-click).", 4},
    {16, 331, "Save/Load a game, etc. (for more info right-click).", 2},
    {88, 331, "", 0},  // Move: chosen by the Scout camp below
    {112, 331, "Skip a turn - not recommended (for more info right-click).", 6},
    {40, 427, "Your money (gold coins) (for more info right-click).", 0},
    {208, 427, "Honor points available (for more info right-click).", 0},
    {272, 427, "Wood resources available (for more info right-click).", 0},
    {384, 427, "Iron resources available (for more info right-click).", 0},
    {488, 427, "Stone resources available (for more info right-click).", 0},
    {592, 427, "Gems resources available (for more info right-click).", 0},
    {568, 11, "Number of soldier batallions in your army (for more info right-click).", 0},
    {568, 91, "Number of knight batallions in your army (for more info right-click).", 0},
    {568, 171, "Number of archer batallions in your army (for more info right-click).", 0},
    {568, 251, "Number of catapult batallions in your army (for more info right-click).", 0},
}};

}  // namespace

void ShowHoverHint(Game& game, CampaignControl control) {
    Hint hint = kHints[static_cast<std::size_t>(control)];
    if (!hint.text) return;
    if (control == CampaignControl::Move) {
        const bool scout = game.world.lords.get(game.world.currentLord, lord::kScoutCamp) != 0;
        hint.text = scout ? "Info about how to scout (for more info right-click)."
                          : "Info about how to move (for more info right-click).";
        hint.number = scout ? 5 : 0;
    }
    HoverHelp& hover = game.hover;
    hover.left = hint.left;
    hover.top = hint.top;
    hover.text = WithKey(hint.text, game.keys, KeyOfControl(control));
    // The position and text above are stored even with the switch off; only showing them depends
    // on it.
    if (!game.general.tooltips) return;
    if (hint.number != 0) {
        // Leaves the panel as it is, so a hint hidden by the timer stays hidden while the mouse
        // remains on its control.
        if (hint.number == hover.lastHint) return;
        hover.lastHint = hint.number;
        game.port.StartTimer(TimerId::InGameHelp, kHoverHideMs);
    }
    hover.visible = true;
    game.port.Refresh(Display::HoverHelp);
}

// Clears the battle's last hint but keeps hover.lastHint, which OnHoverBackground clears itself.
void HideHelpPanels(Game& game) {
    game.battle.lastHint = 0;
    game.hover.visible = false;
    game.port.Refresh(Display::HoverHelp);
}

void OnHoverBackground(Game& game) {
    game.hover.lastHint = 0;
    HideHelpPanels(game);
}

void ResetHoverHelp(Game& game) { OnHoverBackground(game); }

void OnHoverHintTimer(Game& game) {
    game.port.StopTimer(TimerId::InGameHelp);
    HideHelpPanels(game);
}

}  // namespace varnholt
