// The recruiting camps (crusaders, archers, soldiers) and the settlers.

#include <string>

#include "context/dialogs.h"
#include "context/game.h"
#include "display/map_display.h"
#include "events/event_places.h"
#include "events/event_places_kinds.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kCampRest = 30;  // game turns until a camp has new troops

// What one camp sells and says. VisitCamp runs the same steps for all three camps and takes the
// differences from here. Price, gain and the 30 turns of rest also stand in the texts, so they
// have to be changed together.
struct Camp {
    const char* title;
    int32_t price;
    int troops;  // army property that grows
    int32_t gain;
    const char* hireCaption;
    const char* offer;
    const char* hired;
    const char* closedBefore;  // the closed text runs: closedBefore, the timer, " turns."
};

const Camp kCrusaders{
    "Crusader camp",
    500,
    army::kKnights,
    1,
    "Hire (500 gold)",
    "You enter a camp of crusaders. Right now there is one batallions of knights available for hire (for 500 "
    "gold). Do you wish to hire them?",
    "You hire the knights. A new batallion is expected in some time (30 turns).",
    "The camp of crusaders is almost abandoned. A kid tells you a new batallion of knights is expected in "};

const Camp kArchers{
    "Mercenary camp",
    400,
    army::kArchers,
    1,
    "Hire (400 gold)",
    "You have found a mercenary camp. Wandering through the group of tents you take a look at the mercenaries "
    "looking for work. Right now there is one batallion of archers available for hire (for 400 gold). Do you wish "
    "to hire them?",
    "You hire the archers. A new batallion is expected in some time (30 turns).",
    "The mercenary camp is abandoned. Someone tells you a new batallion of archers is expected in "};

const Camp kSoldiers{
    "Mercenary camp",
    600,
    army::kSoldiers,
    2,
    "Hire (600 gold)",
    "You have found a mercenary camp. Wandering through the group of tents you take a look at the mercenaries "
    "looking for work. Right now there are two batallions of soldiers available for hire.",
    "You hire the soldiers. New units are expected in some time (30 turns).",
    "The mercenary camp is abandoned. Someone tells you two new batallions of soldiers are expected in "};

// Soldiers are the answer for any kind that is not one of the first two. EnterEventPlace sends
// only the three camp kinds here, so that means the soldier camp.
const Camp& CampOfKind(int32_t kind) {
    if (kind == kCrusaderCampKind) return kCrusaders;
    if (kind == kArcherCampKind) return kArchers;
    return kSoldiers;
}

// Pays, adds the troops and closes the camp, without checks of its own. The caller has made sure
// that the camp is open and the gold suffices. At the soldier camp 600 gold bring 2 soldiers and
// the timer starts at 30.
void Hire(World& w, Record& site, const Camp& camp) {
    const int l = w.currentLord;
    w.lords[l][lord::kGold] -= camp.price;
    // The camp names the army property that grows, so one line serves knights, archers and
    // soldiers.
    w.armies[l][camp.troops] += camp.gain;
    site[site::kTimer] = kCampRest;
}

struct Settlement {
    int32_t price;
    int32_t cityLevel;
};
constexpr Settlement kSmallCity{6000, 1};
constexpr Settlement kLargeCity{10000, 2};

// The settlers' huts become a city of the current lord; its garrison comes with the next site update.
void FoundCity(World& w, Record& site, const Settlement& city) {
    const int l = w.currentLord;
    w.lords[l][lord::kGold] -= city.price;
    site[site::kKind] = kCityKind;
    site[site::kOwner] = l;
    site[site::kStoredTaxes] = 0;
    site[site::kCityLevel] = city.cityLevel;
}

}  // namespace

void VisitCamp(Game& game, int s) {
    World& w = game.world;
    Record& site = w.sites[s];
    const Camp& camp = CampOfKind(site[site::kKind]);
    const int32_t gold = w.lords[w.currentLord][lord::kGold];
    if (VisitorIsComputer(w)) {
        // A computer lord hires without any dialog as soon as the camp is open and he can pay,
        // even if that takes his last gold.
        if (site[site::kTimer] == 0 && gold >= camp.price) Hire(w, site, camp);
        return;
    }
    if (!VisitorIsHuman(w)) return;
    // A closed camp only tells how many turns are left. The offer is not shown, so nothing can be
    // hired early.
    if (site[site::kTimer] >= 1) {
        ShowPictureMessage(game, kPlacePicture, camp.title,
                           camp.closedBefore + std::to_string(site[site::kTimer]) + " turns.");
        return;
    }
    if (AskChoice(game, kPlacePicture, camp.title, camp.offer, {camp.hireCaption, "Leave"}) != 1) return;
    // Checked after the answer, so a lord without the money still sees the offer and its price.
    // Nothing has been changed yet when he is turned away.
    if (gold < camp.price) {
        ShowNotice(game, kSorryNotEnoughGold);
        return;
    }
    Hire(w, site, camp);
    UpdateStatusPanel(game);
    ShowNotice(game, camp.hired);
}

void VisitSettlers(Game& game, int s) {
    World& w = game.world;
    Record& site = w.sites[s];
    const int32_t gold = w.lords[w.currentLord][lord::kGold];
    if (VisitorIsComputer(w)) {
        // A computer lord founds the small city even when he could pay for the large one. Unlike
        // the human, he has to wait until the timer is at 0.
        if (site[site::kTimer] == 0 && gold >= kSmallCity.price) FoundCity(w, site, kSmallCity);
        return;
    }
    if (!VisitorIsHuman(w)) return;
    // The human may settle them whatever their timer says.
    const int choice = AskChoice(
        game, "d2_scoundrel.jpg", "Settlers:",
        "A band of beggars and scoundrels is living in a collection of huts. They offer their allegiance to you in "
        "return for help.",
        {"Build a city (6000 gold)", "Build a city with large garrison (10.000 gold)", "Leave"});
    if (choice != 1 && choice != 2) return;
    const Settlement& city = choice == 1 ? kSmallCity : kLargeCity;
    // A choice that costs too much is refused, not replaced by the cheaper one. With 8000 gold the
    // small city leaves 2000, while the large one ends the visit with nothing built.
    if (gold < city.price) {
        ShowNotice(game, kSorryNotEnoughGold);
        return;
    }
    FoundCity(w, site, city);
    UpdateStatusPanel(game);
    ShowNotice(game, "With your money the settlers are able to build up a city.");
}

}  // namespace varnholt
