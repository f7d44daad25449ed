/*
 * Holds the name and caption of every screen in a table fixed at compile time. InfoOf uses the
 * enum's value as the row number, so rows and enum must keep the same order: Background comes
 * first and must therefore be 0. A row in the wrong place still compiles but gives a screen
 * another's name and caption. Too many rows fail to compile, while too few leave empty ones at the
 * end.
 */
#pragma once
// The screen registry's table: one instance of each screen, created at start in this order.

#include <array>
#include <string_view>

#include "context/screen_ids.h"

namespace varnholt {

// The views point at string literals, so a row can be copied freely and its texts last as long as
// the program.
struct ScreenInfo {
    Screen screen;
    // Becomes the widget's object name and window role, so it should differ from row to row.
    std::string_view className;
    // Need not be unique; many screens share one caption.
    std::string_view caption;
};

inline constexpr std::string_view kApplicationTitle = "Varnholt";
inline constexpr std::string_view kDungeonCaption = "Dungeon: The Thornfeud";

// Creation order, class names and window captions.
inline constexpr std::array<ScreenInfo, kScreenCount> kScreens{{
    {Screen::Background, "BackgroundWindow", kApplicationTitle},
    {Screen::MainMenu, "MainMenuScreen", kDungeonCaption},
    {Screen::Dungeon, "DungeonScreen", kDungeonCaption},
    {Screen::BossMessage, "BossMessage", kDungeonCaption},
    {Screen::PictureMessage, "PictureMessage", kDungeonCaption},
    {Screen::Credits, "CreditsScreen", kDungeonCaption},
    {Screen::GameOver, "GameOverScreen", kApplicationTitle},
    {Screen::Notice, "NoticeMessage", kDungeonCaption},
    {Screen::TwoChoice, "TwoChoiceMessage", kDungeonCaption},
    {Screen::LevelUp, "LevelUpScreen", kDungeonCaption},
    {Screen::Options, "OptionsScreen", kDungeonCaption},
    {Screen::SaveLoad, "SaveLoadScreen", kDungeonCaption},
    {Screen::Question, "QuestionMessage", kDungeonCaption},
    {Screen::Campaign, "CampaignScreen", kApplicationTitle},
    {Screen::Cheats, "CheatsScreen", kApplicationTitle},
    {Screen::ScenarioChoice, "ScenarioChoiceScreen", kDungeonCaption},
    {Screen::Wait, "WaitMessage", kDungeonCaption},
    {Screen::Trading, "TradingScreen", kDungeonCaption},
    {Screen::Choice, "ChoiceMessage", kDungeonCaption},
    {Screen::ItemTreasure, "ItemTreasureScreen", kDungeonCaption},
    {Screen::Help, "HelpMessage", kDungeonCaption},
    {Screen::Buildings, "BuildingsScreen", kDungeonCaption},
    {Screen::CommandEditor, "CommandEditorScreen", kDungeonCaption},
    {Screen::Intro, "IntroScreen", kDungeonCaption},
    {Screen::ThemeIntro, "ThemeIntroScreen", kDungeonCaption},
    {Screen::LordChoice, "LordChoiceScreen", kDungeonCaption},
    {Screen::HireTroops, "HireTroopsScreen", kDungeonCaption},
    {Screen::LordStatus, "LordStatusScreen", kApplicationTitle},
    {Screen::GoldTreasure, "GoldTreasureScreen", kDungeonCaption},
    {Screen::ItemReplace, "ItemReplaceScreen", kDungeonCaption},
    {Screen::Difficulty, "DifficultyScreen", kDungeonCaption},
    {Screen::City, "CityScreen", kApplicationTitle},
    {Screen::BuyItems, "BuyItemsScreen", kApplicationTitle},
    {Screen::MapPreview, "MapPreviewScreen", kApplicationTitle},
}};

constexpr int ScreenIndex(Screen s) { return static_cast<int>(s); }
// There is no range check: the value has to be below kScreenCount, or the read goes past the
// table.
constexpr const ScreenInfo& InfoOf(Screen s) { return kScreens[static_cast<std::size_t>(s)]; }

}  // namespace varnholt
