// The item screens as the player meets them: the found item kept through the replace dialog, the
// found screen that cannot be dismissed without a choice, the gold treasure and the guild.

#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>

#include "hero/items.h"
#include "hero/screens/buy_items_screen.h"
#include "hero/screens/gold_treasure_screen.h"
#include "hero/screens/item_detail_panel.h"
#include "hero/screens/item_replace_screen.h"
#include "hero/screens/item_treasure_screen.h"
#include "support/ui_driver.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

namespace {

// Plays the item screens against a small made-up world and checks both what they show and what
// they leave behind in it. Each test builds its own QtGame, fills it with PrepareGame and queues
// the player's steps on a UiDriver. The driver has to be started before the game call that opens
// the screens, since that call comes back only when the player is done with them. The steps copy
// what they see into locals of the test, which are compared after the call.
void DefineItem(World& world, int number, int kind, int level, int rarity, std::array<int, 4> qualities,
                const char* name, const char* picture) {
    Record& r = world.items[number];
    r[item::kPresent] = 1;
    r[item::kKind] = kind;
    r[item::kLevel] = level;
    r[item::kRarity] = rarity;
    // The four quality fields lie one after another from kHitQuality, in the order of the array.
    // The sword's {2, 3, 0, 0} puts 3 into the second field, which the panels show through
    // qualityText(1) as "Damage: Master".
    for (int i = 0; i < 4; ++i) r[item::kHitQuality + i] = qualities[static_cast<std::size_t>(i)];
    world.itemTexts.set(number, item::kNameText, name);
    world.itemTexts.set(number, item::kPictureText, picture);
}

// The backpack index is fixed at 1, so this serves only the hero that PrepareGame sets up.
void Carry(World& world, int slot, int item) {
    world.backpacks[1][backpack::kFirstSlotRecord + slot][backpack::kOccupied] = 1;
    world.backpacks[1][backpack::kFirstSlotRecord + slot][backpack::kItem] = item;
}

// With VARNHOLT_GRAB_DIR set, the screen is saved as a picture to look at.
void Grab(QWidget* screen, const char* name) {
    const QString folder = qEnvironmentVariable("VARNHOLT_GRAB_DIR");
    // save() does not create the folder and its result is not looked at, so a missing folder gives
    // no picture but fails no test.
    if (!folder.isEmpty()) screen->grab().save(QDir(folder).filePath(QString::fromLatin1(name)));
}

// Lord 1 is the current lord, with a living level 1 hero inside a dungeon; a test that plays
// elsewhere has to reset dungeonActive. A lower rarity number is the rarer one: the dagger's 3
// reads "Common", the sword's 1 reads "Epic".
void PrepareGame(QtGame& g) {
    World& world = g.game.world;
    world.heroLord = 1;
    world.currentLord = 1;
    world.dungeonActive = 1;
    world.hero(1)[hero::kAlive] = 1;
    world.hero(1)[hero::kLevel] = 1;
    DefineItem(world, 1, 1, 1, 3, {1, 1, 0, 0}, "Rusty dagger", "m1_dagger");
    DefineItem(world, 2, 2, 1, 3, {0, 0, 1, 0}, "Wooden shield", "m1_shield");
    DefineItem(world, 3, 3, 1, 3, {0, 0, 0, 1}, "Healing draught", "m1_potion");
    DefineItem(world, 4, 1, 2, 1, {2, 3, 0, 0}, "Knight's sword", "m1_sword");
}

}  // namespace

class ItemScreensTest : public QObject {
    Q_OBJECT

private slots:
    void foundWeaponReplacesTheOldOne();
    void goldTreasureShowsItsAmount();
    void guildBuysWithHonor();
};

// With a dagger and a shield already carried, "Keep" leads on to the replace dialog. In the guild
// test, where nothing is carried, the same button stores the item at once.
void ItemScreensTest::foundWeaponReplacesTheOldOne() {
    QtGame g;
    PrepareGame(g);
    Carry(g.game.world, 1, 1);
    Carry(g.game.world, 2, 2);
    g.game.world.items[1][item::kPrice] = 80;

    // Compared only after the screens are gone, because a failing QCOMPARE returns from the
    // function it stands in: inside a step it would leave just the lambda, with the dialog still
    // open.
    QString caption, rarity, quality, sell, foundSummary, foundQuality, selectedSummary;
    bool stayedOpen = false, replaceAtFirst = true, replaceAfterClick = false, shieldGreyed = false;
    UiDriver driver;
    driver.Then(
        "the found item", [] { return UiDriver::ModalIs("ItemTreasureScreen"); },
        [&] {
            // The cast is unchecked; it relies on the step's condition having named this very
            // screen.
            auto* screen = static_cast<ui::ItemTreasureScreen*>(UiDriver::Modal());
            caption = screen->captionText();
            rarity = screen->detail()->rarityText();
            quality = screen->detail()->qualityText(1);
            sell = screen->findChild<QPushButton*>(QStringLiteral("SellButton"))->text();
            Grab(screen, "item_treasure.png");
            QTest::keyClick(screen, Qt::Key_Escape);  // a found item needs a choice
            stayedOpen = screen->isVisible();
            UiDriver::Click(screen, "KeepButton");
        });
    driver.Then(
        "the replace dialog", [] { return UiDriver::ModalIs("ItemReplaceScreen"); },
        [&] {
            auto* screen = static_cast<ui::ItemReplaceScreen*>(UiDriver::Modal());
            // The sword and the dagger are both kind 1 and the shield is kind 2, so slot 2 shows
            // its picture "m1_shield" with "_g.jpg" added.
            shieldGreyed = screen->slotButton(2)->pictureName() == "m1_shield_g.jpg";
            replaceAtFirst = screen->replaceButton()->isEnabled();
            foundSummary = screen->foundDetail()->summaryText();
            foundQuality = screen->foundDetail()->qualityText(1);
            selectedSummary = screen->selectedDetail()->summaryText();
            Grab(screen, "item_replace.png");
            // The greyed slot is clicked before the dagger's, so the dialog has to end on slot 1
            // whatever the first click did. The slots prove it at the end: the sword is in 1 and
            // the shield still in 2.
            UiDriver::Click(screen, "Slot2");
            UiDriver::Click(screen, "Slot1");
            replaceAfterClick = screen->replaceButton()->isEnabled();
            UiDriver::Click(screen, "ReplaceButton");
        });
    driver.Start();
    ItemFound(g.game, 1, 4);

    // Checked first, because a step that never ran leaves its locals at their starting values and
    // the comparisons below would mislead.
    QVERIFY(driver.Finished());
    QCOMPARE(caption, QStringLiteral("Treasure found!"));
    QCOMPARE(rarity, QStringLiteral("Epic"));
    QCOMPARE(quality, QStringLiteral("Damage: Master"));
    QCOMPARE(sell, QStringLiteral("Sell item (400)"));
    QVERIFY(stayedOpen);
    // The replace dialog sums the found item up in one line, and the selected slot's likewise.
    QCOMPARE(foundSummary, QStringLiteral("Epic - Level 2 - Primary weapon"));
    QCOMPARE(foundQuality, QStringLiteral("Damage: Master"));
    QCOMPARE(selectedSummary, QStringLiteral("Common - Level 1 - Primary weapon"));
    QVERIFY(shieldGreyed);
    QVERIFY(replaceAtFirst);  // slot 1 holds the dagger and is selected when the dialog opens
    QVERIFY(replaceAfterClick);
    QCOMPARE(SlotItem(g.game.world, 1), 4);
    QCOMPARE(SlotItem(g.game.world, 2), 2);
    // The gold is not the 400 that the sell button offered, as the sword was kept.
    QCOMPARE(g.game.world.hero(1)[hero::kDungeonGold], 26);
    QVERIFY(!g.registry.screen(Screen::ItemTreasure)->isVisible());
}

// The expected amount is read from the hero after the call instead of being written here. That
// works only while the hero starts without dungeon gold, and PrepareGame gives none.
void ItemScreensTest::goldTreasureShowsItsAmount() {
    QtGame g;
    PrepareGame(g);
    QString amount;
    UiDriver driver;
    driver.Then(
        "the gold", [] { return UiDriver::ModalIs("GoldTreasureScreen"); },
        [&] {
            auto* screen = static_cast<ui::GoldTreasureScreen*>(UiDriver::Modal());
            amount = screen->amountText();
            Grab(screen, "gold_treasure.png");
            UiDriver::Click(screen, "ContinueButton");
        });
    driver.Start();
    GoldFound(g.game, 1, 9);
    QVERIFY(driver.Finished());
    QCOMPARE(amount, QStringLiteral("%1gp").arg(g.game.world.hero(1)[hero::kDungeonGold]));
}

void ItemScreensTest::guildBuysWithHonor() {
    QtGame g;
    PrepareGame(g);
    World& world = g.game.world;
    world.dungeonActive = 0;
    world.lords[1][lord::kHonor] = 30;
    // OpenGuild is given no site number, so the lord's army and the guild are put on the same
    // position.
    world.armies[1][army::kX] = 5;
    world.armies[1][army::kY] = 5;
    world.sites[1][site::kActive] = 1;
    world.sites[1][site::kKind] = 1;
    world.sites[1][site::kX] = 5;
    world.sites[1][site::kY] = 5;
    // The items for sale lie in consecutive fields while the buttons count from 1, so the field at
    // offset 1, the sword, belongs to "Buy2".
    world.sites[1][site::kFirstItemForSale] = 1;
    world.sites[1][site::kFirstItemForSale + 1] = 4;
    world.sites[1][site::kFirstItemForSale + 2] = 3;

    QString buyCaption;
    UiDriver driver;
    driver.Then(
        "the guild", [] { return UiDriver::ModalIs("BuyItemsScreen"); },
        [&] {
            auto* screen = static_cast<ui::BuyItemsScreen*>(UiDriver::Modal());
            buyCaption = screen->buyButton(2)->text();
            Grab(screen, "buy_items.png");
            UiDriver::Click(screen, "Buy2");
        });
    driver.Then(
        "the thanks", [] { return UiDriver::ModalIs("NoticeMessage"); },
        [] { UiDriver::Click(UiDriver::Modal(), "Button1"); });
    driver.Then(
        "the bought item", [] { return UiDriver::ModalIs("ItemTreasureScreen"); },
        [] { UiDriver::Click(UiDriver::Modal(), "KeepButton"); });
    // After the purchase the guild comes up again, and it has to be left with "Back" before
    // OpenGuild returns.
    driver.Then(
        "the guild again", [] { return UiDriver::ModalIs("BuyItemsScreen"); },
        [] { UiDriver::Click(UiDriver::Modal(), "BackButton"); });
    driver.Start();
    OpenGuild(g.game);
    QVERIFY(driver.Finished());
    QCOMPARE(buyCaption, QStringLiteral("Buy (20 honor)"));
    // 30 honor less the 20 on the button leaves 10.
    QCOMPARE(world.lords[1][lord::kHonor], 10);
    QCOMPARE(SlotItem(world, 1), 4);
}

QTEST_MAIN(ItemScreensTest)
#include "items_screens_test.moc"
