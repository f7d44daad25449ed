#pragma once
// The screen registry's table: one instance of each screen, created at start in this order.

#include <array>
#include <string_view>

#include "context/screen_ids.h"

namespace varnholt {

struct ScreenInfo {
    Screen screen;
    std::string_view className;
    std::string_view caption;
};

inline constexpr std::string_view kApplicationTitle = "Varnholt";
inline constexpr std::string_view kDungeonCaption = "Dungeon: The Thornfeud";

// Creation order, class names and window captions.
inline constexpr std::array<ScreenInfo, kScreenCount> kScreens{{
    {Screen::TForm1, "TForm1", kApplicationTitle},
    {Screen::TForm2, "TForm2", kDungeonCaption},
    {Screen::TForm3, "TForm3", kDungeonCaption},
    {Screen::TFMessage1, "TFMessage1", kDungeonCaption},
    {Screen::TFMessage2, "TFMessage2", kDungeonCaption},
    {Screen::TFCredits, "TFCredits", kDungeonCaption},
    {Screen::TFGameOver, "TFGameOver", kApplicationTitle},
    {Screen::TFMessage3, "TFMessage3", kDungeonCaption},
    {Screen::TFMessage4, "TFMessage4", kDungeonCaption},
    {Screen::TFLevelUp, "TFLevelUp", kDungeonCaption},
    {Screen::TFOptions, "TFOptions", kDungeonCaption},
    {Screen::TFSaveLoad, "TFSaveLoad", kDungeonCaption},
    {Screen::TFMessage5, "TFMessage5", kDungeonCaption},
    {Screen::TFCampaign1, "TFCampaign1", kApplicationTitle},
    {Screen::TFCheats, "TFCheats", kApplicationTitle},
    {Screen::TFSelectMap, "TFSelectMap", kDungeonCaption},
    {Screen::TFMessage6, "TFMessage6", kDungeonCaption},
    {Screen::TFTrading, "TFTrading", kDungeonCaption},
    {Screen::TFMessage7, "TFMessage7", kDungeonCaption},
    {Screen::TFItemTreasure, "TFItemTreasure", kDungeonCaption},
    {Screen::TFHelpMessage, "TFHelpMessage", kDungeonCaption},
    {Screen::TFBuildings, "TFBuildings", kDungeonCaption},
    {Screen::TFModifyBattleCommands, "TFModifyBattleCommands", kDungeonCaption},
    {Screen::TFIntro2, "TFIntro2", kDungeonCaption},
    {Screen::TFIntro3, "TFIntro3", kDungeonCaption},
    {Screen::TFShowMap, "TFShowMap", kDungeonCaption},
    {Screen::TFHireTroops, "TFHireTroops", kDungeonCaption},
    {Screen::TFAIStatusScreen, "TFAIStatusScreen", kApplicationTitle},
    {Screen::TFGoldTreasure, "TFGoldTreasure", kDungeonCaption},
    {Screen::TFItemReplace, "TFItemReplace", kDungeonCaption},
    {Screen::TFDifficulty, "TFDifficulty", kDungeonCaption},
    {Screen::TFCity, "TFCity", kApplicationTitle},
    {Screen::TFBuyItems, "TFBuyItems", kApplicationTitle},
    {Screen::TFPreviewMap, "TFPreviewMap", kApplicationTitle},
}};

constexpr int ScreenIndex(Screen s) { return static_cast<int>(s); }
constexpr const ScreenInfo& InfoOf(Screen s) { return kScreens[static_cast<std::size_t>(s)]; }

}  // namespace varnholt
