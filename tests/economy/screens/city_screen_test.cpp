// A city visit as the player makes it: trade at the market, attack the garrison, and later collect
// the taxes of the city once it is ours.

#include <QLabel>
#include <QTest>

#include "economy/screens/city_screen.h"
#include "events/sites.h"
#include "kit/flat_button.h"
#include "kit/message_screen.h"
#include "support/ui_driver.h"
#include "world/lookups.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::QtGame;
using varnholt::testing::UiDriver;

class CityScreenTest : public QObject {
    Q_OBJECT

private slots:
    void tradeAttackAndCollectTaxes();
};

namespace {

// Reads from whichever modal is on top. A missing label gives an empty text, so the comparison
// fails instead of dereferencing null.
QString LabelText(const char* name) {
    auto* label = UiDriver::Modal()->findChild<QLabel*>(QString::fromLatin1(name));
    return label ? label->text() : QString();
}

// False stands for a missing button as well as a disabled one.
bool Enabled(const char* name) {
    auto* button = UiDriver::Modal()->findChild<QPushButton*>(QString::fromLatin1(name));
    return button && button->isEnabled();
}

// Lord 1 stands in the neutral city 1 at (4, 4), having come from (4, 3).
void CityFixture(World& w) {
    w.currentLord = 1;
    w.lords[1][lord::kInPlay] = 1;
    w.lords[1][lord::kController] = lord::kHuman;
    w.lords[1][lord::kGold] = 1000;
    w.armies[1][army::kX] = 4;
    w.armies[1][army::kY] = 4;
    // The previous field differs from the present one only in y, so the final check on y can tell
    // staying from being sent back.
    w.armies[1][army::kPreviousX] = 4;
    w.armies[1][army::kPreviousY] = 3;
    w.armies[1][army::kSoldiers] = 20;
    w.armies[1][army::kMovesLeft] = 2;
    Record& city = w.sites[1];
    city[site::kActive] = 1;
    city[site::kKind] = kCityKind;
    city[site::kX] = 4;
    city[site::kY] = 4;
    city[site::kStoredTaxes] = 250;
    city[site::kFirstGarrison] = 12;
    // Offset 2 is the archers' slot: these 4 turn up as the enemy's archers once the battle
    // starts.
    city[site::kFirstGarrison + 2] = 4;
    // Prices and stocks run in parallel by resource; index 0 is wood, at 100 gold with 10 in
    // stock.
    const int32_t prices[] = {100, 150, 100, 400};
    const int32_t stocks[] = {10, 5, 10, 3};
    for (int r = 0; r < 4; ++r) {
        city[site::kFirstPrice + r] = prices[r];
        city[site::kFirstStock + r] = stocks[r];
    }
}

}  // namespace

// Makes two visits on one world, so gold, stock and taxes carry over from the first to the second.
// Each visit queues its steps, starts the driver and then calls HumanCityVisit, during which the
// steps run.
void CityScreenTest::tradeAttackAndCollectTaxes() {
    QtGame g;
    World& w = g.game.world;
    CityFixture(w);

    UiDriver driver;
    driver.Then(
        "the neutral city", [] { return UiDriver::ModalIs("CityScreen"); },
        [&] {
            QCOMPARE(LabelText("CityTitle"), QStringLiteral("City (Neutral)"));
            QCOMPARE(LabelText("GarrisonSoldiers"), QStringLiteral("12"));
            // The 250 stored taxes are already there, so it is the missing ownership that keeps
            // the button disabled.
            QVERIFY(!Enabled("CollectTaxes"));
            QVERIFY(Enabled("Attack"));
            UiDriver::Click(UiDriver::Modal(), "Trade");
        });
    driver.Then(
        "the market", [] { return UiDriver::ModalIs("TradingScreen"); },
        [&] {
            QCOMPARE(LabelText("TradePrice1"), QStringLiteral("100 $"));
            // One purchase moves three numbers: gold from 1000 to 900, the city's wood from 10 to
            // 9 and the lord's wood from 0 to 1.
            UiDriver::Click(UiDriver::Modal(), "Buy1");
            QCOMPARE(LabelText("Held1"), QStringLiteral("1"));
            auto* buy = UiDriver::Modal()->findChild<QPushButton*>(QStringLiteral("Buy1"));
            QCOMPARE(buy->text(), QStringLiteral("Buy wood (9 left)"));
            UiDriver::Click(UiDriver::Modal(), "Back");
        });
    // Waits for the same screen as the first step; the queue order is what tells the two apart.
    driver.Then(
        "back in the city", [] { return UiDriver::ModalIs("CityScreen"); },
        [&] { UiDriver::Click(UiDriver::Modal(), "Attack"); });
    // Kept outside the step because the title must be read while the message is open but is
    // compared after the visit has ended.
    QString battleTitle;
    driver.Then(
        "the battle message", [] { return UiDriver::ModalIs("PictureMessage"); },
        [&] {
            // The cast is unchecked and relies on the step's condition having let only the message
            // screen through.
            battleTitle = static_cast<ui::MessageScreen*>(UiDriver::Modal())->titleText();
            UiDriver::Click(UiDriver::Modal(), "Button1");
        });
    driver.Start();
    HumanCityVisit(g.game, 1);
    QVERIFY(driver.Finished());
    QCOMPARE(w.lords[1][lord::kWood], 1);
    QCOMPARE(w.lords[1][lord::kGold], 900);
    QCOMPARE(w.sites[1][site::kFirstStock], 9);
    // The visit only sets the battle up: the garrison of 12 and 4 has become army 0, and the enemy
    // side remembers site 1 as the place being fought over.
    QVERIFY(BattleRunning(g.game));
    QCOMPARE(battleTitle, QStringLiteral("A battle!"));
    QCOMPARE(w.armies[0][army::kSoldiers], 12);
    QCOMPARE(w.armies[0][army::kArchers], 4);
    QCOMPARE(w.enemySide.eventSite, 1);

    // The battle was won and the city surrendered; a few turns later the lord comes back.
    ChangeTurn(g.game, TurnEvent::BattleEnds);
    // Ownership is written directly, with no fighting played out. Owner 1 is the current lord,
    // which makes the city friendly and disables Attack.
    w.sites[1][site::kOwner] = 1;
    UiDriver again;
    again.Then(
        "our city", [] { return UiDriver::ModalIs("CityScreen"); },
        [&] {
            QCOMPARE(LabelText("CityTitle"), QStringLiteral("City (Friendly)"));
            QVERIFY(!Enabled("Attack"));
            auto* taxes = UiDriver::Modal()->findChild<QPushButton*>(QStringLiteral("CollectTaxes"));
            QCOMPARE(taxes->text(), QStringLiteral("Collect taxes (250 gold)"));
            UiDriver::Click(UiDriver::Modal(), "CollectTaxes");
            // The same button is read again without reopening the screen, so collecting must
            // refresh its text in place.
            QCOMPARE(taxes->text(), QStringLiteral("Collect taxes (0 gold)"));
            UiDriver::Click(UiDriver::Modal(), "Leave");
        });
    again.Start();
    HumanCityVisit(g.game, 1);
    QVERIFY(again.Finished());
    // The 900 left after the wood plus the 250 collected; the battle in between changed no gold.
    QCOMPARE(w.lords[1][lord::kGold], 1150);
    // Leaving his own city keeps the lord on its field; y would be 3 had he been put back where he
    // came from.
    QCOMPARE(w.armies[1][army::kY], 4);
}

QTEST_MAIN(CityScreenTest)
#include "city_screen_test.moc"
