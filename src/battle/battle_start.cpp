/*
 * Sets up the player's battle and leaves it paused on the battle panel. Both sides are filled from
 * their army records first, then their starting hit points are taken, and last the clocks and the
 * view are reset.
 */
#include "battle/battle_start.h"

#include "battle/battle_live.h"
#include "battle/battle_rules.h"
#include "context/dialogs.h"
#include "context/sound.h"
#include "world/properties.h"

namespace varnholt {

void StartBattle(Game& game, int playerArmy, int enemyArmy) {
    World& w = game.world;
    ChangeTurn(game, TurnEvent::BattleStarts);
    w.battleOver = false;
    ShowPictureMessage(game, kBattlePicture, "A battle!", "Your army is under attack!");
    PlayBattleMusic(game);

    BattleSide& player = w.playerSide;
    FillSide(w, player, playerArmy);
    player.duelUsed = false;
    // The talisman is the one of the lord whose turn it is, whichever side that lord is on.
    const int current = w.currentLord;
    if (w.lords.get(current, lord::kEvilTalisman) > 0) {
        // The talisman is used up by this one battle. Its bonus is added after FillSide, which
        // would overwrite it.
        w.lords.set(current, lord::kEvilTalisman, 0);
        player.bonus += kTalismanBonus;
        ShowNotice(game, "The evil talisman you got from the witch gives you a +25% battle bonus.");
    }
    BattleSide& enemy = w.enemySide;
    FillSide(w, enemy, enemyArmy);

    BattleState& battle = game.battle;
    game.battlePanelShowing = true;
    // Taken before any strike, from the counts just filled in.
    player.initialHitPoints = SideHitPoints(w, player);
    enemy.initialHitPoints = SideHitPoints(w, enemy);
    BattleView& view = battle.view;
    view.armyDisplay.visible = false;
    RefreshHealth(game);

    // The battle starts paused.
    StopEnemyClock(game);
    battle.enemyClockTicks = 0;
    view.pausePicture = kPausedPicture;
    StopCommandDelay(game);
    battle.commandDelayTicks = 0;
    view.hourglassesShown = false;
    view.commandsEnabled = true;
    view.duelEnabled = true;

    view.playerLogo = BattleLogo(player.army);
    // FillSide leaves the neutral picture alone, so the one the caller set is still there.
    view.enemyLogo = World::IsLord(enemy.army) ? BattleLogo(enemy.army) : NeutralPicture(enemy.neutralPicture);
    game.port.Refresh(Display::BattlePanel);
}

}  // namespace varnholt
