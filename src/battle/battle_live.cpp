/*
 * Runs the battle the player fights, driven by two repeating timers. A command strikes at once and
 * locks the buttons until the command delay has run out, while the enemy clock separately counts
 * up to each enemy round. Both kinds of strike end in CheckBattleEnd, which may show a message and
 * run EndBattle before it returns. So code that goes on after a strike must look at
 * world.battleOver first, or it would restart clocks that EndBattle has stopped. Pausing stops
 * both clocks but keeps their counts.
 */
#include "battle/battle_live.h"

#include <array>

#include "battle/battle_end.h"
#include "battle/battle_help.h"
#include "battle/battle_rules.h"
#include "context/dialogs.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "display/hover_help.h"
#include "display/map_display.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// StrikeWithAll and ChooseCommand take the acting fighter first, so swapping these two swaps who
// strikes.
Fighter PlayerFighter(World& w) { return {w.playerSide, w.playerCommands}; }
Fighter EnemyFighter(World& w) { return {w.enemySide, w.computerCommands}; }

void RefreshPanel(Game& game) { game.port.Refresh(Display::BattlePanel); }

// Every battle end but a retreat: the clocks stop before the message so no round overtakes it.
void EndWithMessage(Game& game, const char* title, const char* text) {
    // Raised before the message, so that a tick or command arriving while it shows is ignored as
    // well.
    game.world.battleOver = true;
    StopEnemyClock(game);
    StopCommandDelay(game);
    ShowPictureMessage(game, kBattlePicture, title, text);
    EndBattle(game);
}

// Each picture lasts two ticks: ticks 2 and 3 show 75, ticks 8 and 9 show the empty glass, and
// tick 1 still shows the full one.
std::string HourglassPicture(int32_t ticks) {
    switch (ticks) {
    case 2:
    case 3: return "hourglass_75of100_sm.jpg";
    case 4:
    case 5: return "hourglass_50of100_sm.jpg";
    case 6:
    case 7: return "hourglass_25of100_sm.jpg";
    case 8:
    case 9: return "hourglass_0of100_sm.jpg";
    default: return kFullHourglass;
    }
}

}  // namespace

std::string BattleLogo(int army) { return World::IsLord(army) ? FactionLogoName(army) : ""; }

// The list is in lord order, lord 1 being blue. The IsLord check keeps a neutral army from
// indexing outside it.
std::string HitLogo(int army) {
    static constexpr std::array<const char*, kLordCount> kHit{"factionlogo_blue_r.jpg", "factionlogo_green_r.jpg",
                                                              "factionlogo_red_r.jpg", "factionlogo_cyan_r.jpg"};
    return World::IsLord(army) ? kHit[static_cast<std::size_t>(army - 1)] : "";
}

// Kind 1, and any kind without a case here, shows the village.
std::string NeutralPicture(int32_t kind) {
    switch (kind) {
    case 2: return "m1_orc.jpg";
    case 3: return "m1_skeleton.jpg";
    case 4: return "m1_book.jpg";
    default: return "m1_village1.jpg";
    }
}

// Steps down from 9 until the strength left reaches the level's threshold. With 250 at the start
// and 130 left, a tenth is 25, level 6 needs 150 and level 5 needs 125, so the result is Health5.
// Below 10 initial points a tenth is 0, and only Health9 or Health0 can come out.
std::string HealthPicture(int32_t initial, int32_t current) {
    const int64_t tenth = initial / 10;
    for (int level = 9; level >= 1; --level)
        if (current >= initial - (10 - level) * tenth) return "Health" + std::to_string(level) + ".jpg";
    return "Health0.jpg";
}

// The tick count is left alone, so a battle paused after 6 ticks needs only 4 more until the enemy
// strikes.
void StartEnemyClock(Game& game) {
    game.battle.enemyClockRunning = true;
    game.port.StartTimer(TimerId::EnemyClock, kBattleClockMs);
}

void StopEnemyClock(Game& game) {
    game.battle.enemyClockRunning = false;
    game.port.StopTimer(TimerId::EnemyClock);
}

void StartCommandDelay(Game& game) {
    game.battle.commandDelayRunning = true;
    game.port.StartTimer(TimerId::CommandDelay, kBattleClockMs);
}

void StopCommandDelay(Game& game) {
    game.battle.commandDelayRunning = false;
    game.port.StopTimer(TimerId::CommandDelay);
}

// The logo timers are included because their handlers would otherwise redraw the panel after the
// battle.
void StopBattleTimers(Game& game) {
    StopEnemyClock(game);
    StopCommandDelay(game);
    game.port.StopTimer(TimerId::PlayerLogoFlash);
    game.port.StopTimer(TimerId::EnemyLogoFlash);
}

void GiveBattleCommand(Game& game, int command) {
    World& w = game.world;
    if (!game.battlePanelShowing || w.battleOver) return;
    if (TutorialRefuses(game, TutorialAction::BattleCommand)) return;
    HideHelpPanels(game);
    PlayerStrike(game, command);
    if (w.battleOver) return;  // the strike ended the battle
    RefreshHealth(game);
    BattleView& view = game.battle.view;
    view.hourglassesShown = true;
    view.hourglass = kFullHourglass;
    view.commandsEnabled = false;
    view.duelEnabled = false;
    // Starts the delay from the beginning; resuming from a pause leaves this count as it was.
    game.battle.commandDelayTicks = 0;
    StartCommandDelay(game);
    view.pausePicture = kRunningPicture;
    // A command also ends a pause. The enemy's tick count is not reset, so giving commands does
    // not put off the enemy's round.
    StartEnemyClock(game);
    RefreshPanel(game);
}

void PlayerStrike(Game& game, int command) {
    World& w = game.world;
    // StrikeWithAll gets no command as an argument, so the order must be in the side before the
    // strike. The army display reads it from there too.
    w.playerSide.command = command;
    StrikeWithAll(game, PlayerFighter(w), EnemyFighter(w), ArcherHalving::BeforeBonus);
    MaybeArmActionFlag(game, w.playerSide);
    // Only a lord's coat of arms has a struck version; a neutral army's picture stays as it is.
    if (World::IsLord(w.enemySide.army)) {
        game.battle.view.enemyLogo = HitLogo(w.enemySide.army);
        if (!w.battleOver) game.port.StartTimer(TimerId::EnemyLogoFlash, kLogoFlashMs);
        RefreshPanel(game);
    }
    CheckBattleEnd(game);
}

void EnemyRound(Game& game) {
    World& w = game.world;
    const int32_t command = ChooseCommand(game, EnemyFighter(w), PlayerFighter(w));
    if (command != kRetreatCommand) {
        StrikeWithAll(game, EnemyFighter(w), PlayerFighter(w), ArcherHalving::AfterBonus);
        MaybeArmActionFlag(game, w.enemySide);
    } else {
        w.battleOver = true;
        StopBattleTimers(game);
        ShowPictureMessage(game, kRetreatPicture, "Retreat",
                           "The enemy retreats from the battlefield! You have won this battle - but the enemy might "
                           "return ... later.");
        // EndBattle sends no army home while both sides still have troops, so the retreating one
        // has to go here.
        SendArmyHome(w, w.enemySide.army);
        EndBattle(game);
    }
    // After the retreat branch this returns at once, because battleOver is set.
    CheckBattleEnd(game);
}

void RefreshHealth(Game& game) {
    World& w = game.world;
    BattleSide& player = w.playerSide;
    BattleSide& enemy = w.enemySide;
    player.currentHitPoints = SideHitPoints(w, player);
    enemy.currentHitPoints = SideHitPoints(w, enemy);
    UpdateStatusPanel(game);
    BattleView& view = game.battle.view;
    view.playerHealth = HealthPicture(player.initialHitPoints, player.currentHitPoints);
    view.enemyHealth = HealthPicture(enemy.initialHitPoints, enemy.currentHitPoints);
    view.heroicActionsShown = player.actionFlag != 0;
    // An army display left open follows the losses of each strike without the mouse moving.
    if (view.armyDisplay.visible) FillArmyDisplay(game, view.armyDisplay.enemy);
    RefreshPanel(game);
}

void CheckBattleEnd(Game& game) {
    World& w = game.world;
    if (w.battleOver || !game.battlePanelShowing) return;
    bool playerOut = WipedOut(w, w.playerSide);
    const bool enemyOut = WipedOut(w, w.enemySide);
    // The clocks stand still while the notice shows. The six soldiers clear the player's defeat,
    // so if the enemy fell in the same strike the result is a victory and not a draw.
    if (game.tutorial.running && playerOut) {
        StopEnemyClock(game);
        StopCommandDelay(game);
        w.playerSide.counts[kSoldierKind] += kTutorialReinforcement;
        ShowNotice(game,
                   "In this tutorial battle you may not lose. We have send you some reinforcements. The game is "
                   "paused, click on the pause button to continue.");
        StartEnemyClock(game);
        StartCommandDelay(game);
        game.battle.view.pausePicture = kRunningPicture;
        playerOut = false;
        RefreshHealth(game);
    }
    if (playerOut && enemyOut) {
        PlaySpecialFanfare(game);
        EndWithMessage(game, "Draw!",
                       "Both armies have been crushed and scattered. You and your enemy have lost this battle.");
    } else if (playerOut) {
        PlaySpecialFanfare(game);
        EndWithMessage(game, "Lost!",
                       "Your positions are overrun, your army is scattered and you need to flee to your home castle "
                       "to escape being captured.");
    } else if (enemyOut) {
        game.battle.enemyClockTicks = 0;
        PlayFanfareGood(game);
        EndWithMessage(game, "Victory!",
                       "Your army is victorious! The enemy troops have been crushed! This battle is yours!");
    }
}

void ToggleBattlePause(Game& game) {
    if (!game.battlePanelShowing || game.world.battleOver) return;
    // The enemy clock's flag decides for both clocks, so they are stopped and started together.
    if (game.battle.enemyClockRunning) {
        StopEnemyClock(game);
        StopCommandDelay(game);
        game.battle.view.pausePicture = kPausedPicture;
    } else {
        StartEnemyClock(game);
        StartCommandDelay(game);
        game.battle.view.pausePicture = kRunningPicture;
    }
    RefreshPanel(game);
}

void PlayerRetreat(Game& game) {
    World& w = game.world;
    if (!game.battlePanelShowing || w.battleOver) return;
    HideHelpPanels(game);
    // A refusal returns before anything is stopped, so the battle simply goes on.
    if (OnOwnCastle(w, w.playerSide.army)) {
        ShowNotice(game, kCastleRetreatRefusal);
        return;
    }
    w.battleOver = true;
    StopBattleTimers(game);
    ShowPictureMessage(game, kRetreatPicture, "Retreat",
                       "You order your men to retreat. The enemy follows close behind and you have no choice than to "
                       "to return to your castle.");
    SendArmyHome(w, w.playerSide.army);
    EndBattle(game);
}

void OpenCommandEditor(Game& game) {
    HideHelpPanels(game);
    // Refreshed first, so that the editor is up to date when the modal screen opens.
    game.port.Refresh(Display::CommandEditor);
    game.port.ShowModal(Screen::CommandEditor);
}

void HoldBattleForNotice(Game& game) {
    if (!game.battlePanelShowing) return;
    game.battle.view.pausePicture = kPausedPicture;
    StopEnemyClock(game);
    StopCommandDelay(game);
    RefreshPanel(game);
}

void ResumeBattleAfterNotice(Game& game) {
    // The battle may have ended while the notice showed, and then the clocks must stay stopped.
    if (!game.battlePanelShowing || game.world.battleOver) return;
    game.battle.view.pausePicture = kRunningPicture;
    StartEnemyClock(game);
    StartCommandDelay(game);
    RefreshPanel(game);
}

void OnEnemyClockTick(Game& game) {
    World& w = game.world;
    if (w.battleOver) return;
    PlayBattleMusic(game);
    BattleState& battle = game.battle;
    // Nine ticks only count; the tenth strikes, which at 400 ms a tick is about every four seconds
    // of running time.
    if (++battle.enemyClockTicks < kTicksPerRound) return;
    battle.enemyClockTicks = 0;
    // Stopped during the round, so that no further tick comes in while a message of the round is
    // open; it starts again at the end only if the battle goes on.
    StopEnemyClock(game);
    EnemyRound(game);
    // A round that ended the battle has shown everything already.
    if (w.battleOver || !game.battlePanelShowing) return;
    RefreshHealth(game);
    battle.view.playerLogo = HitLogo(w.playerSide.army);
    game.port.StartTimer(TimerId::PlayerLogoFlash, kLogoFlashMs);
    RefreshPanel(game);
    StartEnemyClock(game);
}

void OnCommandDelayTick(Game& game) {
    BattleState& battle = game.battle;
    if (game.world.battleOver) {
        StopCommandDelay(game);
        return;
    }
    BattleView& view = battle.view;
    // Ticks 1 to 9 only move the hourglass, and the tenth gives the buttons back.
    if (++battle.commandDelayTicks > kCommandDelayTicks) {
        StopCommandDelay(game);
        battle.commandDelayTicks = 0;
        view.hourglassesShown = false;
        view.commandsEnabled = true;
        // A duel already used stays locked after the delay, although the commands return.
        view.duelEnabled = !game.world.playerSide.duelUsed;
    } else {
        view.hourglassesShown = true;
        view.hourglass = HourglassPicture(battle.commandDelayTicks);
    }
    RefreshPanel(game);
}

void OnPlayerLogoTimer(Game& game) {
    // Timers repeat until stopped, so stopping it here makes the flash happen once.
    game.port.StopTimer(TimerId::PlayerLogoFlash);
    game.battle.view.playerLogo = BattleLogo(game.world.playerSide.army);
    RefreshPanel(game);
}

void OnEnemyLogoTimer(Game& game) {
    game.port.StopTimer(TimerId::EnemyLogoFlash);
    const BattleSide& enemy = game.world.enemySide;
    // BattleLogo is empty for an army without a lord, so a neutral enemy gets the picture of its
    // kind.
    game.battle.view.enemyLogo =
        World::IsLord(enemy.army) ? BattleLogo(enemy.army) : NeutralPicture(enemy.neutralPicture);
    RefreshPanel(game);
}

}  // namespace varnholt
