/*
 * Fills the lord choice from the loaded world, follows the player's clicks and writes the result
 * back into the world at the start. PrepareShowMap comes first, because it resets every row and
 * the selection; ShowThemeOfCustomScenario may then replace the theme and monster parts.
 * SelectLord moves the selection, and StartTheGame turns it into names and controllers. Both
 * StartTheGame and ShowMapBack close the screen, and startConfirmed tells the two apart.
 */
#include "program/lord_choice.h"

#include <algorithm>
#include <cctype>

#include "context/dialogs.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "files/scenario_files.h"
#include "program/new_game.h"
#include "world/lookups.h"
#include "world/properties.h"
#include "world/scenario_table.h"

namespace varnholt {
namespace {

// The monster files of the shipped scenarios, as the lord choice names their dungeon monsters.
struct MonsterSet {
    // Compared with the module's monster name, ignoring case.
    const char* file;
    const char* picture;
    const char* text;
};
constexpr MonsterSet kMonsterSets[] = {
    {"beasts", "m1_scorpion.jpg", "Dungeon monsters: Animals && outcasts!"},
    {"orcs", "m1_orc.jpg", "Dungeon monsters: Orcs && cohorts!"},
    {"undead", "m1_skeleton.jpg", "Dungeon monsters: Undeads!"},
    {"demons", "m1_nightscare.jpg", "Dungeon monsters: Demons!"},
};

// File names are matched ignoring case, as the game looks its files up.
bool SameFileName(const std::string& a, const char* b) {
    // The sizes are compared first because std::equal gets no end for the second string. The casts
    // matter because tolower is undefined for negative char values.
    const std::string other(b);
    return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

void PrepareShowMap(Game& game, const std::string& picture, int themeScenario) {
    ShowMapState& state = game.newGame.showMap;
    const World& world = game.world;
    state.picture = picture;
    state.title = world.moduleTexts[1];
    state.description = world.moduleTexts[3];
    state.themeScenario = themeScenario;
    game.world.shownScenario = themeScenario;
    // A number outside the scenarios borrows the theme of scenario 1 for the monster picture and
    // text, while themeScenario and shownScenario keep the number as given.
    const ThemeInfo& theme = ThemeOf(IsScenarioNumber(themeScenario) ? themeScenario : 1);
    state.monsterPicture = theme.monsterPicture;
    state.monsterText = theme.monsterText;

    state.selectedLord = 0;
    for (int i = 1; i <= kLordCount; ++i) {
        LordChoiceRow& row = state.row(i);
        row.inPlay = LordInPlay(world, i);
        // StartTheGame copies the row texts back, so a lord who is not in play carries "N/A" as
        // faction and hero name in the started game.
        row.faction = row.inPlay ? world.factionNames[static_cast<std::size_t>(i)] : kNotAvailable;
        row.hero = row.inPlay ? world.heroName(i) : kNotAvailable;
        // 0 means none found yet, so with lords 2 and 4 in play lord 2 is selected and stays so.
        if (row.inPlay && state.selectedLord == 0) state.selectedLord = i;
    }
    // A scenario without any lord in play still leaves one button checked.
    if (state.selectedLord == 0) state.selectedLord = 1;
    state.pictureLord = state.selectedLord;
    state.startEnabled = true;
    state.startConfirmed = false;
}

void ShowThemeOfCustomScenario(Game& game) {
    ShowMapState& state = game.newGame.showMap;
    const World& world = game.world;
    // A theme number out of range changes nothing, and what PrepareShowMap set remains.
    if (const int32_t theme = ScenarioNumber(world); IsScenarioNumber(theme)) {
        state.themeScenario = theme;
        state.monsterPicture = ThemeOf(theme).monsterPicture;
        state.monsterText = ThemeOf(theme).monsterText;
    }
    const std::string& monsters = world.moduleTexts[kModuleMonsterName];
    // Runs after the theme so that a known monster file wins over the theme's monsters; "Orcs"
    // matches "orcs", and an unknown name keeps what is there.
    for (const MonsterSet& set : kMonsterSets)
        if (SameFileName(monsters, set.file)) {
            state.monsterPicture = set.picture;
            state.monsterText = set.text;
        }
}

// Goes by pictureLord, not selectedLord, as the two can differ during the tutorial.
const char* HeroPictureOf(const Game& game, int lord) {
    return game.newGame.showMap.pictureLord == lord ? kChosenHeroPicture : kOtherHeroPicture;
}

void SelectLord(Game& game, int lord) {
    PlayClick(game);
    ShowMapState& state = game.newGame.showMap;
    // The range check must come first, since row() is indexed with the lord.
    if (!World::IsLord(lord) || !state.row(lord).inPlay) return;
    state.selectedLord = lord;
    if (!game.tutorial.running) state.pictureLord = lord;
}

void StartTheGame(Game& game) {
    PlayClick(game);
    ShowMapState& state = game.newGame.showMap;
    if (!state.startEnabled) return;
    if (game.tutorial.running) {
        // The correction comes before the loop below, which makes the selected lord human: had the
        // player picked lord 3, lord 1 becomes human and lord 3 a computer lord.
        if (state.selectedLord != 1) {
            ShowNotice(game, kTutorialBluePlayer);
            state.selectedLord = 1;
            state.pictureLord = 1;
        }
        NotifyTutorial(game, TutorialEvent::GameStarted);
    }
    // PrepareShowMap clears this flag and ShowMapBack leaves it alone, so it is true only after a
    // start.
    state.startConfirmed = true;

    World& world = game.world;
    for (int i = 1; i <= kLordCount; ++i) {
        const LordChoiceRow& row = state.row(i);
        world.factionNames[static_cast<std::size_t>(i)] = row.faction;
        world.heroNames.set(i, kHeroRecord, row.hero);
        // Absent lords become computer lords too; nothing reads their controller.
        world.lords[i][lord::kController] = i == state.selectedLord ? lord::kHuman : lord::kComputer;
    }
    game.port.CloseScreen(Screen::LordChoice);
}

void ShowMapBack(Game& game) {
    PlayClick(game);
    if (game.tutorial.running) {
        ShowNotice(game, kTutorialRefusal);
        return;
    }
    game.port.CloseScreen(Screen::LordChoice);
}

}  // namespace varnholt
