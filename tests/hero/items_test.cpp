/*
 * Plays through what can happen to a hero's items and gold: finding, keeping, replacing, selling,
 * drinking, sorting and buying. The screens are modal, so each test first registers handlers in
 * onModal that act as the player, then makes the one call that opens the screen; a handler may
 * open a further screen whose handler runs inside it. Dialog answers are queued beforehand with
 * Expect. The results are read from the world's records and from the port's lists of opened
 * screens, closed screens and dialogs.
 */
#include "hero/items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "hero/adventurer_guild.h"
#include "hero/gold_treasure.h"
#include "hero/item_found.h"
#include "hero/items_test_support.h"
#include "tutorial/tutorial_script.h"

namespace varnholt {
namespace {

using testing::Backpack;
using testing::Carry;
using testing::DefineItem;
using testing::ItemSpec;
using testing::ItemTestGame;

// These numbers are also what Backpack() prints, so "1 4 0 0 0" reads as sword, ring and three
// empty slots.
constexpr int kSword = 1, kAxe = 2, kShield = 3, kRing = 4, kPotion = 5, kAmulet = 6, kBoots = 7, kBuckler = 8;

// Kind 1 is a primary weapon, 2 a secondary weapon, and 3 anything else. The prices follow level x
// sum of the qualities x 40: the axe gives 2 x 2 x 40 = 160. Changing a level or quality here
// shifts the gold expected in the tests below.
void DefineTable(World& world) {
    DefineItem(world, kSword, {.kind = 1, .level = 1, .hit = 1, .damage = 1});  // price 80
    DefineItem(world, kAxe, {.kind = 1, .level = 2, .damage = 2});              // price 160
    DefineItem(world, kShield, {.kind = 2, .level = 1, .health = 1});           // price 40
    DefineItem(world, kRing, {.kind = 3, .level = 1, .health = 2});             // price 80
    DefineItem(world, kPotion, {.kind = 3, .level = 1, .heal = 2});             // price 80
    DefineItem(world, kAmulet, {.kind = 3, .level = 2, .hit = 1});
    DefineItem(world, kBoots, {.kind = 3, .level = 1, .damage = 1});
    DefineItem(world, kBuckler, {.kind = 2, .level = 2, .hit = 1});
}

TEST(ItemMeaning, PricesQualityNamesAndStrength) {
    testing::TestGame t;
    World& world = t.game.world;
    DefineItem(world, 9, {.kind = 1, .level = 3, .hit = 1, .damage = 2, .heal = 1});
    DefineItem(world, 10, {.kind = 3, .level = 5});
    // Level 3 x qualities (1 + 2 + 1) x 40 = 480; the honor price is a twentieth of that, 24. Item
    // 10 has no qualities, so both of its prices are 0 despite its level.
    EXPECT_EQ(ItemSellPrice(world, 9), 480);
    EXPECT_EQ(ItemHonorPrice(world, 9), 24);
    EXPECT_EQ(ItemSellPrice(world, 10), 0);
    EXPECT_EQ(ItemHonorPrice(world, 10), 0);
    // "Common" comes from the rarity of 3 that ItemSpec gives when none is named.
    EXPECT_EQ(ItemSummaryLine(world, 9), "Common - Level 3 - Primary weapon");
    EXPECT_EQ(ItemQualityLine(world, 9, 0), "Hit %: Lesser");
    // The last argument picks the quality: 0 is hit, 2 health and 3 heal. A quality of 0 reads as
    // "-", as does a number beyond the named ones.
    EXPECT_EQ(ItemQualityLine(world, 9, 2), "Health+: -");
    EXPECT_EQ(ItemQualityLine(world, 9, 3), "Heal: Lesser");
    EXPECT_STREQ(QualityName(4), "Legendary");
    EXPECT_STREQ(QualityName(9), "-");
    // Lesser at item level 2 helps a level 1 hero like Greater at level 1; Lesser at level 1 is useless at 2.
    EXPECT_EQ(QualityStrength(2, 1, 1), QualityStrength(1, 1, 2));
    // The arguments are item level, hero level and quality. An item one level below the hero loses
    // one step: 1 - 2 + 1 = 0.
    EXPECT_EQ(QualityStrength(1, 2, 1), 0);
    // Values from a damaged file never overflow, and keep the bound of a file number, so the gold they
    // are added to can take the next reward too.
    world.items[11][item::kLevel] = kLargestFileNumber;
    // Multiplying the largest level by a quality of 4 would pass the bound, so the price must stop
    // at it.
    world.items[11][item::kHitQuality] = 4;
    EXPECT_EQ(ItemSellPrice(world, 11), kLargestFileNumber);
}

// Runs one find per row, from the treasure screen through the replace dialog when the item cannot
// simply be added. A replaced item pays a third of its price, rounded down (80 / 3 = 26), while
// selling the found item pays in full. Going back from the dialog changes nothing and leaves the
// treasure screen open.
TEST(ItemFound, KeepReplaceAndSell) {
    enum class Action { Keep, Sell };
    enum class OnReplace { None, Replace, Back };
    struct Case {
        const char* name;
        std::vector<int> carried;  // slots 1.. in order
        int found;
        Action action;
        OnReplace onReplace;
        int selectSlot;   // slot clicked in the replace dialog (0 keeps the first)
        bool restricted;  // only the same weapon kind can be replaced
        const char* backpack;
        int gold;  // dungeon gold gained
        bool closed;
    };
    const Case cases[] = {
        {"free slot, sorted", {kRing}, kSword, Action::Keep, OnReplace::None, 0, false, "1 4 0 0 0", 0, true},
        {"second primary, replaced",
         {kSword, kRing},
         kAxe,
         Action::Keep,
         OnReplace::Replace,
         0,
         true,
         "2 4 0 0 0",
         80 / 3,
         true},
        {"second primary, back", {kSword, kRing}, kAxe, Action::Keep, OnReplace::Back, 0, true, "1 4 0 0 0", 0, false},
        {"second secondary, only its slot",
         {kSword, kShield},
         kBuckler,
         Action::Keep,
         OnReplace::Replace,
         2,
         true,
         "1 8 0 0 0",
         40 / 3,
         true},
        {"full backpack, any slot",
         {kSword, kShield, kRing, kAmulet, kBoots},
         kPotion,
         Action::Keep,
         OnReplace::Replace,
         4,
         false,
         "1 3 4 5 7",
         80 / 3,
         true},
        {"sell", {kSword}, kAxe, Action::Sell, OnReplace::None, 0, false, "1 0 0 0 0", 160, true},
    };
    // In the full backpack row, slot 4 holds the amulet (level 2 x quality 1 x 40 = 80). The
    // potion takes its place and the hero gains 26 gold.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ItemTestGame g;
        World& world = g.world();
        DefineTable(world);
        for (std::size_t i = 0; i < c.carried.size(); ++i) {
            Carry(world, static_cast<int>(i) + 1, c.carried[i]);
            // DefineItem does not write the stored price, so it is filled in here for the carried
            // items.
            world.items[c.carried[i]][item::kPrice] = ItemSellPrice(world, c.carried[i]);
        }
        // Starting above 0 shows that gold is added to the purse and does not overwrite it.
        world.hero(1)[hero::kDungeonGold] = 100;
        // The handlers must be in place before ItemFound is called, because the screens open and
        // are answered during that call.
        g.port().onModal[Screen::ItemTreasure] = [&] {
            EXPECT_EQ(SellCaption(g.game()), "Sell item (" + std::to_string(ItemSellPrice(world, c.found)) + ")");
            c.action == Action::Keep ? KeepFoundItem(g.game()) : SellFoundItem(g.game());
        };
        g.port().onModal[Screen::ItemReplace] = [&] {
            Game& game = g.game();
            // The dialog starts on slot 1 even when that slot may not be replaced, as with the
            // buckler.
            EXPECT_EQ(game.itemScreens.selectedSlot, 1);
            int allowed = 0;
            for (int s = 1; s <= 5; ++s)
                if (!ReplaceSlotGreyed(game, s) && ReplaceSlotShown(game, s)) ++allowed;
            // A weapon that clashes with one of its own kind leaves a single slot open to choice;
            // otherwise every carried item can go.
            EXPECT_EQ(allowed, c.restricted ? 1 : static_cast<int>(c.carried.size()));
            // The buckler row needs this click: slot 1 holds the sword, and only slot 2 holds a
            // secondary weapon.
            if (c.selectSlot) SelectReplaceSlot(game, c.selectSlot);
            if (c.onReplace == OnReplace::Replace) {
                EXPECT_TRUE(ReplaceEnabled(game));
                ConfirmReplace(game);
            } else {
                ReplaceBack(game);
            }
        };
        ItemFound(g.game(), 1, c.found);
        EXPECT_EQ(Backpack(world), c.backpack);
        EXPECT_EQ(world.hero(1)[hero::kDungeonGold], 100 + c.gold);
        const bool replaceOpened =
            std::count(g.port().modalScreens.begin(), g.port().modalScreens.end(), Screen::ItemReplace) > 0;
        EXPECT_EQ(replaceOpened, c.onReplace != OnReplace::None);
        const bool closed =
            std::count(g.port().closedScreens.begin(), g.port().closedScreens.end(), Screen::ItemTreasure) > 0;
        EXPECT_EQ(closed, c.closed);
    }
}

// Slot 1 is selected at the start though it is greyed here. Confirming in that state must have no
// effect, so the sword survives and the dialog still has to be left with Back.
TEST(ItemFound, ReplaceRefusedWhileTheSelectedSlotHoldsAnotherKind) {
    ItemTestGame g;
    DefineTable(g.world());
    Carry(g.world(), 1, kSword);
    Carry(g.world(), 2, kShield);
    g.port().onModal[Screen::ItemTreasure] = [&] { KeepFoundItem(g.game()); };
    g.port().onModal[Screen::ItemReplace] = [&] {
        EXPECT_FALSE(ReplaceEnabled(g.game()));  // slot 1 holds the primary weapon, a secondary was found
        ConfirmReplace(g.game());                // ignored
        EXPECT_TRUE(ReplaceSlotGreyed(g.game(), 1));
        ReplaceBack(g.game());
    };
    ItemFound(g.game(), 1, kBuckler);
    EXPECT_EQ(Backpack(g.world()), "1 3 0 0 0");
}

TEST(ItemFound, UseNowDrinksTheFoundPotionAndClosesBothScreens) {
    ItemTestGame g;
    World& world = g.world();
    DefineTable(world);
    // Five rings fill the backpack, so keeping the potion leads to the replace dialog.
    for (int s = 1; s <= 5; ++s) Carry(world, s, kRing);
    world.hero(1)[hero::kHealth] = 5;
    // Answer 1 agrees to drink; the potion then heals 40, from 5 to 45.
    g.port().Expect(Dialog::TwoChoice, 1);
    g.port().onModal[Screen::ItemTreasure] = [&] { KeepFoundItem(g.game()); };
    g.port().onModal[Screen::ItemReplace] = [&] {
        // A failed ASSERT leaves only this handler, not the whole test.
        ASSERT_TRUE(UseNowShown(g.game()));
        UseFoundItemNow(g.game());
    };
    ItemFound(g.game(), 1, kPotion);
    EXPECT_EQ(world.hero(1)[hero::kHealth], 45);
    EXPECT_EQ(Backpack(world), "4 4 4 4 4");
    // Slot 0 is outside the five that Backpack() prints, so it is checked separately to be empty
    // after the drink.
    EXPECT_EQ(testing::Slot(world, 0)[backpack::kOccupied], 0);
    // The dialog on top closes first, then the treasure screen beneath it.
    EXPECT_EQ(g.port().closedScreens, (std::vector<Screen>{Screen::ItemReplace, Screen::ItemTreasure}));
    EXPECT_EQ(g.port().dialogs.at(0).title, "Item 5");
}

// The refused sale must leave the found item in place, since the same handler goes on to ask for
// help and then keeps it. The two notices are compared in that order.
TEST(ItemFound, TutorialRefusesTheSaleAndHelpPointsAtKeep) {
    ItemTestGame g;
    DefineTable(g.world());
    g.game().tutorial.running = true;
    g.game().tutorial.step = kTutorialItemStep;
    g.port().Expect(Dialog::Notice);
    g.port().Expect(Dialog::Notice);
    g.port().onModal[Screen::ItemTreasure] = [&] {
        SellFoundItem(g.game());
        FoundItemHelp(g.game());
        KeepFoundItem(g.game());
    };
    ItemFound(g.game(), 1, kSword);
    EXPECT_EQ(g.port().DialogTexts(), (std::vector<std::string>{kTutorialKeepRefusal, kKeepHelp}));
    EXPECT_EQ(Backpack(g.world()), "1 0 0 0 0");
    EXPECT_EQ(g.world().hero(1)[hero::kDungeonGold], 0);
}

TEST(ItemFound, SaleOutsideARunPaysTheLordsTreasury) {
    ItemTestGame g;
    DefineTable(g.world());
    // The fixture starts inside a run, where sales go to the hero's dungeon gold. Outside one, the
    // axe's 160 goes to the lord: 500 + 160 = 660.
    g.world().dungeonActive = 0;
    g.world().lords[1][lord::kGold] = 500;
    g.port().onModal[Screen::ItemTreasure] = [&] { SellFoundItem(g.game()); };
    ItemFound(g.game(), 1, kAxe);
    EXPECT_EQ(g.world().lords[1][lord::kGold], 660);
    EXPECT_EQ(g.world().hero(1)[hero::kDungeonGold], 0);
}

TEST(Backpack, OrderAfterEveryStep) {
    struct Case {
        std::vector<int> carried;
        const char* sorted;
    };
    // Only the weapons have fixed places; the rest are not put in number order. The third row
    // matches two swaps: 4 7 6 3 1 becomes 1 7 6 3 4 with the sword in front, then 1 3 6 7 4 with
    // the shield second. In the last row a 0 leaves the slot empty, and the gap is closed.
    const Case cases[] = {
        {{kRing, kShield}, "3 4 0 0 0"},          // a secondary alone goes to slot 1
        {{kShield, kRing, kSword}, "1 3 4 0 0"},  // behind the primary, in slot 2
        {{kRing, kBoots, kAmulet, kShield, kSword}, "1 3 6 7 4"},
        {{0, 0, kShield}, "3 0 0 0 0"},
    };
    for (const Case& c : cases) {
        ItemTestGame g;
        DefineTable(g.world());
        for (std::size_t i = 0; i < c.carried.size(); ++i)
            if (c.carried[i]) Carry(g.world(), static_cast<int>(i) + 1, c.carried[i]);
        SortBackpack(g.game());
        EXPECT_EQ(Backpack(g.world()), c.sorted);
    }
}

TEST(Backpack, PotionsHealByQualityAndTheLegendaryByBaseHealth) {
    // Quality 1 heals 20 and quality 2 heals 40, cut at the maximum of 50. Quality 4 heals the
    // base health of 40, without the ring's bonus: 3 becomes 43, and 20 stops at 50. Answer 2
    // declines, so health and potion both stay.
    struct Case {
        int heal, health, answer, after;
        bool drunk;
    };
    // Base health 40, a ring in slot 2 worth 10 more: maximum 50.
    const Case cases[] = {{1, 5, 1, 25, true}, {2, 5, 1, 45, true},  {3, 5, 1, 50, true},
                          {4, 3, 1, 43, true}, {4, 20, 1, 50, true}, {2, 5, 2, 5, false}};
    for (const Case& c : cases) {
        ItemTestGame g;
        World& world = g.world();
        DefineTable(world);
        // Replaces the quality set by DefineTable, so that one potion can serve for each row.
        world.items[kPotion][item::kHealQuality] = c.heal;
        Carry(world, 1, kPotion);
        Carry(world, 2, kRing);
        world.hero(1)[hero::kHealth] = c.health;
        g.port().Expect(Dialog::TwoChoice, c.answer);
        UseBackpackSlot(g.game(), 1);
        EXPECT_EQ(world.hero(1)[hero::kHealth], c.after) << "heal quality " << c.heal;
        // Slot 1 stays empty after the drink although the ring is in slot 2, so drinking does not
        // move items up.
        EXPECT_EQ(testing::Slot(world, 1)[backpack::kOccupied], c.drunk ? 0 : 1);
        const DialogRequest& asked = g.port().dialogs.at(0);
        // The item's text holds "item5" without an ending; the dialog request carries the full
        // file name.
        EXPECT_EQ(asked.picture, "item5.jpg");
        EXPECT_EQ(asked.buttons, (std::vector<std::string>{"Use this item", "Back"}));
    }
}

// An empty slot brings a notice, and an item that is no potion opens the treasure screen in its
// inventory view. Slot numbers outside the backpack open no screen, so the count stays at 1.
TEST(Backpack, EmptySlotAndOtherItems) {
    ItemTestGame g;
    DefineTable(g.world());
    Carry(g.world(), 2, kSword);
    g.port().Expect(Dialog::Notice);
    UseBackpackSlot(g.game(), 1);
    EXPECT_EQ(g.port().dialogs.at(0).text, kEmptySlotText);
    UseBackpackSlot(g.game(), 2);
    EXPECT_EQ(g.port().modalScreens, std::vector<Screen>{Screen::ItemTreasure});
    EXPECT_EQ(g.game().itemScreens.view, ItemView::Inventory);
    EXPECT_EQ(g.game().itemScreens.item, kSword);
    UseBackpackSlot(g.game(), 6);  // no such slot
    UseBackpackSlot(g.game(), -1);
    EXPECT_EQ(g.port().modalScreens.size(), 1u);
}

TEST(GoldTreasure, EachClassDrawsItsRange) {
    // Both tables are indexed by class - 1. The amount is the minimum plus a draw from 0 to spread
    // - 1, so class 1 gives 10 to 25 and class 9 gives 1000 to 4999.
    const int minimum[] = {10, 50, 50, 100, 100, 300, 300, 500, 1000};
    const int spread[] = {16, 51, 151, 251, 400, 800, 1400, 2000, 4000};
    for (int goldClass = 1; goldClass <= 9; ++goldClass) {
        for (bool highest : {false, true}) {
            ItemTestGame g;
            // Only the two ends of the range are drawn, which is enough to catch a minimum or
            // spread that is off by one.
            const int draw = highest ? spread[goldClass - 1] - 1 : 0;
            g.random->Queue(spread[goldClass - 1], draw);
            g.world().hero(1)[hero::kDungeonGold] = 7;
            GoldFound(g.game(), 1, goldClass);
            EXPECT_EQ(g.world().hero(1)[hero::kDungeonGold], 7 + minimum[goldClass - 1] + draw);
            EXPECT_EQ(g.game().itemScreens.goldAmount, minimum[goldClass - 1] + draw);
            EXPECT_EQ(g.port().modalScreens, std::vector<Screen>{Screen::GoldTreasure});
        }
    }
    ItemTestGame g;
    // Classes outside 1 to 9 give no gold and open no screen; no draw is queued for them.
    GoldFound(g.game(), 1, 10);
    GoldFound(g.game(), 1, 0);
    EXPECT_TRUE(g.port().modalScreens.empty());
    EXPECT_EQ(g.world().hero(1)[hero::kDungeonGold], 0);
}

TEST(AdventurerGuild, HonorPricesTheRefusalAndTheStockKept) {
    // The price is 2 x (2 + 1) x 40 / 20 = 12 honor. With 11 the purchase is refused and nothing
    // is taken; exactly 12 is enough and leaves 0.
    for (int honor : {11, 12}) {
        ItemTestGame g;
        World& world = g.world();
        world.dungeonActive = 0;
        DefineTable(world);
        DefineItem(world, 20, {.kind = 1, .level = 2, .hit = 2, .damage = 1});  // honor price 12
        world.currentLord = 2;
        // Starts on another lord than the buyer, so the check at the end can tell that a purchase
        // makes lord 2 the hero lord and a refusal does not.
        world.heroLord = 1;
        world.hero(2)[hero::kAlive] = 1;
        world.lords[2][lord::kHonor] = honor;
        world.armies[2][army::kX] = 4;
        world.armies[2][army::kY] = 6;
        // Site 3 has the same coordinates as lord 2's army, which places the buyer at this city.
        Record& city = world.sites[3];
        city[site::kActive] = 1;
        city[site::kKind] = 1;
        city[site::kX] = 4;
        city[site::kY] = 6;
        city[site::kFirstItemForSale] = 20;
        city[site::kFirstItemForSale + 1] = 0;
        // One notice is due on either path: the thanks or the refusal.
        g.port().Expect(Dialog::Notice);
        g.port().onModal[Screen::BuyItems] = [&] {
            EXPECT_EQ(GuildBuyCaption(g.game(), 1), "Buy (12 honor)");
            EXPECT_EQ(GuildItem(g.game(), 2), 0);
            BuyGuildItem(g.game(), 1);
        };
        // A bought item passes through the same treasure screen as a found one, and reaches the
        // backpack when it is kept there.
        g.port().onModal[Screen::ItemTreasure] = [&] { KeepFoundItem(g.game()); };
        OpenGuild(g.game());
        const bool bought = honor >= 12;
        EXPECT_EQ(g.port().dialogs.at(0).text, bought ? kGuildThanks : kNotEnoughHonor);
        EXPECT_EQ(world.lords[2][lord::kHonor], bought ? 0 : 11);
        EXPECT_EQ(Backpack(world, 2), bought ? "20 0 0 0 0" : "0 0 0 0 0");
        EXPECT_EQ(world.heroLord, bought ? 2 : 1);
        // The item stays on offer even after it has been bought.
        EXPECT_EQ(city[site::kFirstItemForSale], 20);
    }
}

}  // namespace
}  // namespace varnholt
