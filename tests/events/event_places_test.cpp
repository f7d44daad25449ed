/*
 * Checks what the special places on the map do to a lord who walks in: the sorcerer, shrine, troop
 * camps, settlers, witch hut and soulstone. Places builds a small world with one such place, and
 * its Visit moves an army there and runs EnterSiteField. Dialog answers are queued on the test
 * port before a visit; afterwards the tests read the recorded dialogs and refreshes and the
 * records of lord, army and place. Tables of cases repeat one scenario for kinds that differ in
 * price, gain and text. The last tests check the pictures that tell the events apart.
 */
#include "events/event_places.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "context/dialogs.h"
#include "dungeon/room_events.h"
#include "events/sites.h"
#include "events/spawns.h"
#include "support/test_game.h"
#include "world/lookups.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

using testing::TestGame;

constexpr const char* kSorcererOffer =
    "You meet a travelling sorcerer. He offers to curse your enemies for you for 2000 gold coins and a voodoo doll "
    "(all enemy lords lose two experience levels, you lose 6 honor points).";

// Lord 1 is human, lords 2 and 3 are computer lords; lord 4 is a computer lord out of play. The event
// place is site 3 at (4, 4).
struct Places {
    TestGame t;
    World& w = t.game.world;
    Record& place = w.sites[3];

    explicit Places(int kind, int32_t timer = 0) {
        for (int l = 1; l <= kLordCount; ++l) {
            w.lords[l][lord::kInPlay] = l == 4 ? 0 : 1;
            w.lords[l][lord::kController] = l == 1 ? lord::kHuman : lord::kComputer;
            w.lords[l][lord::kHeroLevel] = 1;
            // Row 9 keeps the armies off the place at (4, 4) until Visit brings one there.
            w.armies[l][army::kX] = l;
            w.armies[l][army::kY] = 9;
        }
        place[site::kActive] = 1;
        place[site::kKind] = kind;
        place[site::kX] = 4;
        place[site::kY] = 4;
        // For the camps, witch hut and soulstone a positive timer counts the turns until they open
        // again, so the default of 0 gives an open place.
        place[site::kTimer] = timer;
    }

    Record& Lord(int l) { return w.lords[l]; }

    // Lord l's army arrives on the place.
    void Visit(int l) {
        // EnterSiteField is given no lord: it goes by currentLord and that lord's army, so both
        // are set first. Armies of earlier visitors stay on the field, and tests with several
        // visits rely on that making no difference.
        w.currentLord = l;
        w.armies[l][army::kX] = 4;
        w.armies[l][army::kY] = 4;
        EnterSiteField(t.game);
    }

    bool Refreshed(Display display) const {
        // Looks through everything the port has recorded so far, so it tells that a refresh was
        // asked for, not when or how often.
        const auto& r = t.port.refreshes;
        return std::find(r.begin(), r.end(), display) != r.end();
    }
    bool Opened(Screen screen) const {
        const auto& m = t.port.modalScreens;
        return std::find(m.begin(), m.end(), screen) != m.end();
    }
};

// The checks run in the order doll, honor, gold and stop at the first failure. With 1 doll, 5
// honor and 5000 gold the honor is named, as 6 are needed; with 6 honor and 1999 gold it is the
// gold, one coin short.
TEST(Sorcerer, NamesOnlyTheFirstThingMissing) {
    struct Case {
        int32_t doll, honor, gold;
        const char* picture;
        const char* text;
    };
    const char* noDoll = "Unfortunately you do not have a voodoo doll. You can find it in dungeons.";
    const char* noHonor = "Unfortunately you do not have enough honor. Maybe he can help you later.";
    const char* noGold = "Unfortunately you do not have enough gold.";
    const std::vector<Case> cases{
        {0, 0, 0, "honor.jpg", noDoll},     {0, 6, 2000, "honor.jpg", noDoll},   {1, 5, 0, "honor.jpg", noHonor},
        {1, 5, 5000, "honor.jpg", noHonor}, {1, 6, 1999, "m1_book.jpg", noGold},
    };
    for (const Case& c : cases) {
        Places p(kSorcererKind);
        p.Lord(1)[lord::kVoodooDoll] = c.doll;
        p.Lord(1)[lord::kHonor] = c.honor;
        p.Lord(1)[lord::kGold] = c.gold;
        // Level 5 would drop to 3 if the curse were cast in spite of the refusal.
        p.Lord(2)[lord::kHeroLevel] = 5;
        // A lord who cannot pay gets the offer as a plain message, followed by the reason. The
        // question with two buttons needs doll, honor and gold to suffice.
        p.t.port.Expect(Dialog::PictureMessage);
        p.t.port.Expect(Dialog::PictureMessage);
        p.Visit(1);
        ASSERT_TRUE(p.t.port.ScriptDone()) << c.text;
        EXPECT_EQ(p.t.port.dialogs[0].text, kSorcererOffer);
        EXPECT_EQ(p.t.port.dialogs[1].title, "Travelling sorcerer");
        EXPECT_EQ(p.t.port.dialogs[1].picture, c.picture);
        EXPECT_EQ(p.t.port.dialogs[1].text, c.text);
        EXPECT_EQ(p.Lord(1)[lord::kVoodooDoll], c.doll);
        EXPECT_EQ(p.Lord(1)[lord::kHonor], c.honor);
        EXPECT_EQ(p.Lord(1)[lord::kGold], c.gold);
        EXPECT_EQ(p.Lord(2)[lord::kHeroLevel], 5);
    }
}

// The human holds exactly the price, so accepting leaves 0 of each. Lord 3 goes from 8 to 6, while
// lord 2 would reach 2 - 2 = 0 and is held at 1. Answer 2 rejects, and then neither the price nor
// the levels are taken.
TEST(Sorcerer, CurseCostsTheDollAndTakesTwoLevelsFromComputerLordsInPlayDownToOne) {
    for (int answer : {1, 2}) {
        Places p(kSorcererKind);
        p.Lord(1)[lord::kVoodooDoll] = 1;
        p.Lord(1)[lord::kHonor] = 6;
        p.Lord(1)[lord::kGold] = 2000;
        p.Lord(1)[lord::kHeroLevel] = 4;
        p.Lord(2)[lord::kHeroLevel] = 2;
        p.Lord(3)[lord::kHeroLevel] = 8;
        p.Lord(4)[lord::kHeroLevel] = 5;
        p.t.port.Expect(Dialog::TwoChoice, answer);
        p.Visit(1);
        ASSERT_TRUE(p.t.port.ScriptDone());
        EXPECT_EQ(p.t.port.dialogs[0].buttons, (std::vector<std::string>{"Accept (-6 honor, -2000 gold)", "Reject"}));
        const bool accepted = answer == 1;
        EXPECT_EQ(p.Lord(1)[lord::kVoodooDoll], accepted ? 0 : 1);
        EXPECT_EQ(p.Lord(1)[lord::kHonor], accepted ? 0 : 6);
        EXPECT_EQ(p.Lord(1)[lord::kGold], accepted ? 0 : 2000);
        EXPECT_EQ(p.Lord(1)[lord::kHeroLevel], 4);
        EXPECT_EQ(p.Lord(2)[lord::kHeroLevel], accepted ? 1 : 2);
        EXPECT_EQ(p.Lord(3)[lord::kHeroLevel], accepted ? 6 : 8);
        EXPECT_EQ(p.Lord(4)[lord::kHeroLevel], 5);  // out of play
        EXPECT_TRUE(p.Refreshed(Display::Map));
        EXPECT_TRUE(p.Refreshed(Display::StatusPanel));
        EXPECT_EQ(p.place[site::kActive], 1);
    }
}

TEST(EventPlaces, ComputerLordsPassThePlacesMeantForHumans) {
    for (int kind : {kSorcererKind, kShrineKind, kWitchHutKind, kSoulstoneKind}) {
        Places p(kind);
        Record& computer = p.Lord(2);
        // The lord can afford whatever these places ask, so a lack of means cannot be the reason
        // that nothing happens.
        computer[lord::kVoodooDoll] = 1;
        computer[lord::kMagicDust] = 1;
        computer[lord::kHonor] = 100;
        computer[lord::kGold] = 10000;
        // Whole records are compared, which also catches a change to a property this test does not
        // name.
        const Record before = computer;
        const Record placeBefore = p.place;
        p.Visit(2);
        EXPECT_TRUE(p.t.port.dialogs.empty()) << kind;
        EXPECT_TRUE(computer == before) << kind;
        EXPECT_TRUE(p.place == placeBefore) << kind;
    }
}

// One row per troop camp. troops is the army property that grows by gain, and closed27 is the
// message for a camp hired three turns ago, with the 27 written out in its text.
struct CampCase {
    int kind;
    int32_t price;
    int troops;
    int32_t gain;
    const char* title;
    const char* hireCaption;
    const char* hired;
    const char* closed27;
};

const std::vector<CampCase>& CampCases() {
    static const std::vector<CampCase> cases{
        {kCrusaderCampKind, 500, army::kKnights, 1, "Crusader camp", "Hire (500 gold)",
         "You hire the knights. A new batallion is expected in some time (30 turns).",
         "The camp of crusaders is almost abandoned. A kid tells you a new batallion of knights is expected in 27 "
         "turns."},
        {kArcherCampKind, 400, army::kArchers, 1, "Mercenary camp", "Hire (400 gold)",
         "You hire the archers. A new batallion is expected in some time (30 turns).",
         "The mercenary camp is abandoned. Someone tells you a new batallion of archers is expected in 27 turns."},
        {kSoldierCampKind, 600, army::kSoldiers, 2, "Mercenary camp", "Hire (600 gold)",
         "You hire the soldiers. New units are expected in some time (30 turns).",
         "The mercenary camp is abandoned. Someone tells you two new batallions of soldiers are expected in 27 "
         "turns."},
    };
    return cases;
}

TEST(Camps, HiredByAComputerLordTheyStayClosedForEverybodyAndTellTheTurnsLeft) {
    for (const CampCase& c : CampCases()) {
        Places p(c.kind);
        p.Lord(2)[lord::kGold] = c.price;
        p.w.armies[2][c.troops] = 3;
        p.Visit(2);
        EXPECT_EQ(p.Lord(2)[lord::kGold], 0) << c.kind;
        EXPECT_EQ(p.w.armies[2][c.troops], 3 + c.gain) << c.kind;
        EXPECT_EQ(p.place[site::kTimer], 30) << c.kind;

        p.Lord(3)[lord::kGold] = 10000;
        p.Visit(3);  // the camp is empty for the next computer lord too
        EXPECT_EQ(p.Lord(3)[lord::kGold], 10000) << c.kind;

        // Each update takes one turn off: 30 - 3 = 27, the number in closed27. Lord 3's visit in
        // between must not have restarted the count.
        for (int turn = 0; turn < 3; ++turn) UpdateSites(p.t.game);
        p.Lord(1)[lord::kGold] = 10000;
        p.t.port.Expect(Dialog::PictureMessage);
        p.Visit(1);
        ASSERT_TRUE(p.t.port.ScriptDone());
        EXPECT_EQ(p.t.port.dialogs[0].title, c.title);
        EXPECT_EQ(p.t.port.dialogs[0].text, c.closed27);
        EXPECT_EQ(p.Lord(1)[lord::kGold], 10000);
        EXPECT_EQ(p.w.armies[1][c.troops], 0);
    }
}

TEST(Camps, ComputerLordHiresOnlyWithTheTimerRunOutAndTheFullPrice) {
    for (const CampCase& c : CampCases()) {
        // Each pair breaks one condition: plenty of gold with one turn still to wait, then an open
        // camp with one coin too few, such as 499 of 500 for the crusaders.
        for (auto [timer, gold] : {std::pair{1, 5000}, std::pair{0, c.price - 1}}) {
            Places p(c.kind, timer);
            p.Lord(2)[lord::kGold] = gold;
            p.Visit(2);
            EXPECT_EQ(p.Lord(2)[lord::kGold], gold) << c.kind;
            EXPECT_EQ(p.w.armies[2][c.troops], 0) << c.kind;
            EXPECT_EQ(p.place[site::kTimer], timer) << c.kind;
        }
    }
}

TEST(Camps, HumanHiresWhenTheGoldIsThere) {
    for (const CampCase& c : CampCases()) {
        struct Try {
            int answer;
            int32_t gold;
            bool hires;
        };
        for (const Try& attempt : {Try{1, c.price, true}, Try{1, c.price - 1, false}, Try{2, 10000, false}}) {
            // A timer of -1 counts as run out as well, and a visit without a hire has to leave it
            // at -1.
            Places p(c.kind, -1);
            p.Lord(1)[lord::kGold] = attempt.gold;
            p.t.port.Expect(Dialog::Choice, attempt.answer);
            // Leaving with button 2 brings no further dialog, so no Notice is queued for it; a
            // leftover one would fail ScriptDone.
            if (attempt.answer == 1) p.t.port.Expect(Dialog::Notice);
            p.Visit(1);
            ASSERT_TRUE(p.t.port.ScriptDone());
            EXPECT_EQ(p.t.port.dialogs[0].picture, "m1_book.jpg");
            EXPECT_EQ(p.t.port.dialogs[0].title, c.title);
            EXPECT_EQ(p.t.port.dialogs[0].buttons, (std::vector<std::string>{c.hireCaption, "Leave"}));
            if (attempt.answer == 1) {
                EXPECT_EQ(p.t.port.dialogs[1].text,
                          attempt.hires ? c.hired : "Sorry, but you do not have enough gold...");
            }
            EXPECT_EQ(p.Lord(1)[lord::kGold], attempt.hires ? 0 : attempt.gold) << c.kind;
            EXPECT_EQ(p.w.armies[1][c.troops], attempt.hires ? c.gain : 0) << c.kind;
            EXPECT_EQ(p.place[site::kTimer], attempt.hires ? 30 : -1) << c.kind;
        }
    }
}

// The button picks price and city level: 1 takes 6000 for level 1, 2 takes 10000 for level 2. At
// 9999 the large city is refused outright, though the gold would pay for the small one. The timer
// of 12 does not hold a human back.
TEST(Settlers, HumanBuildsACityWhateverTheTimer) {
    struct Case {
        int answer;
        int32_t gold;
        int32_t cityLevel;  // 0: no city
    };
    for (const Case& c : {Case{1, 6000, 1}, Case{2, 10000, 2}, Case{2, 9999, 0}, Case{1, 5999, 0}, Case{3, 10000, 0}}) {
        Places p(kSettlersKind, 12);
        // Founding the city has to reset this to 0, or the new owner would inherit taxes that no
        // city ever raised.
        p.place[site::kStoredTaxes] = 77;
        p.Lord(1)[lord::kGold] = c.gold;
        p.t.port.Expect(Dialog::Choice, c.answer);
        if (c.answer != 3) p.t.port.Expect(Dialog::Notice);
        p.Visit(1);
        ASSERT_TRUE(p.t.port.ScriptDone());
        EXPECT_EQ(p.t.port.dialogs[0].picture, "d2_scoundrel.jpg");
        EXPECT_EQ(p.t.port.dialogs[0].buttons,
                  (std::vector<std::string>{"Build a city (6000 gold)",
                                            "Build a city with large garrison (10.000 gold)", "Leave"}));
        if (c.cityLevel > 0) {
            EXPECT_EQ(p.t.port.dialogs[1].text, "With your money the settlers are able to build up a city.");
            EXPECT_EQ(p.Lord(1)[lord::kGold], 0);
            EXPECT_EQ(p.place[site::kKind], kCityKind);
            EXPECT_EQ(p.place[site::kOwner], 1);
            EXPECT_EQ(p.place[site::kStoredTaxes], 0);
            EXPECT_EQ(p.place[site::kCityLevel], c.cityLevel);
            EXPECT_TRUE(p.Refreshed(Display::StatusPanel));
        } else {
            if (c.answer != 3) {
                EXPECT_EQ(p.t.port.dialogs[1].text, "Sorry, but you do not have enough gold...");
            }
            EXPECT_EQ(p.Lord(1)[lord::kGold], c.gold);
            EXPECT_EQ(p.place[site::kKind], kSettlersKind);
            EXPECT_EQ(p.place[site::kOwner], 0);
        }
    }
}

// One turn left on the timer stops the computer lord even with 20000 gold, and 5999 is one coin
// short. When he does build, it is the level 1 city for 6000.
TEST(Settlers, ComputerLordNeedsTheTimerAtZeroAndTheGarrisonComesWithTheNextUpdate) {
    struct Case {
        int32_t timer, gold;
        bool builds;
    };
    for (const Case& c : {Case{0, 6000, true}, Case{1, 20000, false}, Case{0, 5999, false}}) {
        Places p(kSettlersKind, c.timer);
        p.Lord(2)[lord::kGold] = c.gold;
        p.Visit(2);
        EXPECT_EQ(p.Lord(2)[lord::kGold], c.builds ? 0 : c.gold);
        EXPECT_EQ(p.place[site::kKind], c.builds ? kCityKind : kSettlersKind);
        EXPECT_EQ(p.place[site::kOwner], c.builds ? 2 : 0);
        EXPECT_EQ(p.place[site::kCityLevel], c.builds ? 1 : 0);
        if (!c.builds) continue;
        // The icon is already a village's, but the garrison is still to come: the following
        // UpdateSites brings the 6 soldiers and 3 archers.
        EXPECT_EQ(SiteIcon(p.w, 3), "d2_icon_village_green.bmp");
        UpdateSites(p.t.game);
        EXPECT_EQ(p.place[site::kFirstGarrison], 6);
        EXPECT_EQ(p.place[site::kFirstGarrison + 2], 3);
    }
}

// One row per dark place. flag is the lord property that the bargain sets to 1. The title of the
// open place ends in a colon that closedTitle lacks, and closed20 has the 20 turns written out in
// its text.
struct DarkCase {
    int kind;
    int32_t honorCost;
    int flag;
    const char* title;
    const char* bargained;
    const char* destroyed;
    const char* closedTitle;
    const char* closed20;
};

const std::vector<DarkCase>& DarkCases() {
    static const std::vector<DarkCase> cases{
        {kWitchHutKind, 5, lord::kEvilTalisman,
         "Witch hut:", "The witch giggles when she hands you the evil talisman (+25% battle bonus at the next battle)",
         "You burn the hut and the witch. The flames throw frighteningly shadows and you shiver thinking about this "
         "cruel death.",
         "Witch hut", "You find an abandoned witch hut. Nearby peasants tell you the witch will be back in 20 turns."},
        {kSoulstoneKind, 10, lord::kSoulSacrifice,
         "Soulstone:", "You make the sacrifice (please do not ask for details about what you did exactly).",
         "After the ritual place has been destroyed you feel relieved. A bit less evil in your realm.", "Soulstone",
         "On a clearing you find a ritual place. You see several heads on spears and dried blood is everywhere. A "
         "sign says: \"Temporarily closed for 20 turns.\". You wonder what that means..."},
    };
    return cases;
}

TEST(DarkPlaces, TheBargainClosesThePlaceForTwentyTurns) {
    for (const DarkCase& c : DarkCases()) {
        Places p(c.kind);
        // Honor equal to the cost is enough and is used up: 5 at the witch hut, 10 at the
        // soulstone.
        p.Lord(1)[lord::kHonor] = c.honorCost;
        p.t.port.Expect(Dialog::Choice, 1);
        p.t.port.Expect(Dialog::Notice);
        p.Visit(1);
        ASSERT_TRUE(p.t.port.ScriptDone());
        EXPECT_EQ(p.t.port.dialogs[0].title, c.title);
        EXPECT_EQ(p.t.port.dialogs[0].buttons.size(), 3u);
        EXPECT_EQ(p.t.port.dialogs[1].text, c.bargained);
        EXPECT_EQ(p.Lord(1)[lord::kHonor], 0);
        EXPECT_EQ(p.Lord(1)[c.flag], 1);
        EXPECT_EQ(p.place[site::kTimer], 20);
        EXPECT_EQ(p.place[site::kActive], 1);
        EXPECT_TRUE(p.Refreshed(Display::StatusPanel));

        // No update has run since the bargain, so the message names the full 20 turns. The port
        // keeps the dialogs of both visits, which puts this one at index 2.
        p.t.port.Expect(Dialog::PictureMessage);
        p.Visit(1);
        ASSERT_TRUE(p.t.port.ScriptDone());
        EXPECT_EQ(p.t.port.dialogs[2].title, c.closedTitle);
        EXPECT_EQ(p.t.port.dialogs[2].text, c.closed20);
    }
}

TEST(DarkPlaces, TooLittleHonorOrLeavingChangesNothing) {
    for (const DarkCase& c : DarkCases()) {
        for (int answer : {1, 3}) {
            Places p(c.kind);
            // One point short: 4 at the witch hut, 9 at the soulstone.
            p.Lord(1)[lord::kHonor] = c.honorCost - 1;
            p.t.port.Expect(Dialog::Choice, answer);
            if (answer == 1) p.t.port.Expect(Dialog::Notice);
            p.Visit(1);
            ASSERT_TRUE(p.t.port.ScriptDone());
            if (answer == 1) {
                EXPECT_EQ(p.t.port.dialogs[1].text, "Sorry, but you do not have enough honor...");
            }
            EXPECT_EQ(p.Lord(1)[lord::kHonor], c.honorCost - 1);
            EXPECT_EQ(p.Lord(1)[c.flag], 0);
            EXPECT_EQ(p.place[site::kTimer], 0);
            EXPECT_EQ(p.place[site::kActive], 1);
        }
    }
}

TEST(DarkPlaces, DestroyingThePlaceRemovesItForGood) {
    for (const DarkCase& c : DarkCases()) {
        Places p(c.kind);
        p.t.port.Expect(Dialog::Choice, 2);
        p.t.port.Expect(Dialog::Notice);
        p.Visit(1);
        ASSERT_TRUE(p.t.port.ScriptDone());
        EXPECT_EQ(p.t.port.dialogs[1].text, c.destroyed);
        // The lord began without honor, so destroying either place is worth 4.
        EXPECT_EQ(p.Lord(1)[lord::kHonor], 4);
        EXPECT_EQ(p.place[site::kActive], 0);
        EXPECT_EQ(SiteIcon(p.w, 3), "");
        // 25 turns outlast the 20 of a bargain, so a place that was merely closed would have
        // opened again by now.
        for (int turn = 0; turn < 25; ++turn) UpdateSites(p.t.game);
        p.Visit(1);  // nothing left to meet
        EXPECT_EQ(p.t.port.dialogs.size(), 2u);
    }
}

// Items 1..3: only item 2 is present at hero level 2.
void StockItems(World& w) {
    // Each of the other two fails on one point: item 1 is present but of level 1, item 3 is of
    // level 2 but absent. Equal rarity keeps that from telling them apart.
    for (int n = 1; n <= 3; ++n) {
        w.items[n][item::kPresent] = n == 3 ? 0 : 1;
        w.items[n][item::kLevel] = n == 1 ? 1 : 2;
        w.items[n][item::kRarity] = 3;
    }
}

TEST(Shrine, ScatteredDustTurnsIntoAnItemOfTheHerosLevel) {
    Places p(kShrineKind);
    StockItems(p.w);
    // The level that counts is the one in the hero record. Places set the lord's own kHeroLevel to
    // 1, which would lead to item 1 instead of item 2.
    p.w.hero(1)[hero::kLevel] = 2;
    // Set to a lord who is not visiting, so that the check below can see the shrine change it to
    // 1.
    p.w.heroLord = 3;
    p.Lord(1)[lord::kMagicDust] = 1;
    p.t.port.Expect(Dialog::TwoChoice, 1);
    p.t.port.Expect(Dialog::PictureMessage);
    p.Visit(1);
    ASSERT_TRUE(p.t.port.ScriptDone());
    EXPECT_EQ(p.t.port.dialogs[0].buttons, (std::vector<std::string>{"Scatter the dust", "Leave"}));
    EXPECT_EQ(p.Lord(1)[lord::kMagicDust], 0);
    EXPECT_EQ(p.w.heroLord, 1);
    EXPECT_TRUE(p.Opened(Screen::ItemTreasure));
    EXPECT_EQ(p.t.game.itemScreens.item, 2);
    EXPECT_TRUE(p.Refreshed(Display::Map));
}

TEST(Shrine, WithoutDustOrWhenLeavingOnlyTheSignIsRead) {
    for (int32_t dust : {0, 1}) {
        Places p(kShrineKind);
        StockItems(p.w);
        p.Lord(1)[lord::kMagicDust] = dust;
        // The kind of dialog depends on the dust: without any the sign is a plain message, with
        // some there are two buttons, and 2 is Leave.
        p.t.port.Expect(dust == 0 ? Dialog::PictureMessage : Dialog::TwoChoice, 2);
        p.Visit(1);
        ASSERT_TRUE(p.t.port.ScriptDone());
        if (dust == 0) {
            EXPECT_EQ(p.t.port.dialogs[0].text,
                      "You come to a magic shrine. A sign says: \"Know, traveller, that this shrine will turn dust to "
                      "gold.\" You wonder what kind of dust it means, propably magic dust.");
        }
        EXPECT_EQ(p.Lord(1)[lord::kMagicDust], dust);
        EXPECT_FALSE(p.Opened(Screen::ItemTreasure));
    }
}

// The dust is spent even though no item of level 5 exists. A second message follows as it does
// after a success, but the item screen stays closed.
TEST(Shrine, NoItemOfTheHerosLevelLeavesTheAltarEmpty) {
    Places p(kShrineKind);
    StockItems(p.w);
    p.w.hero(1)[hero::kLevel] = 5;
    p.Lord(1)[lord::kMagicDust] = 1;
    p.t.port.Expect(Dialog::TwoChoice, 1);
    p.t.port.Expect(Dialog::PictureMessage);
    p.Visit(1);
    ASSERT_TRUE(p.t.port.ScriptDone());
    EXPECT_EQ(p.Lord(1)[lord::kMagicDust], 0);
    EXPECT_FALSE(p.Opened(Screen::ItemTreasure));
}

TEST(EventPlaces, EachKindMarksTheSharedPictureWithItsOwnEmblem) {
    struct Case {
        int kind;
        std::vector<std::pair<Dialog, int>> script;  // the human looks and leaves
    };
    // The visitor brings neither doll nor dust, so the sorcerer gives two messages, offer and
    // refusal, and the shrine just its sign. The others ask a question whose last button leaves.
    const Case cases[] = {
        {kSorcererKind, {{Dialog::PictureMessage, 1}, {Dialog::PictureMessage, 1}}},
        {kShrineKind, {{Dialog::PictureMessage, 1}}},
        {kCrusaderCampKind, {{Dialog::Choice, 2}}},
        {kArcherCampKind, {{Dialog::Choice, 2}}},
        {kSoldierCampKind, {{Dialog::Choice, 2}}},
        {kSettlersKind, {{Dialog::Choice, 3}}},
        {kWitchHutKind, {{Dialog::Choice, 3}}},
        {kSoulstoneKind, {{Dialog::Choice, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Places p(c.kind);
        for (const auto& [kind, answer] : c.script) p.t.port.Expect(kind, answer);
        p.Visit(1);
        EXPECT_TRUE(p.t.port.ScriptDone());
        int marked = 0;
        for (const DialogRequest& d : p.t.port.dialogs) {
            const bool shared = d.picture == kSharedEventPicture;
            EXPECT_EQ(d.emblem, shared ? EventPlaceEmblem(c.kind) : "") << d.title << " / " << d.picture;
            // Adds 1 for a dialog with the shared picture. The count is needed because the check
            // above would also pass for a kind that never showed that picture.
            marked += shared;
        }
        EXPECT_EQ(marked > 0, c.kind != kSettlersKind);  // the settlers show their own picture
        // The emblem must not outlast the visit, or it could mark the dialogs of a later event.
        EXPECT_EQ(p.t.game.messages.eventEmblem, "");
    }
}

// The emblems of every kind of event differ from each other, and the art generator makes each.
TEST(EventEmblems, AreDistinctListedPictures) {
    std::vector<std::string> emblems{kTraderEmblem};
    // Both loops rely on the constants being consecutive numbers with the named ones at the ends.
    for (int kind = kSorcererKind; kind <= kSoulstoneKind; ++kind) emblems.push_back(EventPlaceEmblem(kind));
    for (int code = kEventPitTrap; code <= kEventChasm; ++code) emblems.push_back(RoomEventEmblem(code));
    std::erase(emblems, "");  // kinds with pictures of their own
    // One trader, seven places and ten room events make 18. A new kind with an emblem inside these
    // ranges has to be added to the sum.
    EXPECT_EQ(emblems.size(), 1u + 7u + 10u);
    std::ifstream list(std::filesystem::path(VARNHOLT_SOURCE_DIR) / "data" / "assets.txt");
    ASSERT_TRUE(list) << "data/assets.txt";
    std::set<std::string> listed;
    // Lines are kept whole, so an emblem counts as listed only if its name is exactly one line of
    // the list.
    for (std::string line; std::getline(list, line);) listed.insert(line);
    for (const std::string& emblem : emblems) EXPECT_TRUE(listed.count(emblem)) << emblem;
    // adjacent_find compares neighbours only, so sorting has to bring equal names together first.
    std::sort(emblems.begin(), emblems.end());
    EXPECT_EQ(std::adjacent_find(emblems.begin(), emblems.end()), emblems.end()) << "two kinds share an emblem";
}

}  // namespace
}  // namespace varnholt
