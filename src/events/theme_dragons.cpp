// The dragon that guards the pass (scenario 1) and the dark altar that breeds dragons from eggs (8).

#include <string>

#include "battle/battle_rules.h"
#include "context/dialogs.h"
#include "display/map_display.h"
#include "events/sites.h"
#include "events/theme_tokens.h"
#include "world/lookups.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kDragonSlayerLevel = 8;  // the top hero level
constexpr const char* kHoardTitle = "Dragonhoard!";
constexpr const char* kEnemyCalmedDragon =
    "Oh no! One of your enemies has found the lost dragon eggs in a dungeon and calmed the dragon with them. He "
    "cleared the path and got 10.000 gold coins from the dragonhoard.";
constexpr const char* kEnemyKilledDragon =
    "Oh no! One of your enemies has killed the mighty dragon, cleared the way and found 10.000 gold coins in the "
    "dragonshoard!";
constexpr const char* kDragonWithoutEggs =
    "A large dragon is guarding the pass and his roar makes your men flee in horror. You have not found all five "
    "lost dragon eggs, which somewhat limits your options. You can now either duel him or run as fast as you can.";
constexpr const char* kDragonWithEggs =
    "A large dragon is guarding the pass and his roar makes your men flee in horror. You unwrap the dragon eggs and "
    "put them carefully within his reach. \"It has been ages since a man helped one of my breed,\" he roars.";
constexpr const char* kFightDragonQuestion = "Do you wish to fight the dragon (Level 10 (!) monster)?";
constexpr const char* kDragonSlain =
    "You did it! You slayed the dragon and found his hoard! Your treasury is increased by ten thousand gold coins! "
    "Your enemies tremble!";
constexpr const char* kDragonCalmed =
    "\"My treasure is yours and you are free to take the path.\" The dragon rises to the sky with mighty strokes of "
    "his wings. In a nearby cave you find his hoard - ten thousand gold coins all yours! Congratulations!";
constexpr const char* kFledFromDragon =
    "Your men are so afraid about the dragon they do not stop until you have reached your castle.";

constexpr const char* kAltarTitle = "Dark altar";
constexpr const char* kAltarText =
    "You are standing in front of a black altar covered over and over with skulls of all sizes - apparently a "
    "necromancers altar. A couple of men in black robes stand at its sides. Do you wish their services?";
constexpr const char* kNoEggs = "You need to collect dragon eggs in dungeons to breed dragons!";
constexpr const char* kDragonBred = "The necromancers use dark magic to breed one mighty dragon for your army!";
constexpr int32_t kDragonUnitType = 9;
constexpr int32_t kDragonUnitClass = 2;

// The dragon is gone for good: the hoard goes to the current lord, the pass opens and no theme rule
// reacts any more.
void EndDragonTheme(Game& game, int site) {
    World& w = game.world;
    // The gold goes to whoever is the current lord when this runs, so every caller has to settle
    // the dragon's fate before the turn passes on; HumanAtThePass ends the turn only afterwards.
    w.lords[w.currentLord][lord::kGold] += kDragonHoard;
    w.sites[site][site::kActive] = 0;
    // The scenario number itself is overwritten with 0. This reaches further than the inactive
    // site, since it ends the theme for the whole game and not just at this pass.
    w.scenarioSettings[kScenarioNumberSetting] = 0;
    RefreshSiteIcon(game, site);
    UpdateStatusPanel(game);
}

// A computer lord settles the pass without a duel. Enough eggs win at once; without them only a
// hero of exactly level 8 dares the fight, decided by a single draw.
void ComputerAtThePass(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    // The eggs are tested first, so a lord who has them all never risks the draw, whatever the
    // level of its hero.
    if (w.lords[l][lord::kThemeCounter] >= kEggsForTheDragon) {
        EndDragonTheme(game, site);
        ShowPictureMessage(game, FactionLogoName(l), kHoardTitle, kEnemyCalmedDragon);
        return;
    }
    // A hero of another level turns away here and loses nothing: pack and army stay as they are.
    if (w.lords[l][lord::kHeroLevel] != kDragonSlayerLevel) return;
    // The draw runs from 0 to 99, so the 50 values from 0 to 49 mean victory and the other 50 lead
    // on to the defeat below.
    if (game.Random(100) < 50) {
        EndDragonTheme(game, site);
        ShowPictureMessage(game, FactionLogoName(l), kHoardTitle, kEnemyKilledDragon);
        return;
    }
    // The dragon wins: the hero loses all it carries and the army flees home.
    auto& pack = w.backpacks[static_cast<std::size_t>(l)];
    // Slots count from 1 and lie behind kFirstSlotRecord, so the record at that index itself is
    // left alone. The pack is a reference, which means the lord's own backpack is emptied.
    for (int slot = 1; slot <= backpack::kSlots; ++slot) pack[backpack::kFirstSlotRecord + slot].fill(0);
    // The army is moved before the map is redrawn, so the redraw shows it in its new place.
    SendArmyHome(w, l);
    RedrawMap(game, false, false);
}

void HumanAtThePass(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    if (w.lords[l][lord::kThemeCounter] >= kEggsForTheDragon) {
        // The eggs calm the dragon; they are not given away.
        ShowPictureMessage(game, "m1_dragon.jpg", "Dragon!", kDragonWithEggs);
        // The hoard is paid between the two messages, so the treasury has already grown when the
        // second one tells of it.
        EndDragonTheme(game, site);
        ShowPictureMessage(game, "m1_dragontreasure.jpg", "Dragonhoard", kDragonCalmed);
        EndTurnAtSite(game);
        return;
    }
    ShowPictureMessage(game, "m1_dragon.jpg", "Dragon!", kDragonWithoutEggs);
    // Every answer but 1 counts as flight and leads to the march home below.
    if (AskQuestion(game, kFightDragonQuestion) == 1) {
        RunSiteDuel(game, DuelOpponent{"Ancient dragon", "m1_dragon", {1, 10, 1, 1, 0, 6, 0, 0}});
        // After a lost duel there is no hoard and the theme goes on, so the dragon still guards
        // the pass.
        if (!SiteDuelWon(w)) return;
        EndDragonTheme(game, site);
        ShowPictureMessage(game, "m1_dragontreasure.jpg", "Dragonhoard", kDragonSlain);
        EndTurnAtSite(game);
        return;
    }
    ShowNotice(game, kFledFromDragon);
    // The order counts: the army goes home, the map is redrawn with it there, and only then does
    // the turn end.
    SendArmyHome(w, l);
    RedrawMap(game, true, true);
    EndTurnAtSite(game);
}

// Nothing is tested here; the caller must have made sure of an egg and a timer that has run out.
// For a computer lord honor is not tested at all, so with 4 honor and a price of 10 it would end
// at -6.
void BreedDragon(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    Record& breeder = w.lords[l];
    w.sites[site][site::kTimer] = kSiteClosedTurns;
    breeder[lord::kHonor] -= kTokenServiceHonor;
    breeder[lord::kThemeCounter] -= 1;
    AddOtherTroops(w, l, 1, kDragonUnitType, kDragonUnitClass);
    UpdateStatusPanel(game);
}

}  // namespace

void EnterDragonPass(Game& game, int site) {
    const World& w = game.world;
    // A lord who is neither computer nor human gets no reaction from the dragon.
    if (IsComputerLord(w, w.currentLord)) ComputerAtThePass(game, site);
    else if (IsHumanLord(w, w.currentLord)) HumanAtThePass(game, site);
}

void EnterDarkAltar(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    Record& visitor = w.lords[l];
    const int32_t timer = w.sites[site][site::kTimer];
    if (IsComputerLord(w, l)) {
        // Computer lords breed without regard to their honor.
        if (visitor[lord::kThemeCounter] >= 1 && timer < 1) BreedDragon(game, site);
        return;
    }
    if (!IsHumanLord(w, l)) return;
    // The turns left are shown only to a lord who has an egg: with a timer of 3 and one egg the
    // button reads "(3 turns left)", without an egg it names the honor price even while the altar
    // is closed.
    const std::string breed = timer > 0 && visitor[lord::kThemeCounter] > 0
                                  ? "Breed dragon (" + std::to_string(timer) + " turns left)"
                                  : std::string("Breed dragon (-10 honor)");
    const bool open = timer < 1;
    // The last argument is the number of the disabled button: 1 shuts "Breed dragon" while the
    // timer runs, and 0 shuts none.
    if (AskSiteDialog(game, Dialog::TwoChoice, "m1_book.jpg", kAltarTitle, kAltarText, {breed, "Leave"},
                      open ? 0 : 1) != 1)
        return;
    // Eggs are tested before honor, so a lord short of both is told about the eggs. Both tests
    // come before BreedDragon takes its price.
    if (visitor[lord::kThemeCounter] < 1) return ShowNotice(game, kNoEggs);
    if (visitor[lord::kHonor] < kTokenServiceHonor) return ShowNotice(game, kNotEnoughHonor);
    BreedDragon(game, site);
    ShowPictureMessage(game, "m1_dragon.jpg", "Dragon!", kDragonBred);
}

}  // namespace varnholt
