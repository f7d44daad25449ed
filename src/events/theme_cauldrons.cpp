// The cauldrons of doom (scenario 6), which turn blood vials into skeleton knights, and the gate of
// hell (12), closed by six remains of Lords Of The Pit.

#include "context/dialogs.h"
#include "display/map_display.h"
#include "events/sites.h"
#include "events/theme_tokens.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kSkeletons = 3;
constexpr int32_t kSkeletonUnitType = 7;
constexpr int32_t kSkeletonUnitClass = 2;
constexpr int32_t kCauldronHonor = 10;  // for destroying one

constexpr const char* kCauldronPicture = "m1_book.jpg";
constexpr const char* kCauldronTitle = "Cauldron of Doom";
constexpr const char* kCauldronText =
    "The closer you come to the cauldron the darker the sky gets and the more the air smells. You feel sick. The "
    "cauldron itself is completely black and a disgusting green slime broils in it.";
constexpr const char* kSummonSkeletons = "Summon skeleton knights (1 blood vial, 10 honor)";
constexpr const char* kDestroyCauldron = "Destroy cauldron (+10 honor)";
constexpr const char* kNoVials = "You need blood vials, which you can find by killing level 10 boss monsters.";
constexpr const char* kSkeletonsSummoned =
    "In a dark ritual you are able to hire three batallions of skeleton knights - strong fast melee units.";
constexpr const char* kColdPresence =
    "As you touch the cauldron to empty it on the ground you suddenly feel a cold presence behind you!";
constexpr const char* kCauldronEmptied =
    "Finally you can empty the cauldron. It does not take long until the sky clears up and the land begins to heal "
    "itself.";

constexpr const char* kGatePicture = "m1_book.jpg";
constexpr const char* kGateText =
    "You have found the gate. Its a large red shimmering field on the top of a small hill. To close it you need 6 "
    "remains of Lords Of The Pit.";
constexpr const char* kGateClosed =
    "You throw all six vessels through the gate. At first nothing happens, but suddenly large red flames leap out of "
    "the gate and the door to hell disappears.";
constexpr const char* kTooFewRemains =
    "You do not have enough remains of Lords Of The Pit. You can find them in dungeons.";

// The price is taken without a check, so the caller must have tested for one vial and enough
// honor. EnterCauldron does it for computer lords and HumanSummon for human ones.
void SummonSkeletons(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    // A human's summon restarts this timer as well, which puts off the next summon of a computer
    // lord at the same cauldron.
    w.sites[site][site::kTimer] = kSiteClosedTurns;
    w.lords[l][lord::kThemeCounter] -= 1;
    w.lords[l][lord::kHonor] -= kTokenServiceHonor;
    AddOtherTroops(w, l, kSkeletons, kSkeletonUnitType, kSkeletonUnitClass);
    UpdateStatusPanel(game);
}

// The human's summon does not wait for the cauldron's timer.
void HumanSummon(Game& game, int site) {
    const Record& summoner = game.world.lords[game.world.currentLord];
    // Both tests come before any payment, so a refusal costs nothing. Honor is tested first, and a
    // lord short of both reads only that message.
    if (summoner[lord::kHonor] < kTokenServiceHonor) return ShowNotice(game, kNotEnoughHonor);
    if (summoner[lord::kThemeCounter] < 1) return ShowNotice(game, kNoVials);
    SummonSkeletons(game, site);
    ShowPictureMessage(game, kCauldronPicture, "Summoning", kSkeletonsSummoned);
}

void DestroyCauldron(Game& game, int site) {
    World& w = game.world;
    ShowPictureMessage(game, kCauldronPicture, kCauldronTitle, kColdPresence);
    // The duel has to be finished before SiteDuelWon is asked. If it is lost, the cauldron stays
    // active and no honor is gained.
    RunSiteDuel(game, DuelOpponent{"Lich Lord", "m1_vampire", {1, 10, 0, 1, 0, 1, 0, 1}});
    if (!SiteDuelWon(w)) return;
    ShowPictureMessage(game, kCauldronPicture, kCauldronTitle, kCauldronEmptied);
    // The site is switched off before its icon is refreshed, and the honor is added before the
    // panel is updated, so both displays show the new state.
    w.sites[site][site::kActive] = 0;
    w.lords[w.currentLord][lord::kHonor] += kCauldronHonor;
    RefreshSiteIcon(game, site);
    UpdateStatusPanel(game);
}

}  // namespace

void EnterCauldron(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    const Record& visitor = w.lords[l];
    if (IsComputerLord(w, l)) {
        // A computer lord summons only with a vial, enough honor and a timer that has run out. It
        // never tries to destroy the cauldron, so that stays a choice for human lords.
        if (visitor[lord::kThemeCounter] >= 1 && visitor[lord::kHonor] >= kTokenServiceHonor &&
            w.sites[site][site::kTimer] < 1)
            SummonSkeletons(game, site);
        return;
    }
    if (!IsHumanLord(w, l)) return;
    // The answers count from 1 in the order of the buttons. "Leave" is 3, and like any answer
    // other than 1 or 2 it changes nothing.
    const int choice = AskChoice(game, kCauldronPicture, "Cauldrons Of Doom:", kCauldronText,
                                 {kSummonSkeletons, kDestroyCauldron, "Leave"});
    if (choice == 1) HumanSummon(game, site);
    else if (choice == 2) DestroyCauldron(game, site);
}

void EnterGateOfHell(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    // A computer lord leaves here whatever it carries, so only a human lord can close the gate.
    if (!IsHumanLord(w, l)) return;
    if (AskTwoChoice(game, "Gate Of Hell", kGateText, kGatePicture, "Close the gate", "Leave") != 1) return;
    // The remains are counted only once the lord has chosen to close the gate. With too few, the
    // gate stays active and none are taken.
    if (w.lords[l][lord::kThemeCounter] < kRemainsForTheGate) return ShowNotice(game, kTooFewRemains);
    w.sites[site][site::kActive] = 0;
    // The counter is emptied rather than lowered by the price, so spare remains go too: a lord
    // with eight keeps none of the two extra.
    w.lords[l][lord::kThemeCounter] = 0;
    RefreshSiteIcon(game, site);
    ShowPictureMessage(game, kGatePicture, "Gate closed", kGateClosed);
}

}  // namespace varnholt
