/*
 * Tests the events a hero meets in dungeon rooms: how an event is chosen, which item is its prize,
 * and what each choice does to health, gold, honor and the room itself. EventRoomGame puts the
 * hero in a room with a given event, and each test queues the random draws and dialog answers
 * before calling RunRoomEvent. The draws and dialogs have to be queued in the order the event uses
 * them. ScriptDone and Done then show that nothing queued was left over, so an event that skips a
 * dialog or a draw fails too.
 */
#include "dungeon/room_events.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "context/dialogs.h"
#include "hero/items_test_support.h"

namespace varnholt {
namespace {

using testing::DefineItem;
using testing::ItemTestGame;

constexpr int kX = 3, kY = 2, kPreviousX = 2, kPreviousY = 2;
constexpr int kNoReward = 7;  // the opponent health the reward step would set to 0

// Hero 1 (level 1, 40 of 40 health) enters room (3, 2) from (2, 2); item 1 is the only item of its level.
struct EventRoomGame : ItemTestGame {
    // Without a prize, item 1 is not defined and only item 2 of level 2 remains, so a hero of
    // another level finds nothing. The previous position is set because turning back returns the
    // hero there.
    explicit EventRoomGame(int code, bool withPrize = true) {
        World& w = world();
        Record& hero = w.hero(1);
        hero[hero::kColumn] = kX;
        hero[hero::kRow] = kY;
        hero[hero::kPreviousColumn] = kPreviousX;
        hero[hero::kPreviousRow] = kPreviousY;
        w.room(kX, kY)[room::kExists] = 1;
        w.room(kX, kY)[room::kEvent] = code;
        w.opponent()[opponent::kHealth] = kNoReward;
        if (withPrize) DefineItem(w, 1, {.kind = 1, .level = 1, .rarity = 3, .hit = 1, .damage = 1});  // price 80
        DefineItem(w, 2, {.kind = 1, .level = 2, .rarity = 3});
    }
    // Item 1 has rarity 3 and so weight 400; as the only candidate it is the prize for any draw
    // from 0 to 399.
    void QueuePrize() { random->Queue(400, 0); }
    Record& room() { return world().room(kX, kY); }
    Record& hero() { return world().hero(1); }
    // The opponent's health starts at 7 and the reward step sets it to 0, so it serves as a mark
    // that the step ran.
    bool rewarded() { return world().opponent()[opponent::kHealth] == 0; }
    long itemScreens() {
        const auto& shown = port().modalScreens;
        return std::count(shown.begin(), shown.end(), Screen::ItemTreasure);
    }
    std::vector<std::string> titles() {
        std::vector<std::string> out;
        for (const auto& d : port().dialogs) out.push_back(d.title);
        return out;
    }
};

TEST(ChooseRoomEvent, GroupsAndTheThemeObjectFallbacks) {
    struct Case {
        int r, s, tBound, t;
        bool sorcerer, shrine, doll, dust;
        int code;
    };
    // The first draw r picks the group: up to 40 goes on to Random(50), 41 to 55 to Random(20),
    // and 56 and above to Random(40). An s of -1 or a tBound of 0 means that draw is not made. In
    // the middle group, s up to 10 gives code 8 if there is a sorcerer and the lord has no doll; s
    // from 11 gives code 9 if there is a shrine and he has no dust. Otherwise Random(50) decides:
    // r 41, s 10 with only a shrine draws t 25 and gives 11.
    const Case cases[] = {
        {0, -1, 50, 0, false, false, false, false, 2},    {40, -1, 50, 49, false, false, false, false, 13},
        {10, -1, 50, 11, false, false, false, false, 3},  {20, -1, 50, 30, false, false, false, false, 11},
        {30, -1, 50, 31, false, false, false, false, 12}, {41, 10, 0, 0, true, false, false, false, 8},
        {41, 10, 50, 25, false, true, false, false, 11},  {50, 5, 50, 15, true, true, true, false, 3},
        {55, 11, 0, 0, false, true, false, false, 9},     {55, 11, 50, 35, true, true, false, true, 12},
        {48, 19, 50, 0, true, false, false, false, 2},    {56, -1, 40, 0, false, false, false, false, 4},
        {70, -1, 40, 20, false, false, false, false, 5},  {80, -1, 40, 21, false, false, false, false, 6},
        {99, -1, 40, 39, false, false, false, false, 7},
    };
    for (const Case& c : cases) {
        ItemTestGame g;
        World& world = g.world();
        // In these records field 1 tells whether the site is on the map and field 2 is its kind, 2
        // for a sorcerer and 3 for a shrine.
        if (c.sorcerer) world.sites[2] = Record{0, 1, 2};
        if (c.shrine) world.sites[5] = Record{0, 1, 3};
        world.sites[7] = Record{0, 0, 2};  // a sorcerer no longer on the map does not count
        world.lords[1][lord::kVoodooDoll] = c.doll ? 1 : 0;
        world.lords[1][lord::kMagicDust] = c.dust ? 1 : 0;
        g.random->Queue(100, c.r);
        if (c.s >= 0) g.random->Queue(20, c.s);
        if (c.tBound) g.random->Queue(c.tBound, c.t);
        EXPECT_EQ(ChooseRoomEvent(g.game()), c.code) << "r " << c.r << " s " << c.s << " t " << c.t;
        // Proves that no fallback draw was left unused, as when the theme object is found
        // directly.
        EXPECT_TRUE(g.random->Done());
    }
}

TEST(EventItem, WeightsByRarityAtTheHerosLevel) {
    ItemTestGame g;
    World& world = g.world();
    DefineItem(world, 4, {.level = 1, .rarity = 3});  // 400
    DefineItem(world, 5, {.level = 2, .rarity = 3});  // another level
    DefineItem(world, 6, {.level = 1, .rarity = 1});  // 1
    DefineItem(world, 7, {.level = 1, .rarity = 2});  // 100
    DefineItem(world, 8, {.level = 1, .rarity = 7});  // 50
    DefineItem(world, 9, {.level = 1, .rarity = 3});
    world.items[9][item::kPresent] = 0;
    // The shares follow the item order: 0 to 399 is item 4, 400 alone is item 6, 401 to 500 item 7
    // and 501 to 550 item 8. Items 5 and 9 must add nothing, or the bound would not be 551.
    for (auto [draw, item] : {std::pair{0, 4}, {399, 4}, {400, 6}, {401, 7}, {500, 7}, {501, 8}, {550, 8}}) {
        g.random->Queue(551, draw);
        EXPECT_EQ(EventItem(g.game()), item) << "draw " << draw;
    }
    world.hero(1)[hero::kLevel] = 5;
    EXPECT_EQ(EventItem(g.game()), 0);  // nothing at level 5, and no draw
}

TEST(RoomEvents, DangersGoBackEscapeOrHurt) {
    struct Case {
        int code;
        int answer;
        int roll;       // Random(100); -1 when the player turned back
        int threshold;  // roll below this hurts
        const char* lastTitle;
    };
    // The rolls sit on both sides of each limit: a roll equal to the threshold escapes, one less
    // hurts.
    const Case cases[] = {
        {kEventPitTrap, 2, -1, 40, "Something is wrong..."},
        {kEventPitTrap, 1, 40, 40, "Pit!"},
        {kEventPitTrap, 1, 39, 40, "Pit!"},
        {kEventArrowTrap, 1, 0, 40, "Arrow trap!"},
        {kEventWormHole, 2, -1, 20, "Worm hole"},
        {kEventWormHole, 1, 20, 20, "Worm hole"},
        {kEventWormHole, 1, 19, 20, "Bitten!"},
        {kEventChasm, 1, 30, 30, "Chasm"},
        {kEventChasm, 1, 29, 30, "Chasm"},
        {kEventStatue, 2, -1, 40, "Statue"},
        {kEventStatue, 1, 40, 40, "Statue"},
        {kEventStatue, 1, 0, 40, "Statue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " answer " + std::to_string(c.answer) + " roll " +
                     std::to_string(c.roll));
        EventRoomGame g(c.code);
        g.hero()[hero::kDungeonGold] = 100;
        // The prize is drawn even if the hero then turns back, so it is queued for every case and
        // ahead of the danger roll.
        g.QueuePrize();
        g.port().Expect(Dialog::TwoChoice, c.answer);
        const bool back = c.roll < 0;
        const bool hurt = !back && c.roll < c.threshold;
        if (!back) {
            g.random->Queue(100, c.roll);
            // The damage is the draw of 5 plus a quarter of the 40 maximum health, 15 in all,
            // which takes the hero from 40 to 25.
            if (hurt) g.random->Queue(20, 5);  // 5 + 40 / 4 damage
            g.port().Expect(Dialog::PictureMessage);
        }
        RunRoomEvent(g.game(), c.code);
        EXPECT_TRUE(g.random->Done());
        EXPECT_TRUE(g.port().ScriptDone());
        EXPECT_EQ(g.titles().back(), c.lastTitle);
        // The prize is stored in the room in all cases, also when the hero leaves without it.
        EXPECT_EQ(g.room()[room::kTreasure], 1);
        // Turning back keeps the event, leaves the room unexplored and puts the hero back in
        // column 2. Going on uses the event up, whether or not he was hurt.
        EXPECT_EQ(g.room()[room::kEvent], back ? c.code : 0);
        EXPECT_EQ(g.room()[room::kExplored], back ? 0 : 1);
        EXPECT_EQ(g.hero()[hero::kColumn], back ? kPreviousX : kX);
        EXPECT_EQ(g.hero()[hero::kHealth], hurt ? 25 : 40);
        const bool statue = c.code == kEventStatue;
        EXPECT_EQ(g.hero()[hero::kDungeonGold], statue && !back ? 600 : 100);  // the eye pays even after a hit
        // The statue pays 500 gold instead of handing over the prize, so it neither runs the
        // reward step nor opens the item screen.
        EXPECT_EQ(g.rewarded(), !back && !statue);
        EXPECT_EQ(g.itemScreens(), !back && !statue ? 1 : 0);  // the prize is found
        if (!back) {
            EXPECT_EQ(g.port().dialogs.back().picture,
                      c.code == kEventArrowTrap ? "m1_traps_poisondarts.jpg" : "m1_book.jpg");
        }
    }
}

TEST(RoomEvents, ATrapThatKillsEndsTheRunAndHandsOutNothing) {
    EventRoomGame g(kEventChasm);
    g.world().lords[1][lord::kGold] = 300;
    g.hero()[hero::kDungeonGold] = 450;
    // The quarter is taken from the maximum of 40 and not from the 12 left, so 5 + 10 = 15 kills;
    // a quarter of 12 would give only 8.
    g.hero()[hero::kHealth] = 12;
    g.QueuePrize();
    g.random->Queue(100, 0);
    g.random->Queue(20, 5);  // 15 damage
    g.port().Expect(Dialog::TwoChoice, 1);
    g.port().Expect(Dialog::PictureMessage);  // the fall
    g.port().Expect(Dialog::PictureMessage);  // dead
    g.port().Expect(Dialog::PictureMessage);  // resurrected
    RunRoomEvent(g.game(), kEventChasm);
    EXPECT_TRUE(g.port().ScriptDone());
    EXPECT_EQ(g.titles(), (std::vector<std::string>{"Chasm", "Chasm", "Dead!", "Resurrection!"}));
    EXPECT_EQ(g.world().dungeonActive, 0);
    EXPECT_EQ(g.hero()[hero::kDungeonGold], 0);
    // The 450 gold carried in the dungeon is lost with the hero, and the lord keeps the 300 he
    // has.
    EXPECT_EQ(g.world().lords[1][lord::kGold], 300);
    EXPECT_EQ(g.itemScreens(), 0);
}

TEST(RoomEvents, ArrowTrapWithoutAPrizeSaysSoFirst) {
    EventRoomGame g(kEventArrowTrap, false);
    // No item of level 3 exists, so there is no prize and no draw to queue for it.
    g.hero()[hero::kLevel] = 3;
    g.port().Expect(Dialog::PictureMessage);
    g.port().Expect(Dialog::TwoChoice, 2);
    RunRoomEvent(g.game(), kEventArrowTrap);
    EXPECT_EQ(g.titles(), (std::vector<std::string>{"BUG! 3", "Something is wrong..."}));
    EXPECT_EQ(g.room()[room::kTreasure], 0);
}

TEST(RoomEvents, TheWizardsGamble) {
    struct Case {
        int gold, answer;  // answer 0: no offer
        int goldAfter, event, explored;
        bool rewarded;
    };
    // The prize sells for 80: the wizard asks 120.
    const Case cases[] = {
        {119, 0, 119, kEventInsaneWizard, 0, false}, {120, 1, 0, 0, 1, true}, {500, 2, 500, 0, 1, false}};
    for (const Case& c : cases) {
        EventRoomGame g(kEventInsaneWizard);
        g.hero()[hero::kDungeonGold] = c.gold;
        g.QueuePrize();
        g.port().Expect(Dialog::PictureMessage);
        // The offer comes between the opening and the closing message, and only if the hero can
        // pay.
        if (c.answer) g.port().Expect(Dialog::TwoChoice, c.answer);
        g.port().Expect(Dialog::PictureMessage);
        RunRoomEvent(g.game(), kEventInsaneWizard);
        EXPECT_TRUE(g.port().ScriptDone());
        EXPECT_EQ(g.hero()[hero::kDungeonGold], c.goldAfter);
        EXPECT_EQ(g.room()[room::kEvent], c.event);
        EXPECT_EQ(g.room()[room::kExplored], c.explored);
        EXPECT_EQ(g.rewarded(), c.rewarded);
        if (c.answer) {
            EXPECT_NE(g.port().dialogs.at(1).text.find("lets say ... 120 gold and"), std::string::npos);
        }
    }
}

TEST(RoomEvents, TheTraderShowsHisItemAndAsksFourTimesItsPrice) {
    struct Case {
        int gold, answer;
        int goldAfter;
        bool rewarded;
    };
    // Four times 80 is 320, so 319 gold is just too little. Unlike the wizard, the trader is gone
    // afterwards even when the hero could not pay.
    const Case cases[] = {{319, 0, 319, false}, {320, 1, 0, true}, {400, 2, 400, false}};
    for (const Case& c : cases) {
        EventRoomGame g(kEventTrader);
        g.hero()[hero::kDungeonGold] = c.gold;
        g.random->Queue(400, 399);  // the prize: item 1, redrawn only when none is found
        g.port().Expect(Dialog::PictureMessage);
        if (c.answer) g.port().Expect(Dialog::TwoChoice, c.answer);
        g.port().Expect(Dialog::PictureMessage);
        ItemView firstView = ItemView::Found;
        g.port().onModal[Screen::ItemTreasure] = [&] {
            // Records the view only for the first opening, because a purchase opens the same
            // screen again and would overwrite it.
            if (g.itemScreens() == 1) firstView = g.game().itemScreens.view;
        };
        RunRoomEvent(g.game(), kEventTrader);
        EXPECT_TRUE(g.port().ScriptDone());
        EXPECT_EQ(firstView, ItemView::Seen);  // his item is shown before the price
        // The item screen opens once to show the goods and a second time when the item is bought.
        EXPECT_EQ(g.itemScreens(), c.rewarded ? 2 : 1);
        EXPECT_EQ(g.hero()[hero::kDungeonGold], c.goldAfter);
        EXPECT_EQ(g.room()[room::kEvent], 0);
        EXPECT_EQ(g.rewarded(), c.rewarded);
        if (c.answer) {
            EXPECT_NE(g.port().dialogs.at(1).text.find("just 320 gold."), std::string::npos);
        }
    }
}

TEST(RoomEvents, CorpseAndSpiritTradeHonorNeverBelowZero) {
    struct Case {
        int code, honor, answer, disabled, honorAfter;
        bool rewarded;
    };
    // The corpse's answer 1 costs 2 honor and gives the prize; otherwise honor rises by 2. The
    // spirit's answer 2 costs 1 and gives the prize; otherwise honor rises by 1. When the lord has
    // too little, the costly button is disabled and even that scripted answer ends in the gain:
    // corpse 1 to 3, spirit 0 to 1. A corpse dialog answered with -1 counts as declining.
    const Case cases[] = {
        {kEventRottenCorpse, 2, 1, 0, 0, true},  {kEventRottenCorpse, 1, 1, 1, 3, false},
        {kEventRottenCorpse, 5, 2, 0, 7, false}, {kEventRottenCorpse, 3, -1, 0, 5, false},
        {kEventCagedSpirit, 1, 2, 0, 0, true},   {kEventCagedSpirit, 0, 2, 2, 1, false},
        {kEventCagedSpirit, 4, 1, 0, 5, false},
    };
    for (const Case& c : cases) {
        EventRoomGame g(c.code);
        g.world().lords[1][lord::kHonor] = c.honor;
        g.QueuePrize();
        g.port().Expect(Dialog::TwoChoice, c.answer);
        g.port().Expect(Dialog::PictureMessage);
        g.port().Expect(Dialog::PictureMessage);
        RunRoomEvent(g.game(), c.code);
        EXPECT_TRUE(g.port().ScriptDone());
        EXPECT_EQ(g.port().dialogs.at(0).disabledButton, c.disabled);
        EXPECT_EQ(g.world().lords[1][lord::kHonor], c.honorAfter);
        EXPECT_EQ(g.rewarded(), c.rewarded);
        EXPECT_EQ(g.room()[room::kEvent], 0);
        EXPECT_EQ(g.room()[room::kExplored], 1);
    }
}

TEST(RoomEvents, VoodooDollAndMagicDustAreKeptNotTheItem) {
    for (int code : {kEventVoodooDoll, kEventMagicDust}) {
        EventRoomGame g(code);
        g.QueuePrize();
        g.port().Expect(Dialog::PictureMessage);
        RunRoomEvent(g.game(), code);
        EXPECT_EQ(g.world().lords[1][lord::kVoodooDoll], code == kEventVoodooDoll ? 1 : 0);
        EXPECT_EQ(g.world().lords[1][lord::kMagicDust], code == kEventMagicDust ? 1 : 0);
        // The prize is still drawn, so it has to be queued, but the hero does not receive it: the
        // lord gets the doll or the dust instead.
        EXPECT_FALSE(g.rewarded());
        EXPECT_EQ(g.room()[room::kEvent], 0);
    }
}

TEST(RoomEvents, EachKindMarksTheSharedPictureWithItsOwnEmblem) {
    struct Case {
        int code;
        // Each pair is the dialog expected next and the answer given to it.
        std::vector<std::pair<Dialog, int>> script;  // the shortest way through the event
    };
    const Case cases[] = {
        {kEventPitTrap, {{Dialog::TwoChoice, 2}}},
        {kEventArrowTrap, {{Dialog::TwoChoice, 2}}},
        {kEventInsaneWizard, {{Dialog::PictureMessage, 1}, {Dialog::PictureMessage, 1}}},
        {kEventTrader, {{Dialog::PictureMessage, 1}, {Dialog::PictureMessage, 1}}},
        {kEventRottenCorpse, {{Dialog::TwoChoice, 2}, {Dialog::PictureMessage, 1}, {Dialog::PictureMessage, 1}}},
        {kEventCagedSpirit, {{Dialog::TwoChoice, 1}, {Dialog::PictureMessage, 1}, {Dialog::PictureMessage, 1}}},
        {kEventVoodooDoll, {{Dialog::PictureMessage, 1}}},
        {kEventMagicDust, {{Dialog::PictureMessage, 1}}},
        {kEventWormHole, {{Dialog::TwoChoice, 2}}},
        {kEventStatue, {{Dialog::TwoChoice, 2}}},
        {kEventChasm, {{Dialog::TwoChoice, 2}}},
    };
    std::vector<std::string> emblems;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EventRoomGame g(c.code);
        g.QueuePrize();
        for (const auto& [kind, answer] : c.script) g.port().Expect(kind, answer);
        RunRoomEvent(g.game(), c.code);
        EXPECT_TRUE(g.port().ScriptDone());
        const std::string emblem = RoomEventEmblem(c.code);
        int marked = 0;
        for (const DialogRequest& d : g.port().dialogs) {
            // The emblem belongs on the shared picture alone; a dialog with any other picture must
            // carry none.
            const bool shared = d.picture == kSharedEventPicture;
            EXPECT_EQ(d.emblem, shared ? emblem : "") << d.title << " / " << d.picture;
            marked += shared;
        }
        // The wizard shows his own picture throughout; every other event shows the shared one.
        EXPECT_EQ(marked > 0, c.code != kEventInsaneWizard);
        // The wizard has no marked dialog, so his emblem stays out of the comparison below.
        if (marked) emblems.push_back(emblem);
        EXPECT_EQ(g.game().messages.eventEmblem, "") << "the emblem ends with its event";
    }
    // Sorting brings equal emblems side by side, which adjacent_find needs because it compares
    // only neighbours.
    std::sort(emblems.begin(), emblems.end());
    EXPECT_EQ(std::adjacent_find(emblems.begin(), emblems.end()), emblems.end()) << "two kinds share an emblem";
    // An event without an emblem would pass the comparison above if it were the only one, so empty
    // names are ruled out separately.
    EXPECT_EQ(std::count(emblems.begin(), emblems.end(), ""), 0);
}

}  // namespace
}  // namespace varnholt
