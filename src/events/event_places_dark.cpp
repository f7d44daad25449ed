// The witch hut and the soulstone: an evil bargain that closes the place for a while, or its
// destruction for good.

#include <string>

#include "context/dialogs.h"
#include "display/map_display.h"
#include "events/event_places.h"
#include "events/event_places_kinds.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kDarkRest = 20;  // game turns a used place stays closed
constexpr int32_t kDestructionHonor = 4;

// The texts and costs of one dark place, so that VisitDarkPlace can treat both alike. The honor
// cost is repeated in the bargain's caption, and the 4 honor of kDestructionHonor in the caption
// for destroying; keep them equal.
struct DarkPlace {
    const char* title;
    const char* text;
    const char* bargain;
    int32_t honorCost;
    int lordFlag;  // lord property set to 1 by the bargain
    const char* bargained;
    const char* destroy;
    const char* destroyed;
    const char* closedTitle;
    const char* closedBefore;  // the closed text runs: closedBefore, the timer, closedAfter
    const char* closedAfter;
};

const DarkPlace kWitchHut{
    "Witch hut:",
    "Your scouts report a strange hut ahead. An evil witch is living there and the peasants accuse her of cursing "
    "their crops and cattle.",
    "Get an evil talisman (Once +25% battle bonus, -5 honor)",
    5,
    lord::kEvilTalisman,
    "The witch giggles when she hands you the evil talisman (+25% battle bonus at the next battle)",
    "Burn the hut and the witch (+4 honor)",
    "You burn the hut and the witch. The flames throw frighteningly shadows and you shiver thinking about this cruel "
    "death.",
    "Witch hut",
    "You find an abandoned witch hut. Nearby peasants tell you the witch will be back in ",
    " turns."};

const DarkPlace kSoulstone{
    "Soulstone:",
    "On a clearing you find a ritual place. You see several heads on spears and dried blood covers a large stone "
    "in the middle. A sign says: \"Traveller! Pay tribute to the darkness and your fallen shall rise again.\"",
    "Sacrifice (-10 honor, After the next battle the dead will rise)",
    10,
    lord::kSoulSacrifice,
    "You make the sacrifice (please do not ask for details about what you did exactly).",
    "Destroy the ritual place (+4 honor)",
    "After the ritual place has been destroyed you feel relieved. A bit less evil in your realm.",
    "Soulstone",
    "On a clearing you find a ritual place. You see several heads on spears and dried blood is everywhere. A sign "
    "says: \"Temporarily closed for ",
    " turns.\". You wonder what that means..."};

}  // namespace

void VisitDarkPlace(Game& game, int s) {
    World& w = game.world;
    // Computer lords pass by: they neither make the bargain nor destroy the place.
    if (!VisitorIsHuman(w)) return;
    Record& site = w.sites[s];
    Record& me = w.lords[w.currentLord];
    // Every kind but the hut counts as the soulstone, which holds because EnterEventPlace sends
    // only these two here.
    const DarkPlace& place = site[site::kKind] == kWitchHutKind ? kWitchHut : kSoulstone;
    // The timer closes the whole place, so it cannot be destroyed either until the rest is over.
    if (site[site::kTimer] >= 1) {
        ShowPictureMessage(game, kPlacePicture, place.closedTitle,
                           place.closedBefore + std::to_string(site[site::kTimer]) + place.closedAfter);
        return;
    }
    const int choice = AskChoice(game, kPlacePicture, place.title, place.text, {place.bargain, place.destroy, "Leave"});
    if (choice == 1) {
        // Honor equal to the cost is enough: with 5 the witch's bargain leaves 0, while the
        // soulstone refuses a lord with 9. A refusal does not start the timer, so the place stays
        // open for the next visit.
        if (me[lord::kHonor] < place.honorCost) {
            ShowNotice(game, "Sorry, but you do not have enough honor...");
            return;
        }
        me[lord::kHonor] -= place.honorCost;
        // The mark is set to 1 and not counted up, so a second bargain made while it still stands
        // costs honor again but adds nothing to it.
        me[place.lordFlag] = 1;
        site[site::kTimer] = kDarkRest;
        UpdateStatusPanel(game);
        ShowNotice(game, place.bargained);
    } else if (choice == 2) {
        me[lord::kHonor] += kDestructionHonor;
        // EnterEventPlace turns away from an inactive site, so neither choice can be made here
        // again. That also keeps the honor for destroying it from being earned twice.
        site[site::kActive] = 0;
        UpdateStatusPanel(game);
        ShowNotice(game, place.destroyed);
    }
}

}  // namespace varnholt
