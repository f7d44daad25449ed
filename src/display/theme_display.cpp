/*
 * Drives the theme column from two constant tables: one says which slots and pictures a scenario
 * has and what its token slot counts, the other holds the hover and help texts for each scenario
 * and slot. BuildThemeDisplay resets the view, fills it from the first table and ends in
 * UpdateThemeCounts, which can then be called alone whenever numbers change. The counts rely on
 * the scenario stored by the last build, while hover and help ask the world for the scenario
 * themselves.
 */
#include "display/theme_display.h"

#include "context/dialogs.h"
#include "context/game.h"
#include "display/map_display.h"
#include "world/lookups.h"
#include "world/properties.h"

#include <array>

namespace varnholt {
namespace {

// Selects the number written under the token slot: the lord's theme counter, the army's other
// troops, or nothing.
enum class TokenCount { None, ThemeCounter, OtherTroops };

// One scenario's column. A null picture does more than leave out an image: it decides that the
// slot is not shown.
struct ThemeColumn {
    int32_t scenario;
    const char* troops;  // nullptr: the troops slot stays hidden
    const char* tokens;  // nullptr: the token slot stays hidden
    TokenCount tokenCount;
    const char* armyPicture;  // nullptr: none
};

// Scenarios without a row, such as 4, 5 and 10, get an empty column. Rows 9 and 13 show no slot
// and supply just the army picture, while 1 and 12 have tokens but no army picture.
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

// The result points into the constant table, so it stays valid; null means the scenario has no
// theme column.
const ThemeColumn* ColumnOf(int32_t scenario) {
    for (const ThemeColumn& c : kColumns)
        if (c.scenario == scenario) return &c;
    return nullptr;
}

// Texts are keyed by scenario and slot together, since scenarios 3, 6 and 8 have one entry for
// each of their two slots.
struct SlotText {
    int32_t scenario;
    ThemeSlot slot;
    const char* hover;
    const char* helpTitle;
    const char* helpText;
};

// Shared by both slots of scenario 8, the egg tokens and the dragon troops.
constexpr const char* kDragonEggsHelp =
    "Collect the dragon eggs spread in the dungeons and use dark magic "
    "to breed tamed dragons to fight for you.";

// Each slot that kColumns shows has its entry here. Adding a slot there without a text here would
// give it the default hover and no help on a right click.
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
    {3, ThemeSlot::Troops, "Dwarves are strong melee fighters (for more info right-click).", "Help mode: Dwarves",
     "Dwarves are strong melee fighters."},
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

}  // namespace

void BuildThemeDisplay(Game& game) {
    ThemeDisplayView& view = game.theme;
    // Starting from a fresh view hides the slots and drops the pictures of a scenario built
    // earlier; the code below only switches things on.
    view = ThemeDisplayView{};
    view.scenario = ScenarioNumber(game.world);
    if (const ThemeColumn* column = ColumnOf(view.scenario)) {
        // The zero is a placeholder until UpdateThemeCounts runs at the end.
        if (column->troops) view.troops = {true, column->troops, 0};
        if (column->tokens) view.tokens = {true, column->tokens, 0};
        if (column->armyPicture) view.armyPicture = column->armyPicture;
    }
    UpdateThemeCounts(game);
}

void UpdateThemeCounts(Game& game) {
    const World& w = game.world;
    ThemeDisplayView& view = game.theme;
    // The column belongs to the status panel: it shows the same human lord.
    const int l = StatusPanelLord(game) != 0 ? StatusPanelLord(game) : w.currentLord;
    const int32_t otherTroops = w.armies.get(l, army::kOtherTroops);
    const int32_t counter = w.lords.get(l, lord::kThemeCounter);
    // The troops slot only exists for scenarios 3, 6 and 8, where it counts the other troops.
    view.troops.count = view.troops.visible ? otherTroops : 0;
    // Cleared first, so a scenario without a row or with TokenCount::None ends at 0. In scenario 3
    // the two slots differ: the troops slot gets the other troops (dwarves) and the token slot the
    // theme counter (iron).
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
    // A slot without an entry still gets a general sentence, unlike the right click, which then
    // does nothing.
    hover.text = text ? text->hover : kThemeDefaultHover;
    // With tool-tips off the position and text are already stored, but the panel is neither made
    // visible nor redrawn. This return does not hide a panel that is already visible.
    if (!game.general.tooltips) return;
    hover.visible = true;
    game.port.Refresh(Display::HoverHelp);
}

void ShowThemeHelp(Game& game, ThemeSlot slot) {
    if (const SlotText* text = TextOf(ScenarioNumber(game.world), slot))
        ShowHelp(game, kThemeHelpPicture, text->helpTitle, text->helpText);
}

}  // namespace varnholt
