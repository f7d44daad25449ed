#pragma once
// The commands the keyboard can give, the screens each one belongs to, and the keys bound to them.
// Keys are written as Qt's portable key names ("H", "Space", "F11", "Alt+Return", "Num+8" for the
// numeric keypad); the screens match them, the rules only name them in help texts. The player's
// key file ("keys.txt" in the config folder) may bind other keys (kit/key_file.h).

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace varnholt {

enum class KeyCommand {
    FullScreen,
    Mute,
    Screenshot,
    Confirm,  // a dialog's default button
    Cancel,   // a dialog's cancel button
    Choice1,  // a message's first, second and third button
    Choice2,
    Choice3,
    North,  // the army on the map, the hero in the dungeon
    East,
    South,
    West,
    SkipTurn,
    Hire,
    Build,
    Portal,
    Options,  // the campaign's and the dungeon's options
    MoveHelp,
    Attack,  // the battle's commands, and the formations of the command editor
    Flank,
    Defend,
    Modify,
    Pause,
    Duel,
    Retreat,  // the battle's and the dungeon fight's retreat
    MeleeOrder,
    FastMeleeOrder,
    RangeOrder,
    Eat,
    Leave,
    Thrust,
    Slash,
    Smash,
    Strike,
    Heal,
    Item1,
    Item2,
    Item3,
    Item4,
    Item5,
    Count
};

inline constexpr std::size_t kKeyCommandCount = static_cast<std::size_t>(KeyCommand::Count);

// Where a command's keys are read; two commands that share a place may not share a key.
enum KeyPlace : unsigned {
    kEveryScreen = 1u << 0,
    kMessages = 1u << 1,
    kCampaignMap = 1u << 2,  // the campaign screen and its battle panel
    kCommandEditor = 1u << 3,
    kDungeon = 1u << 4,  // the dungeon screen and its fight panel
};

struct KeyCommandInfo {
    KeyCommand command;
    std::string_view name;      // in the key file: "skip-turn"
    std::string_view defaults;  // the default keys, separated by spaces
    unsigned places;
    std::string_view what;  // for the key file's comments
};

const std::array<KeyCommandInfo, kKeyCommandCount>& KeyCommandTable();
const KeyCommandInfo& InfoOf(KeyCommand command);
// The command of a key file name; Count when there is none.
KeyCommand KeyCommandNamed(std::string_view name);
// A command's default keys.
std::vector<std::string> DefaultKeys(KeyCommand command);

// The keys bound to each command, as portable key names.
struct KeyBindings {
    std::array<std::vector<std::string>, kKeyCommandCount> keys;

    KeyBindings();  // the defaults
    std::vector<std::string>& of(KeyCommand c) { return keys[static_cast<std::size_t>(c)]; }
    const std::vector<std::string>& of(KeyCommand c) const { return keys[static_cast<std::size_t>(c)]; }
};

// "H", "Up or Num+8": the command's keys for a help text; empty when none is bound.
std::string KeyNames(const KeyBindings& bindings, KeyCommand command);
// The help text with a line naming the command's key appended ("Key: H"); unchanged without a key.
std::string WithKey(const std::string& text, const KeyBindings& bindings, KeyCommand command);

}  // namespace varnholt
