// The orc camps of scenario 2: a duel against the chieftain wins orcs for the army, a battle burns
// the camp down.

#include <string>

#include "context/dialogs.h"
#include "display/map_display.h"
#include "events/sites.h"
#include "events/theme_bargains.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr const char* kOrcPicture = "m1_orc.jpg";
// Type and class go together, both to AddOtherTroops and to StartSiteBattle, so the orcs that join
// a lord are of the same troop as those defending the camp.
constexpr int32_t kOrcType = 5;
constexpr int32_t kOrcClass = 1;
// Both the honor a lord must have and the honor taken, so paying never brings a lord below zero:
// 10 becomes 0.
constexpr int32_t kChieftainHonor = 10;
constexpr int32_t kComputerHeroLevel = 6;
// Written to the site's timer after a won duel. A human lord cannot duel at this camp while the
// timer is 1 or more.
constexpr int32_t kChieftainTimer = 15;
constexpr int32_t kCampBattalions = 14;
constexpr int32_t kOrcBattlePicture = 2;
constexpr int32_t kDestroyHonor = 6;

// The 2 is added after the draw, so a draw of 0 still brings two orcs and a draw of 3 brings five.
void OrcsJoin(Game& game, int l) {
    const int32_t orcs = game.Random(4) + 2;
    AddOtherTroops(game.world, l, orcs, kOrcType, kOrcClass);
}

// Honor is checked before the fight but taken only after a win. A lost duel returns early: it
// costs no honor here, brings no orcs and leaves the timer alone, so the chieftain can be
// challenged again.
void DuelChieftain(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    if (w.lords[l][lord::kHonor] < kChieftainHonor) return ShowNotice(game, "You do not have enough honor points!");
    ShowPictureMessage(game, kOrcPicture, "Duel",
                       "You challenge the orc chieftain! Your men and the orcs form a circle and both of you enter it "
                       "for a fight!");
    RunSiteDuel(game, DuelOpponent{"Orc chieftain", "m1_orc", {1, 6, 0, 1, 0, 1, 0, 1}});
    if (!SiteDuelWon(w)) return;
    w.sites[site][site::kTimer] = kChieftainTimer;
    w.lords[l][lord::kHonor] -= kChieftainHonor;
    OrcsJoin(game, l);
    // Comes after both the honor and the army have changed, so that the panel is updated from the
    // final values.
    UpdateStatusPanel(game);
    ShowPictureMessage(game, kOrcPicture, "Orcs",
                       "Looking down on their chieftain lying in his own green blood some of the orcs join your army "
                       "in hopes for some murder && pillaging.");
}

}  // namespace

// Splits by who controls the lord. A computer lord trades honor for orcs at once, without a dialog
// and without touching the site's timer. A human lord chooses in a dialog, and a lord with any
// other controller value does nothing.
void EnterOrcCamp(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    Record& me = w.lords[l];
    if (me[lord::kController] == lord::kComputer) {
        // A computer lord needs no duel and waits for no chieftain.
        if (me[lord::kHonor] < kChieftainHonor || me[lord::kHeroLevel] < kComputerHeroLevel) return;
        me[lord::kHonor] -= kChieftainHonor;
        OrcsJoin(game, l);
        return;
    }
    if (me[lord::kController] != lord::kHuman) return;
    const int32_t timer = w.sites[site][site::kTimer];
    // Zero and negative timers both count as home. With a timer of 3 the first button reads "for 3
    // turns" and is disabled.
    const bool chieftainHome = timer < 1;
    DialogRequest request;
    request.kind = Dialog::Choice;
    request.picture = kOrcPicture;
    request.title = "Orc camp:";
    request.text =
        "You have come to the camp of a band of orcs - evil murderous creatures having come from far across the "
        "ocean in their black sailed boats. If you win a duel against their chieftain they might follow you.";
    request.buttons = {chieftainHome ? std::string("Duel orc chieftain to hire orcs (Level 6 monster, -10 honor)")
                                     : "No chieftain in the camp for " + std::to_string(timer) + " turns.",
                       "Destroy orc camp (Battle vs. 14 orc batallions, +6 honor)", "Leave"};
    // Buttons count from 1, and 0 disables none.
    request.disabledButton = chieftainHome ? 0 : 1;
    const int choice = game.port.ShowDialog(request);
    // The chieftain is tested again here, so an answer of 1 starts no duel while the first button
    // is disabled.
    if (choice == 1 && chieftainHome) DuelChieftain(game, site);
    else if (choice == 2) StartSiteBattle(game, site, kOrcBattlePicture, kCampBattalions, kOrcType, kOrcClass);
}

// Clears the site, pays the current lord and only then redraws, since the icon and the panel
// depend on the changed records.
void OrcCampDestroyed(Game& game, int site) {
    World& w = game.world;
    ShowPictureMessage(
        game, "hero1.jpg", "Orc camp destroyed!",
        "You have destroyed a camp of those murderous beasts and you cannot say you are sorry about it.");
    // Wipes the whole record, kind and timer included, so nothing of the camp is left to enter or
    // to count down.
    w.sites[site].fill(0);
    w.lords[w.currentLord][lord::kHonor] += kDestroyHonor;
    RefreshSiteIcon(game, site);
    UpdateStatusPanel(game);
}

}  // namespace varnholt
