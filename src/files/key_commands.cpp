/*
 * Holds the fixed list of key commands and derives default bindings, name lookups and key hints
 * from it. The table is indexed by the command's own number, and a compile-time check keeps the
 * two in step. Default keys are stored as one text per command and split by Words, from which
 * KeyBindings fills itself when constructed. The hint functions read the bindings they are given,
 * not the table, so they show changed keys as well.
 */
#include "files/key_commands.h"

namespace varnholt {
namespace {

// Attack, flank and defend work in both places. Battle commands such as pause and duel carry the
// campaign map's flag, so this mask covers the battle too.
constexpr unsigned kMapAndEditor = kCampaignMap | kCommandEditor;

// Each row gives the command, the name KeyCommandNamed looks for, the default keys, the screens
// where it applies and a description. Keys are separated by spaces, so a key's own name cannot
// contain one. A key may serve several commands when their screens differ: "E" is skip-turn on the
// map, range-order in the command editor and eat in the dungeon. Before giving a command a new
// default key, check the other rows that share one of its screens.
constexpr std::array<KeyCommandInfo, kKeyCommandCount> kCommands{{
    {KeyCommand::FullScreen, "full-screen", "F11 Alt+Return Alt+Enter", kEveryScreen, "full screen on or off"},
    {KeyCommand::Mute, "mute", "M", kEveryScreen, "all sound off or back on"},
    {KeyCommand::Screenshot, "screenshot", "F12", kEveryScreen, "a picture of the window into the pictures folder"},
    {KeyCommand::Confirm, "confirm", "Return Enter", kEveryScreen, "a dialog's default button"},
    {KeyCommand::Cancel, "cancel", "Esc", kEveryScreen, "a dialog's cancel button"},
    {KeyCommand::Choice1, "choice-1", "1", kMessages, "a message's first button"},
    {KeyCommand::Choice2, "choice-2", "2", kMessages, "a message's second button"},
    {KeyCommand::Choice3, "choice-3", "3", kMessages, "a message's third button"},
    {KeyCommand::North, "north", "Up Num+8", kCampaignMap | kDungeon, "army or hero one field north"},
    {KeyCommand::East, "east", "Right Num+6", kCampaignMap | kDungeon, "army or hero one field east"},
    {KeyCommand::South, "south", "Down Num+2", kCampaignMap | kDungeon, "army or hero one field south"},
    {KeyCommand::West, "west", "Left Num+4", kCampaignMap | kDungeon, "army or hero one field west"},
    {KeyCommand::SkipTurn, "skip-turn", "E", kCampaignMap, "end the turn (Skip turn)"},
    {KeyCommand::Hire, "hire", "H", kCampaignMap, "Hire"},
    {KeyCommand::Build, "build", "B", kCampaignMap, "Build"},
    {KeyCommand::Portal, "portal", "P", kCampaignMap, "Portal"},
    {KeyCommand::Options, "options", "O", kCampaignMap | kDungeon, "Options"},
    {KeyCommand::MoveHelp, "move-help", "V", kCampaignMap, "Move (how to move)"},
    {KeyCommand::Attack, "attack", "A", kMapAndEditor, "battle: Attack!; command editor: the Attack formation"},
    {KeyCommand::Flank, "flank", "F", kMapAndEditor, "battle: Flank!; command editor: the Flank formation"},
    {KeyCommand::Defend, "defend", "D", kMapAndEditor, "battle: Defend!; command editor: the Defend formation"},
    {KeyCommand::Modify, "modify", "C", kCampaignMap, "battle: Modify.. (the command editor)"},
    {KeyCommand::Pause, "pause", "Space Pause", kCampaignMap, "battle: Pause"},
    {KeyCommand::Duel, "duel", "U", kCampaignMap, "battle: Duel"},
    {KeyCommand::Retreat, "retreat", "R", kCampaignMap | kDungeon, "battle and dungeon fight: Retreat"},
    {KeyCommand::MeleeOrder, "melee-order", "Q", kCommandEditor, "command editor: the melee units' next order"},
    {KeyCommand::FastMeleeOrder, "fast-melee-order", "W", kCommandEditor,
     "command editor: the fast melee units' next order"},
    {KeyCommand::RangeOrder, "range-order", "E", kCommandEditor, "command editor: the range units' next order"},
    {KeyCommand::Eat, "eat", "E", kDungeon, "dungeon: Eat"},
    {KeyCommand::Leave, "leave", "L", kDungeon, "dungeon: Leave"},
    {KeyCommand::Thrust, "thrust", "T", kDungeon, "dungeon fight: Thrust"},
    {KeyCommand::Slash, "slash", "S", kDungeon, "dungeon fight: Slash"},
    {KeyCommand::Smash, "smash", "X", kDungeon, "dungeon fight: Smash"},
    {KeyCommand::Strike, "strike", "K", kDungeon, "dungeon fight: Strike (heroic)"},
    {KeyCommand::Heal, "heal", "H", kDungeon, "dungeon fight: Heal (heroic)"},
    {KeyCommand::Item1, "item-1", "1", kDungeon, "dungeon: use backpack slot 1"},
    {KeyCommand::Item2, "item-2", "2", kDungeon, "dungeon: use backpack slot 2"},
    {KeyCommand::Item3, "item-3", "3", kDungeon, "dungeon: use backpack slot 3"},
    {KeyCommand::Item4, "item-4", "4", kDungeon, "dungeon: use backpack slot 4"},
    {KeyCommand::Item5, "item-5", "5", kDungeon, "dungeon: use backpack slot 5"},
}};

// Row i must hold the command whose number is i, because InfoOf finds a row by position without
// searching.
constexpr bool TableInOrder() {
    for (std::size_t i = 0; i < kCommands.size(); ++i)
        if (static_cast<std::size_t>(kCommands[i].command) != i) return false;
    return true;
}
// Two swapped rows stop the build here; otherwise each command would quietly get the other's keys
// and description.
static_assert(TableInOrder(), "the command table follows the order of KeyCommand");

// Splits at spaces and drops empty pieces, so doubled or outer spaces do no harm. "F11 Alt+Return
// Alt+Enter" gives three words.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < text.size()) {
        // With no further space find returns npos, which min turns into the end of the text; the
        // last word is then taken and `at` passes the end.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
    return words;
}

}  // namespace

const std::array<KeyCommandInfo, kKeyCommandCount>& KeyCommandTable() { return kCommands; }

// The index is not checked. KeyCommand::Count has no row, so a result of KeyCommandNamed must be
// compared with it before it is passed here.
const KeyCommandInfo& InfoOf(KeyCommand command) { return kCommands[static_cast<std::size_t>(command)]; }

// The match is exact, including case. KeyCommand::Count is the answer for an unknown name.
KeyCommand KeyCommandNamed(std::string_view name) {
    for (const KeyCommandInfo& info : kCommands)
        if (info.name == name) return info.command;
    return KeyCommand::Count;
}

std::vector<std::string> DefaultKeys(KeyCommand command) { return Words(InfoOf(command).defaults); }

// A new object starts with the default keys of every command in the table, so a caller need only
// replace the lists that differ.
KeyBindings::KeyBindings() {
    for (const KeyCommandInfo& info : kCommands) of(info.command) = DefaultKeys(info.command);
}

// Joins the keys in their bound order: confirm with its defaults gives "Return or Enter". A
// command without keys gives an empty text, which WithKey relies on.
std::string KeyNames(const KeyBindings& bindings, KeyCommand command) {
    std::string names;
    for (const std::string& key : bindings.of(command)) {
        if (!names.empty()) names += " or ";
        names += key;
    }
    return names;
}

std::string WithKey(const std::string& text, const KeyBindings& bindings, KeyCommand command) {
    // Count stands for no command and has to be caught before KeyNames looks up its bindings.
    if (command == KeyCommand::Count) return text;
    const std::string names = KeyNames(bindings, command);
    // The hint goes on a line of its own: "Hire" with the default key becomes "Hire", a line
    // break, then "Key: H". A command with no key bound leaves the text as it was, without an
    // empty "Key:" line.
    return names.empty() ? text : text + "\nKey: " + names;
}

}  // namespace varnholt
