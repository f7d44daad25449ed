/*
 * Supplies what the battle panel says about its controls and armies. One table, indexed by
 * BattleControl, feeds both the help of a right click and the hover hint, and KeyOf adds the
 * matching key so that the texts follow the player's key settings. The army display is separate:
 * it is filled from the live counts and last command of one side, and stays in the battle view
 * until hidden. Hints remember the control they last showed, so that repeated mouse events do not
 * reopen them.
 */
#include "battle/battle_help.h"

#include <array>

#include "battle/battle_rules.h"
#include "context/dialogs.h"
#include "display/hover_help.h"

namespace varnholt {
namespace {

// One entry of kTexts. The row is relative to the panel, so ShowBattleHint adds kBattlePanelTop to
// get a screen position.
struct ControlText {
    const char* picture;
    const char* title;
    const char* help;
    const char* hint;  // nullptr: the control has no hover hint
    int row;           // top of the control's row inside the battle panel
};

// Shared by the Attack entry and the health, bonus and enemy coat of arms entries below.
constexpr const char* kCharge = "m1_action_charge.jpg";

// The order must match BattleControl, because TextOf uses the enum value as the index. A control
// inserted in the enum needs its entry at the same place, or the later ones show each other's
// texts. Too few entries still compile and leave null pointers at the end.
constexpr std::array<ControlText, kBattleControls> kTexts{{
    {kCharge, "Help mode: Attack command",
     "The standard attack. Melee and range units will attack while fast melee units will protect the army against "
     "enemy flanking attacks. HINT: Useful against very mixed enemy armies.",
     "Standard attack. Melee/Range attack, fast melee units protect vs. flanking attacks.", 112},
    {"m1_action_retreat.jpg", "Help mode: Flank command",
     "Your fast melee units will pass around the enemy defenses and attack the enemy range units directly. Defending "
     "enemy fast melee units might intercept. HINT: Useful to pass around strong melee defenses.",
     "Fast melee units will attack the enemy range units directly.", 112},
    {"m1_action_hold.jpg", "Help mode: Defend command",
     "Melee/Range units do have a +50% defense bonus against enemy range units, but also have a -25% attack rating. "
     "Fast melee units protect you against enemy flanking attacks. HINT: Very useful against many enemy range "
     "units.",
     "Melee/range +50% defense vs. enemy range and -25% attack, fast melee vs. flanking attacks.", 112},
    {"m1_action_options.jpg", "Help mode: Modify commands",
     "To be victorious against superior enemies you might have to need to individually customize the commands to "
     "your needs. HINT: The game allows very advanced strategies if you use this tool wisely.",
     "Modify the existing commands to your custom style.", 166},
    {"m1_action_searchroom.jpg", "Help mode: Pause",
     "This will pause the battle. Please note that the battle starts in paused mode. Any command or reclicking the "
     "pause icon will let the game continue. HINT: Use the pause mode to work out a strategy.",
     "Pauses the game. To continue either click it again or click on any command button.", 166},
    {"m1_duel.jpg", "Help mode: Duel",
     "Challenge the enemy leader to fight against you in a duel. His troops will not allow you to kill him, but "
     "winning the duel would double your hero bonus.",
     nullptr, 226},
    {"m1_action_retreat.jpg", "Help mode: Retreat",
     "A wise leader knows when it is time to fight and when it is time to retreat in order to continue the fight "
     "later.",
     "You may retreat from battle.", 226},
    {kCharge, "Help mode: Army health",
     "Shows your armies strength compared to your numbers at the beginning of the battle. HINT: To get to know the "
     "exact numbers either take a look to the bar at your far right or move the mouse on the coat of arms.",
     nullptr, 4},
    {kCharge, "Help mode: Army health",
     "Shows the enemies armies strength compared to their numbers at the beginning of the battle. HINT: To get to "
     "know the exact numbers move the mouse on the coat of arms.",
     nullptr, 4},
    {"m1_action_help.jpg", "Help mode: Your coat of arms",
     "This is your coat of arms. If you move the cursor on it a display with the exact numbers of units and the last "
     "command (attack, flank or defense) will appear.",
     nullptr, 4},
    {kCharge, "Help mode: Enemy coat of arms",
     "This is the coat of arms of the enemy house. If you move the cursor on it a display with the exact numbers of "
     "units and the last command (attack, flank or defense) will appear.",
     nullptr, 4},
    {kCharge, "Help mode: Hero bonus",
     "Depending on the experence of your hero your army will get a battle bonus. HINT: Just another reason to level "
     "up as fast as possible.",
     "Battle bonus for your hero experience level!", 66},
    {kCharge, "Help mode: Hero bonus", "Depending on the experence of the enemy hero his army will get a battle bonus.",
     "Battle bonus for the enemy hero experience level!", 66},
    {kCharge, "Help mode: Defense bonus",
     "Defending the castle will give you a defense bonus - just think about these sturdy walls. HINT: If your army is "
     "weaker the bonus from your castle can make victory still possible.",
     "Battle bonus for defending your castle.", 66},
    {kCharge, "Help mode: Defense bonus",
     "Defending the castle will give the enemy a defense bonus - just think about these sturdy walls. HINT: Do not "
     "attack a castle unprepared!",
     "Enemy battle bonus for defending his castle.", 66},
}};

// No range check: the control must be a real one, below kBattleControls.
const ControlText& TextOf(BattleControl control) { return kTexts[static_cast<std::size_t>(control)]; }

// The key command that does what a click on the control does; Count for a control without one.
KeyCommand KeyOf(BattleControl control) {
    switch (control) {
    case BattleControl::Attack: return KeyCommand::Attack;
    case BattleControl::Flank: return KeyCommand::Flank;
    case BattleControl::Defend: return KeyCommand::Defend;
    case BattleControl::Modify: return KeyCommand::Modify;
    case BattleControl::Pause: return KeyCommand::Pause;
    case BattleControl::Duel: return KeyCommand::Duel;
    case BattleControl::Retreat: return KeyCommand::Retreat;
    // Health pictures, coats of arms and bonuses end here, as they cannot be triggered by a key. A
    // new control with a key needs its own case above.
    default: return KeyCommand::Count;
    }
}

}  // namespace

// Unlike the hint, the help ignores the tool-tip setting and opens again on every call for the
// same control.
void ShowBattleHelp(Game& game, BattleControl control) {
    const ControlText& text = TextOf(control);
    ShowHelp(game, text.picture, text.title, WithKey(text.help, game.keys, KeyOf(control)));
}

void ShowBattleHint(Game& game, BattleControl control) {
    // The health entries have no hint, so without this branch the check below would return and
    // leave an open army display or hint standing.
    if (control == BattleControl::PlayerHealth || control == BattleControl::EnemyHealth) {
        HideArmyDisplay(game);
        HideHelpPanels(game);
        return;
    }
    const ControlText& text = TextOf(control);
    if (!text.hint || !game.general.tooltips) return;
    // Counting from 1 keeps 0 free as a value that belongs to no control.
    const int32_t number = static_cast<int32_t>(control) + 1;
    // Further mouse events over the same control neither redraw the hint nor restart its hide
    // timer.
    if (game.battle.lastHint == number) return;
    game.battle.lastHint = number;
    HoverHelp& hover = game.hover;
    hover.left = kBattleHintLeft;
    // For Modify this gives 178 + 166 = 344, level with the control's row.
    hover.top = kBattlePanelTop + text.row;
    hover.text = WithKey(text.hint, game.keys, KeyOf(control));
    hover.visible = true;
    // The hint goes away by this timer, which EndBattle also stops.
    game.port.StartTimer(TimerId::InGameHelp, kHoverHideMs);
    game.port.Refresh(Display::HoverHelp);
}

void FillArmyDisplay(Game& game, bool enemy) {
    const World& w = game.world;
    const BattleSide& side = enemy ? w.enemySide : w.playerSide;
    ArmyDisplay& display = game.battle.view.armyDisplay;
    // Remembered so that RefreshHealth can refill an open display for the same side after a
    // strike.
    display.enemy = enemy;
    // Troop kinds count from 1 in the side and from 0 in the display: kind 1 lands in slot 0.
    for (int kind = 1; kind <= kTroopKinds; ++kind)
        display.counts[static_cast<std::size_t>(kind - 1)] = side.counts[static_cast<std::size_t>(kind)];
    switch (side.command) {
    // Command 0 means that the side has not yet been given a command.
    case 0:
        display.commandPicture = "m1_action_empty.jpg";
        display.commandText = "(Paused)";
        break;
    case kAttackCommand:
        display.commandPicture = "m1_action_charge.jpg";
        display.commandText = "Attack";
        break;
    // The same picture file stands for Flank here and for both Flank and Retreat in kTexts.
    case kFlankCommand:
        display.commandPicture = "m1_action_retreat.jpg";
        display.commandText = "Flank";
        break;
    case kDefendCommand:
        display.commandPicture = "m1_action_hold.jpg";
        display.commandText = "Defend";
        break;
    default:  // a retreat leaves the command shown before
        break;
    }
}

// Filled before it becomes visible, so that the panel never draws the numbers of the side shown
// earlier.
void ShowArmyDisplay(Game& game, bool enemy) {
    FillArmyDisplay(game, enemy);
    game.battle.view.armyDisplay.visible = true;
    game.port.Refresh(Display::BattlePanel);
}

// Returning early when nothing is open spares the panel a redraw, so callers need not check first.
void HideArmyDisplay(Game& game) {
    if (!game.battle.view.armyDisplay.visible) return;
    game.battle.view.armyDisplay.visible = false;
    game.port.Refresh(Display::BattlePanel);
}

}  // namespace varnholt
