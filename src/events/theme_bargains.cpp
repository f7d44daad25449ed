// The routing of the bargain themes, the Eldest's ring (scenario 10) and the demons' reward for a
// pillaged town (scenario 11).

#include "events/theme_bargains.h"

#include <string>

#include "context/dialogs.h"
#include "context/sound.h"
#include "display/map_display.h"
#include "events/sites.h"
#include "hero/items.h"
#include "world/lookups.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// Theme sites have negative kinds: -1 is the main site, and -3 is the lowest kind that
// EnterBargainThemeSite lets through.
constexpr int32_t kMainSite = -1;
constexpr int32_t kLastThemeKind = -3;

constexpr int32_t kRingIron = 30;
constexpr int32_t kRingGems = 10;
constexpr int32_t kRingOwned = 1;
constexpr const char* kRingTitle = "Ring Of Kings";

constexpr int32_t kEpic = 1;
constexpr int32_t kFallbackItem = 1;
constexpr int32_t kDemonsGold = 10000;
constexpr int32_t kNightscares = 2;
constexpr int32_t kNightscareType = 10;
constexpr int32_t kNightscareClass = 2;
// Any value but 0 in the theme counter marks the lord as the one the others have united against,
// and GrantDemonsReward tests it that way.
constexpr int32_t kAllied = 1;

bool IsComputer(const World& w, int l) { return w.lords[l][lord::kController] == lord::kComputer; }
bool IsHuman(const World& w, int l) { return w.lords[l][lord::kController] == lord::kHuman; }

// Nothing is checked here. The caller must have made sure of 30 iron and 10 gems, or the stocks
// would drop below zero. EnterEldest does so for computer and human lords alike.
void BuyRing(Game& game, int l, int site) {
    World& w = game.world;
    // The site is switched off before RefreshSiteIcon runs, so the icon is refreshed from the new
    // state. The same site makes no second offer once it is inactive.
    w.sites[site][site::kActive] = 0;
    w.lords[l][lord::kIron] -= kRingIron;
    w.lords[l][lord::kGems] -= kRingGems;
    w.lords[l][lord::kThemeCounter] = kRingOwned;
    RefreshSiteIcon(game, site);
    UpdateStatusPanel(game);
}

// A uniform pick among the present Epic items of this level; item 1 when there is none.
int DrawEpicItem(Game& game, int32_t level) {
    const World& w = game.world;
    // Counting and picking share this test, so the drawn number always belongs to an item that was
    // counted.
    auto fits = [&](int i) {
        const Record& it = w.items[i];
        return it[item::kPresent] > 0 && it[item::kRarity] == kEpic && it[item::kLevel] == level;
    };
    int32_t count = 0;
    for (int i = 1; i <= kItemCount; ++i) count += fits(i) ? 1 : 0;
    if (count == 0) return kFallbackItem;
    // The draw is the number of fitting items to skip: with three of them, a pick of 2 passes over
    // two and returns the third.
    int32_t pick = game.Random(count);
    // The order inside the condition matters: pick is lowered only for an item that fits, because
    // && does not evaluate its right side otherwise.
    for (int i = 1; i <= kItemCount; ++i)
        if (fits(i) && pick-- == 0) return i;
    return kFallbackItem;
}

}  // namespace

void EnterBargainThemeSite(Game& game, int site) {
    const World& w = game.world;
    // Both numbers are used as table indexes further on, so a site or lord out of range ends the
    // visit here.
    if (site < 1 || site > kSiteCount || !World::IsLord(w.currentLord)) return;
    const int32_t kind = w.sites[site][site::kKind];
    if (kind > kMainSite || kind < kLastThemeKind) return;
    const bool mainSite = kind == kMainSite;
    // Scenarios 2 and 9 pass on all three theme kinds, while 4, 10 and 13 react at the main site
    // alone. A scenario without a case here does nothing.
    switch (ScenarioNumber(w)) {
    case 2: EnterOrcCamp(game, site); break;
    case 4:
        if (mainSite) EnterArena(game, site);
        break;
    case 9: EnterGraveyard(game, site); break;
    case 10:
        if (mainSite) EnterEldest(game, site);
        break;
    case 13:
        if (mainSite) EnterCitadel(game, site);
        break;
    default: break;
    }
}

void BargainThemeBattleWon(Game& game, int site) {
    if (site < 1 || site > kSiteCount || !World::IsLord(game.world.currentLord)) return;
    // The arena has no case here because EnterArena runs its fight and settles the result itself,
    // and the Eldest only trades.
    switch (ScenarioNumber(game.world)) {
    case 2: OrcCampDestroyed(game, site); break;
    case 9: CurseLifted(game, site); break;
    case 13: CitadelStormed(game, site); break;
    default: break;
    }
}

void EnterEldest(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    // This is a reference to the lord's record, not a copy, so the stocks have to be tested before
    // BuyRing lowers them.
    const Record& me = w.lords[l];
    if (IsComputer(w, l)) {
        // A computer lord buys as soon as it can pay for both goods, and the message then tells of
        // the sale.
        if (me[lord::kIron] < kRingIron || me[lord::kGems] < kRingGems) return;
        BuyRing(game, l, site);
        ShowPictureMessage(game, FactionLogoName(l), std::string("\"") + kRingTitle + "\"",
                           "Oh no! One of your enemies has bought the \"Ring Of Kings\" from the Eldest!");
        return;
    }
    if (!IsHuman(w, l)) return;
    const int answer = AskTwoChoice(
        game, "The Eldest:",
        "You meet the waiting messenger of the Eldest. He demands 30 units of iron and 10 units of gems. In "
        "exchange he offers to create you a magic ring that reduces your troop costs by 25%.",
        "m1_elf.jpg", "Accept offer", "Leave");
    if (answer != 1) return;
    // The stocks are tested only after the offer is accepted, iron first: a lord short of both
    // goods hears about the iron alone. Nothing has been paid at this point.
    if (me[lord::kIron] < kRingIron) return ShowNotice(game, "You do not have enough iron!");
    if (me[lord::kGems] < kRingGems) return ShowNotice(game, "You do not have enough gems!");
    BuyRing(game, l, site);
    ShowPictureMessage(game, "m1_magicring_demon.jpg", kRingTitle,
                       "In exchange for the goods you receive the Ring Of Kings. You will now be able to hire troops "
                       "at 25% less.");
}

void GrantDemonsReward(Game& game) {
    World& w = game.world;
    const int l = w.currentLord;
    if (!World::IsLord(l) || !IsHuman(w, l)) return;
    PlaySpecialFanfare(game);
    ShowPictureMessage(game, "m1_book.jpg", "Demons!",
                       "The suffering of the townmen feeds the evil lurking in the shadows of this world. Hell itself "
                       "grants you ... its care.");
    // The draw runs from 0 to 99, so 31 values (0 to 30) give an item, 30 values (31 to 60) give
    // gold and 39 values (61 to 99) give troops.
    const int32_t d = game.Random(100);
    if (d <= 30) {
        // The item is one level above the hero: a level 4 hero gets a level 5 Epic item, or item 1
        // if no such item is present.
        const int found = DrawEpicItem(game, w.lords[l][lord::kHeroLevel] + 1);
        w.heroLord = l;
        ItemFound(game, l, found);
    } else if (d <= 60) {
        ShowPictureMessage(game, "m1_openchest.jpg", "Gold!",
                           "This night it seems you have had a visitor! When you wake up you find a treasure chest "
                           "filled with gold. The metal still feels hot.");
        w.lords[l][lord::kGold] += kDemonsGold;
    } else {
        ShowPictureMessage(game, "m1_nightscare.jpg", "Demonic army!",
                           "One morning you find some really scary new recruits reporting for duty... Nightscares "
                           "are the remains of necromancers that have traded their lives for eternal slavery (strong "
                           "fast melee troops).");
        AddOtherTroops(w, l, kNightscares, kNightscareType, kNightscareClass);
    }
    // The panel is updated before the early return below, so the reward also shows for a lord who
    // was already flagged.
    UpdateStatusPanel(game);
    // The computer lords turn on the flagged lord in their attack choice.
    if (w.lords[l][lord::kThemeCounter] != 0) return;
    ShowPictureMessage(game, "m1_book.jpg", "Alliance!",
                       "The other factions have decided to unite (more or less) against you to eradicate the evil in "
                       "the world - and you.");
    // Setting the flag keeps the alliance message to the first reward; later pillages still bring
    // a reward, but no second declaration.
    w.lords[l][lord::kThemeCounter] = kAllied;
}

}  // namespace varnholt
