/*
 * Checks the current lord's castle and hero and shows a help dialog the first time either is in
 * danger. Each check keeps its own flag in the lord's record, so one lord's warning does not use
 * up another's.
 */
#include "context/help_warnings.h"

#include "context/dialogs.h"
#include "context/game.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr const char* kWarningPicture = "m1_castle.jpg";

void WarnOfCloseEnemy(Game& game) {
    World& w = game.world;
    const int l = w.currentLord;
    if (!World::IsLord(l)) return;
    for (int other = 1; other <= kLordCount; ++other) {
        if (other == l || w.lords[other][lord::kInPlay] <= 0 || w.armies[other][army::kInPlay] <= 0) continue;
        const int32_t distance = StepDistance(w.armies[other][army::kX], w.armies[other][army::kY],
                                              w.lords[l][lord::kCastleX], w.lords[l][lord::kCastleY]);
        // Distance 2 warns, 3 does not. An open battle panel skips the enemy without setting the
        // flag, so a later call can still warn. Once the flag is set, the loop's remaining enemies
        // are passed over too.
        if (distance >= 3 || game.battlePanelShowing || w.lords[l][lord::kEnemyWarningShown] != 0) continue;
        w.lords[l][lord::kEnemyWarningShown] = 1;
        ShowHelp(game, kWarningPicture, "Help mode: Enemy is close!",
                 "An enemy army is in reach of your castle! You should open a magic portal using the \"Portal\" "
                 "command (left part of the screen) and return to your castle immediately or the game could be "
                 "lost! This warning only appears once.");
    }
}

// Low health is below half of the hero's maximum health (base health plus the items' bonus).
void WarnOfLowHealth(Game& game) {
    World& w = game.world;
    const int l = w.currentLord;
    if (!World::IsLord(l) || !w.inDungeon || w.lords[l][lord::kLowHealthWarningShown] != 0) return;
    const Record& h = w.hero(l);
    const int32_t maximum = h[hero::kBaseHealth] + h[hero::kHealthBonus];
    // Doubling the health avoids a rounded half: with a maximum of 17, health 8 gives 16 and
    // warns, while 9 gives 18 and does not.
    if (h[hero::kHealth] * 2 >= maximum) return;
    w.lords[l][lord::kLowHealthWarningShown] = 1;
    ShowHelp(game, kWarningPicture, "Help mode: Low health!",
             "Your health is very low. You can use one of the rare heal potions or eat some of your food "
             "provisions to regenerate some of your health.");
}

}  // namespace

void RunTurnStartWarnings(Game& game) {
    WarnOfCloseEnemy(game);
    WarnOfLowHealth(game);
}

}  // namespace varnholt
