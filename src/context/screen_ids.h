#pragma once
// The screens the rules can open, show, hide and close through the port, by identity. What each one
// is (its class, caption and place in the creation order) is the program's screen table.

namespace varnholt {

enum class Screen {
    TForm1,
    TForm2,
    TForm3,
    TFMessage1,
    TFMessage2,
    TFCredits,
    TFGameOver,
    TFMessage3,
    TFMessage4,
    TFLevelUp,
    TFOptions,
    TFSaveLoad,
    TFMessage5,
    TFCampaign1,
    TFCheats,
    TFSelectMap,
    TFMessage6,
    TFTrading,
    TFMessage7,
    TFItemTreasure,
    TFHelpMessage,
    TFBuildings,
    TFModifyBattleCommands,
    TFIntro2,
    TFIntro3,
    TFShowMap,
    TFHireTroops,
    TFAIStatusScreen,
    TFGoldTreasure,
    TFItemReplace,
    TFDifficulty,
    TFCity,
    TFBuyItems,
    TFPreviewMap,
};

inline constexpr int kScreenCount = 34;

}  // namespace varnholt
