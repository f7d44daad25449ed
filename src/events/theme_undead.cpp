// The undead themes: the graveyards of scenario 9, whose skeletons keep the nearby towns from paying
// taxes, and Morduls Citadel of scenario 13, whose fall wins the game.

#include "battle/battle_end.h"
#include "battle/battle_live.h"
#include "context/dialogs.h"
#include "context/general_data.h"
#include "context/sound.h"
#include "display/map_display.h"
#include "events/sites.h"
#include "events/theme_bargains.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// Graveyard and citadel are defended by the same troop and differ only in the number passed to
// StartSiteBattle.
constexpr int32_t kSkeletonType = 7;
constexpr int32_t kSkeletonClass = 2;
constexpr int32_t kUndeadBattlePicture = 3;
constexpr int32_t kGraveyardSkeletons = 14;
constexpr int32_t kCitadelSkeletons = 24;
constexpr int32_t kCurseHonor = 6;
constexpr const char* kCitadelTitle = "Morduls Citadel";
constexpr const char* kCitadelPicture = "m1_book.jpg";

// Reads the current lord's record without a range check, so currentLord must be a valid lord
// number here.
bool IsHuman(const World& w) { return w.lords[w.currentLord][lord::kController] == lord::kHuman; }

// The progress file grows as after the last lord's defeat: the next scenario when this one was the
// newest, and the next difficulty when this one was at least the highest so far.
void UnlockProgress(Game& game) {
    GeneralData& progress = game.general;
    // Only a win in the newest open scenario opens the next: with 7 open, winning scenario 4
    // changes nothing and winning 7 opens 8. At kHighestUnlock the number stops growing.
    if (progress.unlockedScenarios == game.world.shownScenario && progress.unlockedScenarios < kHighestUnlock) {
        progress.unlockedScenarios += 1;
        // Saved before the fanfare and the notice, so the unlock is already written when the
        // player reads about it. The difficulty below is saved separately, and one victory can
        // bring both notices.
        WriteGeneralData(game);
        PlayFanfareGood(game);
        ShowNotice(game, "Congratulations! A new scenario has become available!");
    }
    const int32_t difficulty = game.world.lords[game.world.currentLord][lord::kDifficulty];
    // Unlike the scenario test this also accepts a higher value, and the new one is counted from
    // the difficulty just played: with 3 unlocked, a win at 3 gives 4, a win at 5 gives 6 and a
    // win at 2 gives nothing.
    if (difficulty >= progress.unlockedDifficulty && progress.unlockedDifficulty < kHighestUnlock) {
        progress.unlockedDifficulty = difficulty + 1;
        WriteGeneralData(game);
        PlayFanfareGood(game);
        ShowNotice(game, "Congratulations! A new difficulty level has become available!");
    }
}

// Closes the campaign in a fixed order: the turn change is told that the game ends, the help and
// battle timers stop, and both end flags are set before the campaign screen closes, so whatever
// reacts to the closing already sees the game as over.
void EndCampaign(Game& game) {
    ChangeTurn(game, TurnEvent::GameEnds);
    game.port.StopTimer(TimerId::InGameHelp);
    StopBattleTimers(game);
    game.world.gameOver = true;
    game.world.campaignClosedByGameEnd = true;
    game.port.CloseScreen(Screen::Campaign);
}

}  // namespace

// Computer lords pass by without effect. For a human only answer 1 starts the battle; any other
// answer leaves the site as it was.
void EnterGraveyard(Game& game, int site) {
    if (!IsHuman(game.world)) return;
    const int answer = AskTwoChoice(
        game, "Graveyard",
        "As your men take positions at the gate to the graveyard a thick mist lies across the graves. And then you "
        "see it: Moving figures stumbling closer (16 skeleton knight units).",
        "m1_skeleton.jpg", "Attack (+ 6 honor)", "Leave");
    if (answer == 1)
        StartSiteBattle(game, site, kUndeadBattlePicture, kGraveyardSkeletons, kSkeletonType, kSkeletonClass);
}

// Only the beaten graveyard goes; it keeps its kind, so it may rise again later.
void CurseLifted(Game& game, int site) {
    World& w = game.world;
    ShowPictureMessage(game, "m1_village1.jpg", "Curse lifted!",
                       "You have defeated all skeletons and have lifted the curse. The village close to the graveyard "
                       "will pay taxes again.");
    // The icon is redrawn from the site's record, so the site has to be inactive before
    // RefreshSiteIcon is called.
    w.sites[site][site::kActive] = 0;
    w.lords[w.currentLord][lord::kHonor] += kCurseHonor;
    RefreshSiteIcon(game, site);
    UpdateStatusPanel(game);
}

// Nothing is changed before the player agrees to attack, so leaving costs nothing and the citadel
// can be entered again.
void EnterCitadel(Game& game, int site) {
    if (!IsHuman(game.world)) return;
    ShowPictureMessage(game, kCitadelPicture, kCitadelTitle,
                       "Morduls Citadel is located high on the cliffs. Its made of black stone, a color giving you the "
                       "deepest feelings of hopelessness you ever felt in your life. At the top of the highest tower "
                       "you can see a strange red light. Truly a frighteningly sight.");
    const int answer = AskTwoChoice(game, kCitadelTitle,
                                    "You now need to decide whether you wish to attack the citadel. Mordul has "
                                    "summoned an army of 24 skeleton knights to fight for him.",
                                    kCitadelPicture, "Attack", "Leave");
    if (answer == 1)
        StartSiteBattle(game, site, kUndeadBattlePicture, kCitadelSkeletons, kSkeletonType, kSkeletonClass);
}

// Winning the battle is not enough: the duel with the sorcerer decides. Only after a won duel is
// the site switched off, the victory shown, the progress saved and the campaign closed.
void CitadelStormed(Game& game, int site) {
    World& w = game.world;
    ShowPictureMessage(game, "m1_sorcerer.jpg", "Evil sorcerer!",
                       "As your men storm the walls you enter the citadel to look for the princess and her tormentor. "
                       "Finally you find both in the sorcerers library. Fight for your life!");
    RunSiteDuel(game, DuelOpponent{"\"Evil Sorcerer\"", "m1_sorcerer", {1, 10, 0, 1, 0, 1, 0, 1}});
    // A lost duel leaves the citadel standing for another attack.
    if (!SiteDuelWon(w)) return;
    PlayFanfareVeryGood(game);
    ShowPictureMessage(game, "m1_princess.jpg", "Princess Alina!",
                       "You did it! You rescued the princess from the hands of the evil sorcerer. Luckily both of you "
                       "find each other attractive - which makes things a lot easier - and she agrees to marry you. "
                       "The throne is in your reach!");
    // Stays below the duel test, since an inactive site after a lost duel would take away the next
    // attempt.
    w.sites[site][site::kActive] = 0;
    RefreshSiteIcon(game, site);
    PlayFanfareExcellent(game);
    ShowGameOver(game, "Victory!", "m1_victory.jpg",
                 "Through the marriage you become the new king of the empire. But ... there are rumors about a new "
                 "threat from the north, far beyond the mountains. However this is a different story to be told at a "
                 "different time.");
    // Has to run before EndCampaign: it reads the difficulty from the current lord's record, and
    // EndCampaign begins with a turn change. Its notices also appear while the campaign screen is
    // still open.
    UnlockProgress(game);
    EndCampaign(game);
}

}  // namespace varnholt
