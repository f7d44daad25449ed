/*
 * Looks up a scenario's rules, pictures and winning line in a constant table and puts them on a
 * modal screen. ShowThemeIntro runs the whole path: the lookup comes first, so an unknown number
 * ends the call before the world or the screen changes. In the keep scenario the lords are then
 * rewritten and the status panel updated, and last the view is stored in the game and displayed.
 * ThemeIntroContinue closes the screen again.
 */
#include "events/theme_intro.h"

#include <array>

#include "context/sound.h"
#include "display/map_display.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// Holds pointers to string literals, which live as long as the program, so nothing here owns or
// frees memory.
struct ThemeIntro {
    const char* rules;
    std::array<const char*, kThemeIntroFrames> frames;
};

// Scenarios 1..13 in order.
constexpr std::array<ThemeIntro, 13> kIntros{{
    {"To pass the dragon one needs to slay or calm him. The dragon eggs to calm him can be found in "
     "dungeons. The first lord doing so will receive the dragons treasure - and a major edge over the "
     "other lords.",
     {"m1_dragon_y.jpg", "m1_dragoneggs_y.jpg", "m1_dragontreasure_y.jpg"}},
    {"You may hire evil orcs at the orc camps spread along the coast. They will only follow you if you "
     "can defeat their leader.",
     {"", "m1_orc_y.jpg", ""}},
    {"Gather the special iron the dwarves request for their help in the mines. The more you mine, the "
     "better you get at it and the more you can mine.",
     {"m1_dwarf_y.jpg", "iron_y.jpg", ""}},
    {"In the \"Arena Of Kings\" you may fight for gold and honor against vicious gladiators on your way "
     "to glory.",
     {"", "m1_arena_y.jpg", ""}},
    {"All players start off with a keep. This means the range is unlimited from the start of the game. Be "
     "careful and look out for sudden attacks.",
     {"", "icon_castleupgrade_gold.jpg", ""}},
    {"Dreadful lich lords have placed three cauldrons of doom across the land. Find blood vials by "
     "killing level 10 boss monsters in dungeons and use them to either summon the dead or destroy the "
     "cauldrons.",
     {"m1_blood.jpg", "m1_skeleton.jpg", ""}},
    {"Find the holy bow of the elves to be able to hire fine elvish archers.", {"m1_bow_demon.jpg", "m1_elf.jpg", ""}},
    {"Collect the dragon eggs spread in the dungeons and use dark magic to breed tamed dragons to fight "
     "for you.",
     {"m1_dragoneggs_y.jpg", "m1_dragon_y.jpg", ""}},
    {"As long as the local graveyards have not been cleared of the curse, the cities will pay no taxes. "
     "Worst of all: Sometimes the curse comes back...",
     {"m1_village1.jpg", "m1_skeleton.jpg", ""}},
    {"For 30 units of iron and 10 units of gems the Eldest will forge you a magic ring that will reduce "
     "your troop costs by 25%.",
     {"", "m1_magicring_demon.jpg", ""}},
    {"Demons feed from evil and suffering. If you wish to get their help you have to pillage and burn "
     "cities. However you never know HOW they are going to support you...",
     {"", "m1_nightscare.jpg", ""}},
    {"To close the gates of hell you need to find the remains of the Lords Of The Pit that have already "
     "entered our realm in Dungeons and gather at least 6 of them. As long as it is not closed, all "
     "cities are under siege and will pay no taxes.",
     {"m1_blood.jpg", "m1_lordofthepit.jpg", ""}},
    {"Rescue the princess from the hands of the evil sorcerer to become the new king of the empire...or "
     "defeat all other lords.",
     {"m1_princess.jpg", "", ""}},
}};
// The one scenario whose winning line is not kDefaultWinning.
constexpr int kPrincessScenario = 13;

}  // namespace

// Leaves the view untouched when it returns false, so a caller must test the result before using
// it.
bool ThemeIntroFor(int32_t scenario, ThemeIntroView& view) {
    // The range check has to come before the subtraction below: scenario 0 would otherwise become
    // a huge unsigned index. Scenario 5 reads row 4, scenario 13 the last row, 12.
    if (scenario < 1 || scenario > static_cast<int32_t>(kIntros.size())) return false;
    const ThemeIntro& intro = kIntros[static_cast<std::size_t>(scenario - 1)];
    view.scenario = scenario;
    view.rules = intro.rules;
    // The view's size bounds the loop while the table row is read with the same index, so the view
    // must not have more frames than kThemeIntroFrames.
    for (std::size_t f = 0; f < view.frames.size(); ++f) view.frames[f] = intro.frames[f];
    view.winning = scenario == kPrincessScenario ? "= Rescue the princess" : kDefaultWinning;
    return true;
}

// Sets fixed values instead of adding to them: a lord with 400 gold has 2500 afterwards, and a
// second call changes nothing. Lord records count from 1.
void ApplyKeepRule(World& world) {
    for (int l = 1; l <= kLordCount; ++l) {
        world.lords[l][lord::kKeep] = 1;
        world.lords[l][lord::kGold] = kKeepStartGold;
        world.lords[l][lord::kCastleRange] = kKeepRange;
    }
}

// The keep rule is applied before the view is stored and shown, so the lords already have their
// new values when the intro appears.
void ShowThemeIntro(Game& game, int32_t scenario) {
    ThemeIntroView view;
    if (!ThemeIntroFor(scenario, view)) return;
    if (scenario == kKeepScenario) {
        ApplyKeepRule(game.world);
        UpdateStatusPanel(game);  // the gold shown behind the intro is the new one
    }
    // Refresh and ShowModal are given only the name of the display and of the screen, so the view
    // must be in the game before either call.
    game.themeIntro = view;
    game.port.Refresh(Display::ThemeIntro);
    game.port.ShowModal(Screen::ThemeIntro);
}

void ThemeIntroContinue(Game& game) {
    PlayClick(game);
    game.port.CloseScreen(Screen::ThemeIntro);
}

}  // namespace varnholt
