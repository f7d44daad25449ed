// The dispatcher of the map sites, the cities' visits and conquest, and the mechanics the event
// places and theme rules share.

#include "battle/battle_rules.h"
#include "battle/battle_start.h"
#include "context/dialogs.h"
#include "context/game.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "display/map_display.h"
#include "display/status_report.h"
#include "dungeon/combat.h"
#include "economy/trading.h"
#include "events/event_places.h"
#include "events/sites.h"
#include "events/theme_sites.h"
#include "hero/hero_health.h"
#include "world/army_strength.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int kNeutral = 0;
constexpr int kDemonsScenario = 11;
constexpr int32_t kConquestHonor = 2;
constexpr int32_t kPillageHonor = 10;
constexpr int32_t kVillagePicture = 1;

// Strategies that deal in a city's goods. Trading does not rule out fighting: strategy 20 passes
// both this test and Attacks, while 10 and 45 fail both.
bool TradingStrategy(int32_t strategy) {
    return strategy == 20 || strategy == 40 || strategy == 50 || strategy == 52 || strategy == 53;
}

bool Attacks(int32_t strategy) { return strategy != 10 && strategy != 45; }

// Undoes the last step. MoveOnto in field_entry.cpp noted the field being left just before it
// moved the army, so this works once the step has been made.
void StepBack(World& w, int l) {
    w.armies[l][army::kX] = w.armies[l][army::kPreviousX];
    w.armies[l][army::kY] = w.armies[l][army::kPreviousY];
}

// The neutral lord's army 0 stands off the map with its castle at (0, 0): no castle bonus.
void PrepareNeutralArmy(World& w) {
    w.lords[0][lord::kCastleX] = 0;
    w.lords[0][lord::kCastleY] = 0;
    w.armies[0][army::kX] = -1;
    w.armies[0][army::kY] = -1;
}

// Copies the garrison into army 0, the army the neutral side fights with. The other troops are set
// to zero because army 0 is used again for each neutral fight and may still hold some from a site
// battle.
void GarrisonTakesTheField(World& w, int s) {
    for (int t = 0; t < 4; ++t) w.armies[0][army::kSoldiers + t] = w.sites[s][site::kFirstGarrison + t];
    w.armies[0][army::kOtherTroops] = 0;
    PrepareNeutralArmy(w);
}

// Other troops do not count here, so a lord whose last survivors are of that kind has not won the
// city and is sent home.
bool HasRegularTroops(const World& w, int armyNumber) {
    for (int t = 0; t < 4; ++t)
        if (w.armies[armyNumber][army::kSoldiers + t] > 0) return true;
    return false;
}

// A computer lord fights the city's garrison at once; the site's own garrison stays as it was, so
// the next attack meets it whole again.
void ComputerAttacksCity(Game& game, int l, int s) {
    World& w = game.world;
    GarrisonTakesTheField(w, s);
    w.enemySide.neutralPicture = kVillagePicture;
    w.enemySide.eventSite = s;
    AutoBattle(game, l, 0);
    // The test below reads the lord's army record, so the sides are written back before it.
    WriteBackSide(w, w.playerSide);
    WriteBackSide(w, w.enemySide);
    if (HasRegularTroops(w, l)) {
        w.lords[l][lord::kHonor] += kConquestHonor;
        w.sites[s][site::kOwner] = l;
        w.sites[s][site::kTimer] = 0;
        w.sites[s][site::kCityLevel] += 1;
    } else {
        SendArmyHome(w, l);
    }
    RefreshStatusReport(game);
}

void AttackDecision(Game& game, int l, int s) {
    World& w = game.world;
    // The lord must be strictly stronger: at equal strength he steps back. Strategies 10 and 45
    // step back however strong the army is.
    if (ArmyStrength(w, l) > GarrisonStrength(w, s) && Attacks(w.lords[l][lord::kComputerStrategy]))
        ComputerAttacksCity(game, l, s);
    else StepBack(w, l);
}

// The garrison a city keeps after its surrender, by its new level.
void SurrenderGarrison(Record& city) {
    const int32_t level = city[site::kCityLevel];
    // These first values remain only for a level below 1. AcceptSurrender raises the level before
    // it calls this, so a city of level 0 surrenders as level 1 and keeps 6, 0 and 3.
    std::array<int32_t, 3> g{2, 0, 1};
    if (level >= 3) g = {18, 3, 6};
    else if (level == 2) g = {12, 2, 4};
    else if (level == 1) g = {6, 0, 3};
    city[site::kFirstGarrison] = g[0];
    city[site::kFirstGarrison + 1] = g[1];
    city[site::kFirstGarrison + 2] = g[2];
    city[site::kFirstGarrison + 3] = 0;
}

// Makes the city the current lord's. The level must rise before the garrison is set, since the
// garrison follows the new level: a city of level 1 becomes level 2 and keeps 12, 2 and 4. The
// icon and the panel are refreshed before the city screen opens over them.
void AcceptSurrender(Game& game, int s) {
    World& w = game.world;
    const int l = w.currentLord;
    Record& city = w.sites[s];
    w.lords[l][lord::kHonor] += kConquestHonor;
    city[site::kOwner] = l;
    city[site::kTimer] = 0;
    city[site::kCityLevel] += 1;
    SurrenderGarrison(city);
    RefreshSiteIcon(game, s);
    UpdateStatusPanel(game);
    PlayCastleSound(game);
    game.port.ShowModal(Screen::City);
}

// Returns false when the lord's honor does not allow it.
bool Pillage(Game& game, int s) {
    World& w = game.world;
    const int l = w.currentLord;
    // The honor needed equals the honor paid, so a lord with exactly 10 may pillage and ends at 0.
    // The check stands before any change, so a refusal leaves the city and the lord as they were.
    if (w.lords[l][lord::kHonor] < kPillageHonor) {
        ShowNotice(game, kNotEnoughHonorToPillage);
        return false;
    }
    // Clears the whole site record, kind and owner included, so the place is no longer a city.
    // Nothing below may read the old values.
    w.sites[s].fill(0);
    const int32_t valuables = game.Random(7000) + 4000;
    w.lords[l][lord::kGold] += valuables;
    w.lords[l][lord::kHonor] -= kPillageHonor;
    RefreshSiteIcon(game, s);
    UpdateStatusPanel(game);
    ShowPictureMessage(
        game, "m1_book.jpg", "Pillage",
        std::string("You pillage and burn the town. You find ") + std::to_string(valuables) + " gold in valuables.");
    if (ScenarioNumber(w) == kDemonsScenario) DemonsPillageReward(game);
    return true;
}

}  // namespace

// EnterField calls this after each step it has decided, also when the field holds no site. Nothing
// happens while a battle runs, because that fight has to be settled before the site can be
// visited.
void EnterSiteField(Game& game) {
    World& w = game.world;
    const int l = w.currentLord;
    if (!World::IsLord(l) || BattleRunning(game)) return;
    const int s = SiteAt(w, w.armies[l][army::kX], w.armies[l][army::kY]);
    if (s == 0) return;
    const int32_t kind = w.sites[s][site::kKind];
    if (kind == kCityKind) {
        if (w.lords[l][lord::kController] == lord::kComputer) ComputerCityVisit(game, s);
        else if (w.lords[l][lord::kController] == lord::kHuman) HumanCityVisit(game, s);
    } else if (kind >= 2 && kind <= 9) {
        EnterEventPlace(game, s);
    } else if (kind < 0) {
        EnterThemeSite(game, s);
    }
    // Drawn last because the visit may have changed the site's owner or kind, or cleared the
    // record.
    RefreshSiteIcon(game, s);
}

// An own city hands over its taxes, and a trading lord then sells and buys there. In a neutral
// city a trader buys first and may still attack in the same visit. A city of another lord goes
// straight to the attack decision.
void ComputerCityVisit(Game& game, int s) {
    World& w = game.world;
    const int l = w.currentLord;
    Record& city = w.sites[s];
    Record& lordRecord = w.lords[l];
    const bool trades = TradingStrategy(lordRecord[lord::kComputerStrategy]);
    const int32_t owner = city[site::kOwner];
    if (owner == l) {
        lordRecord[lord::kGold] += city[site::kStoredTaxes];
        city[site::kStoredTaxes] = 0;
        if (!trades) return;
        RollTradeOffer(game);
        // Excess goods go first, so the check of the needs sees what the lord holds after the
        // sale.
        ComputerSellExcess(game, l);
        if (!HoldsExactNeeds(w, l)) ComputerBuyNeeds(game, l);
        return;
    }
    if (owner == kNeutral && trades) {
        RollTradeOffer(game);
        if (!HoldsExactNeeds(w, l)) ComputerBuyNeeds(game, l);
    }
    AttackDecision(game, l, s);
}

void HumanCityVisit(Game& game, int s) {
    World& w = game.world;
    const int l = w.currentLord;
    NotifyTutorial(game, TutorialEvent::CityEntered);
    // The owner is read afresh before each test below, not once at the start. If the first screen
    // leaves the city in the visitor's hands, the last test opens it again as his own.
    auto owner = [&] { return w.sites[s][site::kOwner]; };
    auto open = [&] {
        PlayCastleSound(game);
        game.port.ShowModal(Screen::City);
    };
    if (owner() == kNeutral) open();
    if (owner() != kNeutral && owner() != l) open();
    if (owner() == l) open();
}

void CityConquered(Game& game, int s) {
    World& w = game.world;
    if (s < 1 || s > kSiteCount || !World::IsLord(w.currentLord)) return;
    // The question comes back until one choice has been carried out. A pillage refused for lack of
    // honor returns here, so the lord can still accept the surrender.
    for (;;) {
        const int choice =
            AskChoice(game, kConqueredPicture, kConqueredTitle, kConqueredText, {kAcceptSurrender, kPillageTown});
        if (choice == 1) return AcceptSurrender(game, s);
        if (choice == 2 && Pillage(game, s)) return;
    }
}

void ThemeBattleWon(Game& game, int s) {
    if (s < 1 || s > kSiteCount) return;
    ThemeSiteBattleWon(game, s);
}

// Sorts a won battle by the kind of its site: cities have the conquest question, negative kinds go
// to the theme rules. A site of another kind needs nothing more. InstallEventHooks enters this
// function in the hook table.
void SiteBattleWon(Game& game, int site) {
    const int32_t kind = game.world.sites.get(site, site::kKind);
    if (kind == kCityKind) CityConquered(game, site);
    else if (kind < 0) ThemeBattleWon(game, site);
}

void AddOtherTroops(World& world, int armyNumber, int32_t count, int32_t type, int32_t unitClass) {
    if (!world.armies.valid(armyNumber)) return;
    Record& a = world.armies[armyNumber];
    // The count adds up but type and class are replaced, because an army record holds one sort of
    // other troops: 3 of one type joined by 2 of another become 5 of the second.
    a[army::kOtherTroops] += count;
    a[army::kOtherUnitType] = type;
    a[army::kOtherUnitClass] = unitClass;
}

// Fights a rival who is not in the monster table by writing him into its entry 0. The hero lord is
// set first because the hero is looked up through him, and the entry must be filled before
// StartFight is given its number.
void RunSiteDuel(Game& game, const DuelOpponent& rival) {
    World& w = game.world;
    w.heroLord = w.currentLord;
    Record& hero = w.hero(w.heroLord);
    hero[hero::kHealth] = hero[hero::kBaseHealth] + hero[hero::kHealthBonus];
    w.monsterTexts.set(0, monster::kNameText, rival.name);
    w.monsterTexts.set(0, monster::kPictureText, rival.picture);
    RecomputeHeroHealth(game);
    // Monster properties count from 1 and the rival's list from 0, so property 1 takes entry 0 and
    // property 8 takes entry 7.
    for (int p = 1; p <= 8; ++p) w.monsters[0][p] = rival.properties[static_cast<std::size_t>(p - 1)];
    StartFight(game, 0);
    game.port.ShowModal(Screen::Dungeon);
}

// Reads the opponent of the latest fight, so ask before another one starts. A duel that ends with
// the opponent's health above zero is not won.
bool SiteDuelWon(const World& world) { return world.opponent()[opponent::kHealth] <= 0; }

void StartSiteBattle(Game& game, int s, int32_t picture, int32_t otherTroops, int32_t type, int32_t unitClass) {
    World& w = game.world;
    const int l = w.currentLord;
    if (!World::IsLord(l)) return;
    // The order matters: clearing after PrepareNeutralArmy would put army 0 back at (0, 0), on the
    // map's corner instead of off it. AddOtherTroops adds to the count, so it needs the cleared
    // record too.
    w.armies[0].fill(0);
    PrepareNeutralArmy(w);
    AddOtherTroops(w, 0, otherTroops, type, unitClass);
    w.enemySide.neutralPicture = picture;
    w.enemySide.eventSite = s;
    // The fight costs the lord the rest of his moves, as a battle between two lords does.
    w.armies[l][army::kMovesLeft] = 0;
    StartBattle(game, l, 0);
}

}  // namespace varnholt
