#include "display/theme_display.h"

#include "display/map_display.h"
#include "core/properties.h"
#include "core/dialogs.h"
#include "core/sound.h"
#include "core/lookups.h"
#include "core/game.h"

#include <array>

namespace varnholt {
namespace {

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
    {"Find the holy bow of the elves to be able to hire fine elvish archers.",
     {"m1_bow_demon.jpg", "m1_elf.jpg", ""}},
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
constexpr int kPrincessScenario = 13;

enum class TokenCount { None, ThemeCounter, OtherTroops };

struct ThemeColumn {
    int32_t scenario;
    const char* troops; // nullptr: the troops slot stays hidden
    const char* tokens; // nullptr: the token slot stays hidden
    TokenCount tokenCount;
    const char* armyPicture; // nullptr: none
};

constexpr std::array<ThemeColumn, 10> kColumns{{
    {1, nullptr, "m1_dragoneggs.jpg", TokenCount::ThemeCounter, nullptr},
    {2, nullptr, "m1_orc.jpg", TokenCount::OtherTroops, "m1_orc.jpg"},
    {3, "m1_dwarf_y.jpg", "iron_y.jpg", TokenCount::ThemeCounter, "m1_dwarf_y.jpg"},
    {6, "m1_skeleton.jpg", "m1_blood.jpg", TokenCount::ThemeCounter, "m1_skeleton.jpg"},
    {7, nullptr, "m1_elf.jpg", TokenCount::OtherTroops, "m1_elf.jpg"},
    {8, "m1_dragon.jpg", "m1_dragoneggs.jpg", TokenCount::ThemeCounter, "m1_dragon.jpg"},
    {9, nullptr, nullptr, TokenCount::None, "m1_skeleton.jpg"},
    {11, nullptr, "m1_nightscare.jpg", TokenCount::OtherTroops, "m1_nightscare.jpg"},
    {12, nullptr, "m1_blood.jpg", TokenCount::ThemeCounter, nullptr},
    {13, nullptr, nullptr, TokenCount::None, "m1_skeleton.jpg"},
}};

const ThemeColumn* ColumnOf(int32_t scenario) {
    for (const ThemeColumn& c : kColumns)
        if (c.scenario == scenario) return &c;
    return nullptr;
}

struct SlotText {
    int32_t scenario;
    ThemeSlot slot;
    const char* hover;
    const char* helpTitle;
    const char* helpText;
};

constexpr const char* kDragonEggsHelp = "Collect the dragon eggs spread in the dungeons and use dark magic "
                                        "to breed tamed dragons to fight for you.";

constexpr std::array<SlotText, 11> kSlotTexts{{
    {1, ThemeSlot::Tokens, "Collect 5 to calm the dragon and clear the path (for more info right-click).",
     "Help mode: Dragon eggs",
     "The path to the other peninsula is guarded by a dragon. If you collect 5 dragon eggs in dungeons you "
     "can calm "
     "him and pass."},
    {2, ThemeSlot::Tokens, "Orcs are strong melee fighters (for more info right-click).", "Help mode: Orcs",
     "Maybe you are able to hire orcs during the game. They are fierce melee fighters."},
    {3, ThemeSlot::Tokens, "The amount of dark iron you have collected (for more info right-click).",
     "Help mode: Dark iron",
     "You need to collect dark iron to get the help of the dwarves. You can get it if you go to a mine and "
     "mine some "
     "of it."},
    {6, ThemeSlot::Tokens,
     "Blood vials are required to summon undeads or destroy the cauldrons (for more info right-click).",
     "Help mode: Blood vial",
     "You can find blood vials by killing level 10 boss monsters in dungeons and use them to either summon "
     "the dead "
     "or destroy the cauldrons."},
    {7, ThemeSlot::Tokens, "Elvish archers are excellent range units (for more info right-click).",
     "Help mode: Elvish archers",
     "Elvish archers are excellent range units. You can hire them if you can find the legendary bow of the "
     "elves."},
    {8, ThemeSlot::Tokens, "Collect the dragon eggs to breed dragons (for more info right-click).",
     "Help mode: Dragon eggs", kDragonEggsHelp},
    {11, ThemeSlot::Tokens, "Nightscares are demons that can join your army (for more info right-click).",
     "Help mode: Nightscares",
     "Nightscares are the remains of necromancers that have traded their lives for eternal slavery (strong "
     "fast "
     "melee troops)."},
    {12, ThemeSlot::Tokens, "Remains of a Lord Of The Pit (for more info right-click).", "Help mode: Remains",
     "To close the gates of hell you need to find the remains of the Lords Of The Pit that have already "
     "entered our "
     "realm in Dungeons and gather at least 6 of them."},
    {3, ThemeSlot::Troops, "Dwarves are strong melee fighters (for more info right-click).",
     "Help mode: Dwarves", "Dwarves are strong melee fighters."},
    {6, ThemeSlot::Troops, "Skeleton Knights are strong fast melee units (for more info right-click).",
     "Help mode: Skeleton knights",
     "Skeleton knights are strong fast melee units. You can get them by using blood vials and the cauldrons "
     "of doom."},
    {8, ThemeSlot::Troops, "Dragons are devastating fast melee units (for more info right-click).",
     "Help mode: Dragons", kDragonEggsHelp},
}};

const SlotText* TextOf(int32_t scenario, ThemeSlot slot) {
    for (const SlotText& t : kSlotTexts)
        if (t.scenario == scenario && t.slot == slot) return &t;
    return nullptr;
}

} // namespace

bool ThemeIntroFor(int32_t scenario, ThemeIntroView& view) {
    if (scenario < 1 || scenario > static_cast<int32_t>(kIntros.size())) return false;
    const ThemeIntro& intro = kIntros[static_cast<std::size_t>(scenario - 1)];
    view.scenario = scenario;
    view.rules = intro.rules;
    for (std::size_t f = 0; f < view.frames.size(); ++f)
        view.frames[f] = intro.frames[f];
    view.winning = scenario == kPrincessScenario ? "= Rescue the princess" : kDefaultWinning;
    return true;
}

void ApplyKeepRule(World& world) {
    for (int l = 1; l <= kLordCount; ++l) {
        world.lords[l][lord::kKeep] = 1;
        world.lords[l][lord::kGold] = kKeepStartGold;
        world.lords[l][lord::kCastleRange] = kKeepRange;
    }
}

void ShowThemeIntro(Game& game, int32_t scenario) {
    ThemeIntroView view;
    if (!ThemeIntroFor(scenario, view)) return;
    if (scenario == kKeepScenario) {
        ApplyKeepRule(game.world);
        UpdateStatusPanel(game); // the gold shown behind the intro is the new one
    }
    game.themeIntro = view;
    game.port.Refresh(Display::ThemeIntro);
    game.port.ShowModal(Screen::TFIntro3);
}

void ThemeIntroContinue(Game& game) {
    PlayClick(game);
    game.port.CloseScreen(Screen::TFIntro3);
}

void BuildThemeDisplay(Game& game) {
    ThemeDisplayView& view = game.theme;
    view = ThemeDisplayView{};
    view.scenario = ScenarioNumber(game.world);
    if (const ThemeColumn* column = ColumnOf(view.scenario)) {
        if (column->troops) view.troops = {true, column->troops, 0};
        if (column->tokens) view.tokens = {true, column->tokens, 0};
        if (column->armyPicture) view.armyPicture = column->armyPicture;
    }
    UpdateThemeCounts(game);
}

void UpdateThemeCounts(Game& game) {
    const World& w = game.world;
    ThemeDisplayView& view = game.theme;
    const int l = w.currentLord;
    const int32_t otherTroops = w.armies.get(l, army::kOtherTroops);
    const int32_t counter = w.lords.get(l, lord::kThemeCounter);
    // The troops slot only exists for scenarios 3, 6 and 8, where it counts the other troops.
    view.troops.count = view.troops.visible ? otherTroops : 0;
    view.tokens.count = 0;
    if (const ThemeColumn* column = ColumnOf(view.scenario)) {
        if (column->tokenCount == TokenCount::ThemeCounter) view.tokens.count = counter;
        if (column->tokenCount == TokenCount::OtherTroops) view.tokens.count = otherTroops;
    }
    game.port.Refresh(Display::ThemeColumn);
}

void ShowThemeHover(Game& game, ThemeSlot slot) {
    const SlotText* text = TextOf(ScenarioNumber(game.world), slot);
    HoverHelp& hover = game.hover;
    hover.left = kThemeHoverLeft;
    hover.top = slot == ThemeSlot::Tokens ? kTokenHoverTop : kTroopsHoverTop;
    hover.text = text ? text->hover : kThemeDefaultHover;
    if (!game.general.tooltips) return;
    hover.visible = true;
    game.port.Refresh(Display::HoverHelp);
}

void ShowThemeHelp(Game& game, ThemeSlot slot) {
    if (const SlotText* text = TextOf(ScenarioNumber(game.world), slot))
        ShowHelp(game, kThemeHelpPicture, text->helpTitle, text->helpText);
}

} // namespace varnholt
