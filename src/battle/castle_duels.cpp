// The duels between the lords' heroes: the assault on an enemy castle and the defence of the
// player's own castle after a battle, and the duel the player may start during a battle.

#include "battle/battle_end.h"
#include "battle/battle_live.h"
#include "battle/battle_rules.h"
#include "battle/battle_start.h"
#include "battle/duel.h"
#include "context/dialogs.h"
#include "context/game.h"
#include "context/sound.h"
#include "display/hover_help.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// Hands the castle field to the winner and takes both the loser's lord and army out of play.
// Callers run CheckGameEnd afterwards, so that it judges the changed state.
void TakeCastle(World& w, int winner, int loser) {
    w.setFieldValue(w.lords.get(loser, lord::kCastleX), w.lords.get(loser, lord::kCastleY), field::kOwner, winner);
    w.lords.set(loser, lord::kInPlay, 0);
    w.armies.set(loser, army::kInPlay, 0);
}

}  // namespace

// Relies on the side records still naming the two armies of the battle just fought. Only a won
// duel reaches TakeCastle; a lost one costs the player the assault but neither the army nor the
// hero's place in the game.
void AssaultEnemyCastle(Game& game) {
    World& w = game.world;
    const int player = w.playerSide.army;
    const int enemy = w.enemySide.army;
    ShowPictureMessage(game, kDuelPicture, "Duel!",
                       "Your men are storming the breach in the walls of the enemy castle. Leading the way you "
                       "suddenly face the enemy lord. Fight for your life!");
    const bool won = FightDuel(game, enemy);
    // Set whatever the outcome, before the two paths part.
    w.playerSide.duelUsed = true;
    if (!won) {
        // The enemy lord keeps the castle with what is left of its garrison.
        SendArmyHome(w, player);
        return;
    }
    ShowPictureMessage(game, kDuelPicture, "Duel", "You won the duel! The enemy lord drops dead to the ground.");
    const std::string& faction = w.factionNames[static_cast<std::size_t>(enemy)];
    if (w.lords.get(player, lord::kController) == lord::kHuman) {
        PlayFanfareVeryGood(game);
        ShowPictureMessage(game, "m1_castle.jpg", "Conquered!",
                           std::string("You have conquered the castle of the ").append(faction).append("!"));
    }
    PlayFanfareVeryGood(game);
    ShowPictureMessage(game, FactionLogoName(enemy), "Defeat!",
                       std::string("The ").append(faction).append(" has been defeated in the thornfeud!"));
    TakeCastle(w, player, enemy);
    CheckGameEnd(game);
}

// The mirror of the assault, with more at stake: a lost duel takes the player's own lord out of
// play, while a won one merely sends the enemy army away.
void DefendOwnCastle(Game& game) {
    World& w = game.world;
    const int player = w.playerSide.army;
    const int enemy = w.enemySide.army;
    // While this flag is set the duel cannot kill the player's hero. It has to be up before the
    // fight opens and is cleared straight after, so that it does not carry over into later fights.
    w.castleDefenceDuel = true;
    ShowPictureMessage(game, kDuelPicture, "Duel!",
                       "Helpless you watch the enemy troops storming your castle. A bloody battle men against men "
                       "breaks out. Suddenly you face the enemy lord. Fight for your life!");
    const bool won = FightDuel(game, enemy);
    w.castleDefenceDuel = false;
    w.playerSide.duelUsed = true;
    if (won) {
        ShowPictureMessage(game, kDuelPicture, "Duel",
                           "Your final blow wipes the enemy leader from his feet and to the ground. Desperately his "
                           "men throw themselves forward to protect him. The enemy needs to retreat - but you are "
                           "sure he will be back soon.");
        // The beaten enemy stays in play with its castle and its remaining troops, and can attack
        // again.
        SendArmyHome(w, enemy);
        return;
    }
    if (w.lords.get(player, lord::kController) == lord::kHuman) {
        PlaySpecialFanfare(game);
        ShowPictureMessage(game, "m1_castle.jpg", "You lost your castle!", "The enemy has conquered your castle!");
    }
    PlaySpecialFanfare(game);
    ShowPictureMessage(game, FactionLogoName(enemy), "Defeat!", "You have been defeated in the thornfeud!");
    // The enemy is the winner here, so the arguments are the other way round than in the assault.
    TakeCastle(w, enemy, player);
    CheckGameEnd(game);
}

// A duel in the middle of a battle shifts the bonus instead of ending the fight. A player with 15
// from the hero level and 25 from the talisman goes from 40 to 80 by winning; by losing, the
// enemy's bonus doubles instead. The castle bonus is a separate field and stays as it is.
void ChallengeEnemyLeader(Game& game) {
    World& w = game.world;
    if (!game.battlePanelShowing || w.battleOver) return;
    HideHelpPanels(game);
    BattleSide& player = w.playerSide;
    BattleSide& enemy = w.enemySide;
    // Army 0 has no lord to fight. This return comes before the timers are stopped, so the battle
    // carries on undisturbed.
    if (enemy.army == 0) {
        ShowNotice(game, "The enemy is not lead by a lord. You can only duel a lord.");
        return;
    }
    // The timers stop before the first message, so the battle stands still during the messages and
    // the duel, whatever the text says. The enemy clock and the command delay are started again at
    // the end.
    StopBattleTimers(game);
    game.port.StopTimer(TimerId::InGameHelp);
    ShowPictureMessage(game, kDuelPicture, "Duel",
                       "You challenge the enemy leader. Not willing to lose face in front of his troops you both meet "
                       "in the middle of the battlefield. While the battle around you continues you need to fight "
                       "for your life!");
    const bool won = FightDuel(game, enemy.army);

    BattleView& view = game.battle.view;
    player.duelUsed = true;
    // Turns the challenge off in the view for the rest of this battle; StartBattle turns it on
    // again for the next one.
    view.duelEnabled = false;
    player.actionFlag = 0;
    // The winner's side doubles the bonus it has now (hero bonus and talisman).
    (won ? player : enemy).bonus *= 2;
    RefreshHealth(game);
    if (won)
        ShowPictureMessage(game, kDuelPicture, "Duel",
                           "Your final blow wipes the enemy leader from his feet and to the ground. Desperately his "
                           "men throw themselves forward to protect him. Your hero bonus is doubled!");
    else
        ShowPictureMessage(game, kDuelPicture, "Duel",
                           "You lost the duel! Your men sacrifice their lives to protect you and drag you from the "
                           "battlefield. Enemy hero bonus is doubled!");

    // The battle goes on as after a command.
    game.battle.commandDelayTicks = 0;
    // The delay count was set to 0 first, so the player waits the full command delay after a duel.
    StartEnemyClock(game);
    StartCommandDelay(game);
    view.hourglassesShown = true;
    view.hourglass = kFullHourglass;
    view.commandsEnabled = false;
    // A challenge may be made while the battle is paused. The clocks run from here on, so the
    // picture has to change to match.
    view.pausePicture = kRunningPicture;
    game.port.Refresh(Display::BattlePanel);
}

}  // namespace varnholt
