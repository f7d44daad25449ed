/*
 * Explains the dungeon screen's controls in two ways: a full help page and a short hint that
 * vanishes by itself. Three lookups turn a control into its help entry, its hint and its key
 * command, and answer null or Count where there is none. The Show functions join text and key
 * through WithKey, then pass the result to the help dialog or keep it in game.dungeon.hover. Hints
 * are taken down through HideDungeonHover, also when help opens or the timer fires.
 */
#include "dungeon/dungeon_help.h"

#include "context/dialogs.h"

namespace varnholt {
namespace {

// Holds pointers to string literals, so an entry owns nothing; picture is an image file name.
struct HelpText {
    const char* picture;
    const char* title;
    const char* text;
};

// The entries are function statics that live until the program ends, so a caller may keep the
// pointer and must not delete it. A null result means the control has no help page.
const HelpText* HelpOf(DungeonControl control) {
    static const HelpText eat{"m1_action_help.jpg", "Help mode: Eat food",
                              "Eating food will regenerate some health and keep you alive in dungeons."};
    static const HelpText leave{"m1_action_help.jpg", "Help mode: Leave",
                                "You can leave a dungeon at any time. In this case though you miss the chance to "
                                "defeat the boss monster, to get a special treasure and honor points."};
    static const HelpText food{"m1_action_help.jpg", "Help mode: Food",
                               "If you eat food (see the button at the left bottom part of the screen) you can "
                               "regenerate some health. The amount of food available is limited, but will be "
                               "restocked if you enter a dungeon."};
    static const HelpText gold{"m1_action_help.jpg", "Help mode: Money",
                               "This is the amount of money (\"gold\", \"gold pieces\", \"gp\") you have in your "
                               "treasury."};
    static const HelpText heroPicture{"hero1.jpg", "Help mode: Your hero",
                                      "This is the picture of the hero or lord that you are playing in this game."};
    static const HelpText level{"hero1.jpg", "Help mode: Your hero level",
                                "This is your hero level. The higher the level the more experienced your hero is. "
                                "You can rise in level by gathering experience points in dungeons. There are up to "
                                "8 hero levels."};
    static const HelpText health{"m1_action_help.jpg", "Help mode: Health",
                                 "This is the amount of health your hero has left. If it drops to 0 you are dead and "
                                 "will be resurrected at your castle (losing all gold gathered in the dungeon so "
                                 "far)."};
    static const HelpText experience{"m1_action_help.jpg", "Help mode: Experience",
                                     "This displays the amount of experience required to the next hero level. You "
                                     "can get experience by slaying monsters."};
    static const HelpText pack{"m1_book.jpg", "Help mode: Inventory",
                               "This are the items you are carrying (inventory). If you left-click on one of those "
                               "you get detailed information and - if it needs to be used - the possibility to use "
                               "it."};
    static const HelpText options{"m1_action_help.jpg", "Help mode: Options",
                                  "In this menu you can save your game or load one you saved before. You can also "
                                  "leave the current game and return to the main menu. It cannot be opened during a "
                                  "fight."};
    switch (control) {
    case DungeonControl::Eat: return &eat;
    case DungeonControl::Options: return &options;
    case DungeonControl::Leave: return &leave;
    case DungeonControl::Food: return &food;
    case DungeonControl::Gold: return &gold;
    case DungeonControl::Portrait:
    case DungeonControl::HeroMarker: return &heroPicture;
    case DungeonControl::Level: return &level;
    case DungeonControl::Health: return &health;
    case DungeonControl::Experience: return &experience;
    case DungeonControl::Backpack: return &pack;
    // Reached by None and by the fight controls, OpponentHealth to Retreat; the latter have a hint
    // instead.
    default: return nullptr;
    }
}

// Gives the hint without its key, which ShowDungeonHover adds. A control missing from the switch,
// such as HeroMarker, yields null and shows no hint, although it may still have a help page.
const char* HoverOf(DungeonControl control) {
    switch (control) {
    case DungeonControl::Health: return "This is the amount of health your hero has left (for more info right-click).";
    case DungeonControl::Experience:
        return "This is the experience points left until the next hero level (for more info right-click).";
    case DungeonControl::Gold: return "Your money (gold coins) (for more info right-click).";
    case DungeonControl::Food: return "Food can be used for healing (for more info right-click).";
    case DungeonControl::Portrait: return "This is the picture of your hero (for more info right-click).";
    case DungeonControl::Level: return "This is your hero level (for more info right-click).";
    case DungeonControl::Backpack: return "One of the items in your backpack (for more info right-click).";
    case DungeonControl::Eat: return "Eating will regenerate your health (for more info right-click).";
    case DungeonControl::Leave: return "You may leave a dungeon at any time (for more info right-click).";
    case DungeonControl::Options: return "Hereyou can save/load a game, etc. (for more info right-click).";
    // From here on the hints leave out the right-click remark, because HelpOf returns null for
    // these controls. A control that gains a help page needs the remark added.
    case DungeonControl::OpponentHealth: return "This is the amount of health the enemy has left.";
    case DungeonControl::OpponentLevel: return "This is the level of your enemy.";
    case DungeonControl::Thrust:
        return "The \"Thrust\" Attack has a high chance of hitting, but will cause not much damage.";
    case DungeonControl::Slash:
        return "The \"Slash\" Attack has a moderate chance of hitting and will cause moderate damage.";
    case DungeonControl::Smash:
        return "The \"Smash\" Attack has a low chance of hitting, but will cause a great amount of damage.";
    case DungeonControl::HeroicTitle:
        return "The heroic move ability is activated randomly and will give you an edge over your enemy.";
    case DungeonControl::Strike: return "The \"Strike\" attack always hits and causes an incredible amount of damage.";
    case DungeonControl::Heal: return "The \"Heal\" action will regenerate some of your health immediately.";
    case DungeonControl::Retreat: return "Sometimes it is wise to retreat before you are killed.";
    default: return nullptr;
    }
}

// The key command that does what a click on the control does; Count for a control without one.
KeyCommand KeyOf(DungeonControl control) {
    switch (control) {
    case DungeonControl::Eat: return KeyCommand::Eat;
    case DungeonControl::Leave: return KeyCommand::Leave;
    case DungeonControl::Options: return KeyCommand::Options;
    case DungeonControl::Thrust: return KeyCommand::Thrust;
    case DungeonControl::Slash: return KeyCommand::Slash;
    case DungeonControl::Smash: return KeyCommand::Smash;
    case DungeonControl::Strike: return KeyCommand::Strike;
    case DungeonControl::Heal: return KeyCommand::Heal;
    case DungeonControl::Retreat: return KeyCommand::Retreat;
    // Count takes the place of a null, and both Show functions pass it straight to WithKey. Food
    // lands here too, although its help text speaks of eating, because the key belongs to the Eat
    // button.
    default: return KeyCommand::Count;
    }
}

}  // namespace

void ShowDungeonHelp(Game& game, DungeonControl control) {
    const HelpText* help = HelpOf(control);
    // Leaves before the hide below, so a right click on a control without help keeps the current
    // hint and its timer running.
    if (!help) return;
    HideDungeonHover(game);
    ShowHelp(game, help->picture, help->title, WithKey(help->text, game.keys, KeyOf(control)));
}

void ShowDungeonHover(Game& game, DungeonControl control) {
    const char* text = HoverOf(control);
    if (!text) return;
    DungeonHover& hover = game.dungeon.hover;
    // Worked out before hover.control is overwritten; afterwards the comparison would match
    // whatever control the mouse had come from.
    const bool alreadyShown = hover.visible && hover.control == static_cast<int>(control);
    hover.control = static_cast<int>(control);
    hover.text = WithKey(text, game.keys, KeyOf(control));
    // The control and text above are stored even with tool-tips off, but no timer or refresh
    // follows. Entering the control whose hint is already up does not restart the timer either, so
    // its 2000 ms run from the first showing: entering again at 1500 ms leaves about 500 ms.
    if (!game.general.tooltips || alreadyShown) return;
    hover.visible = true;
    game.port.StartTimer(TimerId::DungeonHover, kDungeonHoverMs);
    game.port.Refresh(Display::DungeonHover);
}

void HideDungeonHover(Game& game) {
    // Stopped before the visibility test, so the timer ends whatever the flag says. With no hint
    // up, the call then returns without a refresh.
    game.port.StopTimer(TimerId::DungeonHover);
    if (!game.dungeon.hover.visible) return;
    game.dungeon.hover.visible = false;
    game.port.Refresh(Display::DungeonHover);
}

// Goes through the ordinary hide, whose StopTimer keeps the timer from firing again for the same
// hint.
void OnDungeonHoverTimer(Game& game) { HideDungeonHover(game); }

}  // namespace varnholt
