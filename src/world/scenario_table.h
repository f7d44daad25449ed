#pragma once
// The fixed tables of a new game: the thirteen built-in scenarios and when each unlocks, the theme
// information the scenario screens show, and the difficulty levels.

#include <array>
#include <cstdint>

namespace varnholt {

inline constexpr int kScenarioCount = 13;
inline constexpr int kDifficultyLevels = 7;
// The custom scenario shows the theme information of this scenario.
inline constexpr int kCustomThemeScenario = 2;

struct ScenarioEntry {
    const char* caption;   // the button on the scenario selection
    const char* baseName;  // module file name; with ".jpg" its picture
    int32_t unlockedAt;    // playable when the unlocked scenarios value is at least this
};

inline constexpr std::array<ScenarioEntry, kScenarioCount> kScenarios{{
    {"The Dragons Hoard", "dragonhoard", 1},
    {"The Orc Tribes", "theorctribes", 2},
    {"Dwarvish Craft", "dwarvishcraft", 3},
    {"The Arena", "thearena", 4},
    {"Showdown", "showdown", 5},
    {"Cauldrons Of Doom", "cauldronsofdoom", 6},
    {"Elvish legends", "elvishlegends", 7},
    {"Dragon Born", "dragonborn", 8},
    {"Graveyard", "graveyard", 9},
    {"The Ring Of Kings", "ringofkings", 10},
    {"Blood magic", "bloodmagic", 11},
    {"Gate To Hell", "gatetohell", 12},
    {"Bonus: Princess Alina", "princessalena", 12},
}};

// What the lord choice shows of a scenario's theme, and what the preview shows of a locked one.
// Scenario 1 is never previewed, so its preview fields are empty.
struct ThemeInfo {
    const char* monsterPicture;
    const char* previewMonsterPicture;
    const char* monsterText;
    const char* themePicture;
    const char* previewThemePicture;
    const char* themeText;
    const char* previewThemeText;
};

inline constexpr std::array<ThemeInfo, kScenarioCount> kThemes{{
    {"m1_scorpion.jpg", "", "Dungeon monsters: Animals && outcasts!", "m1_dragon_y.jpg", "",
     "Theme: A dragon guards a pass!", ""},
    {"m1_orc.jpg", "prev_orc.jpg", "Dungeon monsters: Orcs && cohorts!", "m1_book_y.jpg", "prev_book_y.jpg",
     "Theme: Ally with the orcs or fight them!", "Theme: Ally with the orcs or fight them!"},
    {"m1_scorpion.jpg", "prev_scorpion.jpg", "Dungeon monsters: Animals && outcasts!", "m1_dwarf_y.jpg",
     "prev_dwarf_y.jpg", "Theme: Learn how to mine and more!", "Theme: Learn how to mine and more!"},
    {"m1_orc.jpg", "prev_orc.jpg", "Dungeon monsters: Orcs && cohorts!", "m1_arena_y.jpg", "prev_arena_y.jpg",
     "Theme: Become a gladiator", "Theme: Become a gladiator!"},
    {"m1_scorpion.jpg", "prev_scorpion.jpg", "Dungeon monsters: Animals && outcasts!", "m1_book_y.jpg",
     "prev_book_y.jpg", "Theme: Everyone starts with a keep!", "Theme: Everyone starts with a keep!"},
    {"m1_skeleton.jpg", "prev_skeleton.jpg", "Dungeon monsters: Undeads!", "m1_blood.jpg", "prev_blood_y.jpg",
     "Theme: Dark rituals!", "Theme: Dark rituals!"},
    {"m1_scorpion.jpg", "prev_scorpion.jpg", "Dungeon monsters: Animals && outcasts!", "m1_bow_demon.jpg",
     "prev_bow_demon_y.jpg", "Theme: Find a legendary bow!", "Theme: Find a legendary bow!"},
    {"m1_orc.jpg", "prev_orc.jpg", "Dungeon monsters: Orcs && cohorts!", "m1_dragon_y.jpg", "prev_dragon_y.jpg",
     "Theme: Breed dragons!", "Theme: Breed dragons!"},
    {"m1_skeleton.jpg", "prev_scorpion.jpg", "Dungeon monsters: Undeads!", "m1_village1_y.jpg", "prev_village1_y.jpg",
     "Theme: Cities are under siege!", "Theme: Cities are under siege!"},
    {"m1_orc.jpg", "prev_orc.jpg", "Dungeon monsters: Orcs && cohorts!", "m1_magicring_y.jpg", "prev_magicring_y.jpg",
     "Theme: Find the \"Ring Of Kings\"!", "Theme: Find the \"Ring Of Kings\"!"},
    {"m1_nightscare.jpg", "prev_nightscare.jpg", "Dungeon monsters: Demons!", "m1_book_y.jpg", "prev_book_y.jpg",
     "Theme: Demons freed from evil deeds!", "Theme: Demons freed from evil deeds!"},
    {"m1_nightscare.jpg", "prev_nightscare.jpg", "Dungeon monsters: Demons!", "m1_lordofthepit_y.jpg",
     "prev_lordofthepit_y.jpg", "Theme: Close the gate to hell!", "Theme: Close the gate to hell!"},
    {"m1_skeleton.jpg", "prev_skeleton.jpg", "Dungeon monsters: Undeads!", "m1_princess.jpg", "prev_princess.jpg",
     "Theme: Free the princess!", "Theme: Free the princess!"},
}};

// Scenario 1 shows a second theme box; the others hide it.
inline constexpr const char* kSecondThemePicture = "m1_dragoneggs_y.jpg";
inline constexpr const char* kSecondThemeText = "Theme: Dragon eggs will calm the dragon!";

struct DifficultyLevel {
    const char* caption;
    int32_t value;  // lord difficulty given to every lord in play
};

inline constexpr std::array<DifficultyLevel, kDifficultyLevels> kDifficulties{{
    {"Very easy", 1},
    {"Easy", 3},
    {"Medium-Easy", 5},
    {"Medium", 7},
    {"Medium-Difficult", 9},
    {"Difficult", 10},
    {"God-like", 12},
}};

constexpr bool IsScenarioNumber(int k) { return k >= 1 && k <= kScenarioCount; }
constexpr bool IsDifficultyLevel(int k) { return k >= 1 && k <= kDifficultyLevels; }

// Table rows by number (1-based); the caller checks the number first.
constexpr const ScenarioEntry& ScenarioAt(int k) { return kScenarios[static_cast<std::size_t>(k - 1)]; }
constexpr const ThemeInfo& ThemeOf(int k) { return kThemes[static_cast<std::size_t>(k - 1)]; }
constexpr const DifficultyLevel& DifficultyAt(int k) { return kDifficulties[static_cast<std::size_t>(k - 1)]; }

// Whether scenario k can be played with this many scenarios unlocked.
constexpr bool ScenarioPlayable(int k, int32_t unlockedScenarios) {
    return IsScenarioNumber(k) && unlockedScenarios >= ScenarioAt(k).unlockedAt;
}

// Whether difficulty level k can be chosen. Level 1 always can: a damaged progress file may hold a
// value below 1, and the difficulty screen has no other way to close.
constexpr bool DifficultyLevelEnabled(int k, int32_t unlockedDifficulty) {
    return IsDifficultyLevel(k) && (k == 1 || k <= unlockedDifficulty);
}

}  // namespace varnholt
