#pragma once
// The screens the rules can open, show, hide and close through the port, by identity. What each one
// is (its class, caption and place in the creation order) is the program's screen table.

namespace varnholt {

enum class Screen {
    Background,
    MainMenu,
    Dungeon,
    BossMessage,
    PictureMessage,
    Credits,
    GameOver,
    Notice,
    TwoChoice,
    LevelUp,
    Options,
    SaveLoad,
    Question,
    Campaign,
    Cheats,
    ScenarioChoice,
    Wait,
    Trading,
    Choice,
    ItemTreasure,
    Help,
    Buildings,
    CommandEditor,
    Intro,
    ThemeIntro,
    LordChoice,
    HireTroops,
    LordStatus,
    GoldTreasure,
    ItemReplace,
    Difficulty,
    City,
    BuyItems,
    MapPreview,
};

inline constexpr int kScreenCount = 34;

}  // namespace varnholt
