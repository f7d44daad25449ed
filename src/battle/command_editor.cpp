/*
 * Translates between the numbered items of the choice lists and the orders in the player's command
 * table. The selected command picks the table row and the list picks the column; a choice is
 * written there and read back for display, and calls with numbers out of range change nothing.
 */
#include "battle/command_editor.h"

#include <array>

#include "battle/battle_rules.h"

namespace varnholt {
namespace {

bool IsColumn(int column) { return column >= kMeleeColumn && column <= kRangeColumn; }
// Covers only the three commands that have a table row; retreat, 5, is not editable.
bool IsCommand(int command) { return command >= kAttackCommand && command <= kDefendCommand; }

// Fast melee lists every order by its number; the other two lists skip the flank.
int32_t OrderOfItem(int column, int item) {
    if (column == kFastMeleeColumn) return item;
    // Item 2 is therefore order 3 here, while in the fast melee list item 2 is order 2, the flank.
    return item == 1 ? kAttackOrder : kDefendOrder;
}

}  // namespace

int EditorItemCount(int column) { return column == kFastMeleeColumn ? 3 : IsColumn(column) ? 2 : 0; }

std::string EditorItemName(int column, int item) {
    if (item < 1 || item > EditorItemCount(column)) return "";
    if (column == kFastMeleeColumn) {
        static constexpr std::array<const char*, 3> kNames{"Attack", "Flank", "Defend"};
        return kNames[static_cast<std::size_t>(item - 1)];
    }
    return item == 1 ? "Attack" : "Defend";
}

void SelectEditorCommand(Game& game, int command) {
    if (!IsCommand(command)) return;
    game.battle.editorSelection = command;
    game.port.Refresh(Display::CommandEditor);
}

bool EditorListsEnabled(const Game& game) { return IsCommand(game.battle.editorSelection); }

int EditorShownItem(const Game& game, int column) {
    // Item 1 rather than 0, so that a caller subtracting 1 still gets a valid list index.
    if (!EditorListsEnabled(game) || !IsColumn(column)) return 1;
    const int32_t order = OrderOf(game.world.playerCommands, game.battle.editorSelection, column);
    if (column == kFastMeleeColumn) return order >= 1 && order <= 3 ? order : 1;
    // The reverse of OrderOfItem; an order that the list does not offer shows as "Attack".
    return order == kDefendOrder ? 2 : 1;
}

void ChooseEditorItem(Game& game, int column, int item) {
    const int command = game.battle.editorSelection;
    if (!IsCommand(command) || !IsColumn(column) || item < 1 || item > EditorItemCount(column)) return;
    game.world.playerCommands[command][column] = OrderOfItem(column, item);
    game.port.Refresh(Display::CommandEditor);
}

std::string EditorCommandPicture(int command, bool selected) {
    static constexpr std::array<const char*, 3> kBases{"m1_action_charge", "m1_action_retreat", "m1_action_hold"};
    if (!IsCommand(command)) return "";
    return std::string(kBases[static_cast<std::size_t>(command - 1)]) += selected ? "_selected.jpg" : ".jpg";
}

}  // namespace varnholt
