// The dispatcher of the event places, the travelling sorcerer and the magic shrine.

#include "events/event_places.h"

#include <algorithm>
#include <string>

#include "context/dialogs.h"
#include "display/map_display.h"
#include "dungeon/room_events.h"
#include "events/event_places_kinds.h"
#include "hero/items.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr const char* kSorcererTitle = "Travelling sorcerer";
constexpr const char* kSorcererOffer =
    "You meet a travelling sorcerer. He offers to curse your enemies for you for 2000 gold coins and a voodoo doll "
    "(all enemy lords lose two experience levels, you lose 6 honor points).";
constexpr const char* kHonorPicture = "honor.jpg";
// The price and the honor are also written out in the offer above and on the accept button in
// VisitSorcerer, so a change here must be made there too.
constexpr int32_t kCurseGold = 2000;
constexpr int32_t kCurseHonor = 6;
constexpr int32_t kCurseLevels = 2;
constexpr int32_t kLowestHeroLevel = 1;

constexpr const char* kShrineTitle = "Magic shrine";
constexpr const char* kShrineSign =
    "You come to a magic shrine. A sign says: \"Know, traveller, that this shrine will turn dust to gold.\" ";

// Every computer lord still in play loses two hero levels, down to level 1.
void Curse(World& w) {
    for (int l = 1; l <= kLordCount; ++l) {
        Record& r = w.lords[l];
        if (r[lord::kInPlay] <= 0 || r[lord::kController] != lord::kComputer) continue;
        // The lower bound keeps weak heroes valid: level 5 becomes 3, while level 2 would become 0
        // and is held at 1.
        r[lord::kHeroLevel] = std::max(r[lord::kHeroLevel] - kCurseLevels, kLowestHeroLevel);
    }
}

}  // namespace

bool VisitorIsHuman(const World& world) { return world.lords[world.currentLord][lord::kController] == lord::kHuman; }

// Not simply the opposite of VisitorIsHuman. The places test for both, so a lord whose controller
// is neither gets no visit at all.
bool VisitorIsComputer(const World& world) {
    return world.lords[world.currentLord][lord::kController] == lord::kComputer;
}

void RefreshCampaign(Game& game) { RedrawMap(game, true, false); }

std::string EventPlaceEmblem(int kind) {
    switch (kind) {
    case kSorcererKind: return "event_sorcerer.bmp";
    case kShrineKind: return "event_shrine.bmp";
    case kCrusaderCampKind: return "event_crusaders.bmp";
    case kArcherCampKind: return "event_archers.bmp";
    case kSoldierCampKind: return "event_soldiers.bmp";
    case kWitchHutKind: return "event_witch.bmp";
    case kSoulstoneKind: return "event_soulstone.bmp";
    default: return "";  // the settlers show their own picture
    }
}

void EnterEventPlace(Game& game, int site) {
    World& w = game.world;
    // A place that was destroyed has its active mark at 0, set by VisitDarkPlace, and stops here.
    // The rules below rely on these checks and do not repeat them.
    if (!World::IsLord(w.currentLord) || site < 1 || site > kSiteCount || w.sites[site][site::kActive] <= 0) return;
    // The emblem is a named local object, so it lives until the visit has returned and spans all
    // of its dialogs. As an unnamed temporary it would be gone before the first one opened.
    const EventEmblem emblem(game, EventPlaceEmblem(w.sites[site][site::kKind]));
    switch (w.sites[site][site::kKind]) {
    case kSorcererKind: return VisitSorcerer(game);
    case kShrineKind: return VisitShrine(game);
    case kCrusaderCampKind:
    case kArcherCampKind:
    case kSoldierCampKind: return VisitCamp(game, site);
    case kSettlersKind: return VisitSettlers(game, site);
    case kWitchHutKind:
    case kSoulstoneKind: return VisitDarkPlace(game, site);
    default: return;
    }
}

// Only the first thing the lord lacks is named: the doll, then the honor, then the gold.
void VisitSorcerer(Game& game) {
    World& w = game.world;
    if (!VisitorIsHuman(w)) return;
    Record& me = w.lords[w.currentLord];
    // Shows the offer before the reason for the refusal, so the player learns what the sorcerer
    // would have done and what it costs. No choice is given in this case.
    auto refuse = [&](const char* picture, const char* text) {
        ShowPictureMessage(game, kPlacePicture, kSorcererTitle, kSorcererOffer);
        ShowPictureMessage(game, picture, kSorcererTitle, text);
    };
    if (me[lord::kVoodooDoll] == 0) {
        refuse(kHonorPicture, "Unfortunately you do not have a voodoo doll. You can find it in dungeons.");
    } else if (me[lord::kHonor] < kCurseHonor) {
        refuse(kHonorPicture, "Unfortunately you do not have enough honor. Maybe he can help you later.");
    } else if (me[lord::kGold] < kCurseGold) {
        refuse(kPlacePicture, "Unfortunately you do not have enough gold.");
    } else if (AskTwoChoice(game, kSorcererTitle, kSorcererOffer, kPlacePicture, "Accept (-6 honor, -2000 gold)",
                            "Reject") == 1) {
        // The doll is used up, so a second curse needs another one.
        me[lord::kVoodooDoll] = 0;
        me[lord::kGold] -= kCurseGold;
        me[lord::kHonor] -= kCurseHonor;
        Curse(w);
    }
    // Runs after a refusal or a rejection as well, not only after a paid curse.
    RefreshCampaign(game);
}

void VisitShrine(Game& game) {
    World& w = game.world;
    if (!VisitorIsHuman(w)) return;
    Record& me = w.lords[w.currentLord];
    // Held as a string because the texts below are joined to it with +, which two plain character
    // pointers do not allow.
    const std::string sign = kShrineSign;
    if (me[lord::kMagicDust] == 0) {
        ShowPictureMessage(game, kPlacePicture, kShrineTitle,
                           sign + "You wonder what kind of dust it means, propably magic dust.");
    } else if (AskTwoChoice(game, kShrineTitle,
                            sign + "Maybe...you think...its the magic dust you found in the dungeon.", kPlacePicture,
                            "Scatter the dust", "Leave") == 1) {
        // The dust is spent before the find is drawn, so it is gone even when the altar turns out
        // to be empty.
        me[lord::kMagicDust] = 0;
        ShowPictureMessage(game, kPlacePicture, kShrineTitle,
                           "The dust begins to shimmer. It gets stronger and stronger until you are bathed in "
                           "dazzling light. Suddenly everything stops and as you open your eyes you find a treasure "
                           "on the altar.");
        // EventItem is given no lord, so the visitor is made the hero lord before the item is
        // drawn. Left out, the draw could go by whichever lord was set last.
        w.heroLord = w.currentLord;
        // An item table without an item of the hero's level leaves the altar empty.
        if (const int item = EventItem(game); item != 0) ItemFound(game, w.currentLord, item);
    }
    RefreshCampaign(game);
}

}  // namespace varnholt
