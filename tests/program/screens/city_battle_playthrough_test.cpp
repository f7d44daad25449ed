// A neutral city attacked with the turn's last move, as a new player meets it: the first scenario at
// the easiest level, the army walked onto the city beside it, "Attack & Conquer", "Continue". The step
// has spent the army's moves, so the battle's end hands the turn on; the battle must run to its end
// under the player's orders and the player's next turn must come, on the real screens.

#include <QApplication>
#include <QTest>
#include <string>
#include <utility>

#include "context/game.h"
#include "support/campaign_player.h"
#include "support/playthrough.h"
#include "world/lookups.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::CampaignPlayer;
using varnholt::testing::Playthrough;
using varnholt::testing::PlaythroughError;

namespace {

std::string Active() {
    const QWidget* w = QApplication::activeModalWidget();
    return w ? w->objectName().toStdString() : std::string();
}

// The neutral city nearest to the human lord's army.
std::pair<int, int> NearestNeutralCity(const World& w) {
    const Record& a = w.armies[CampaignPlayer::HumanLord(w)];
    std::pair<int, int> best{0, 0};
    int bestDistance = 1000;
    for (int s = 1; s <= kSiteCount; ++s) {
        const Record& site = w.sites[s];
        if (site[site::kActive] <= 0 || site[site::kKind] != kCityKind || site[site::kOwner] != 0) continue;
        const int distance = StepDistance(a[army::kX], a[army::kY], site[site::kX], site[site::kY]);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = {site[site::kX], site[site::kY]};
        }
    }
    return best;
}

void PlayTheCityBattle(Playthrough& p) {
    CampaignPlayer player(p);
    p.Answer("ThemeIntroScreen", "Continue");
    p.PassIntro();
    p.Click("MainMenuScreen", "TutorialExit");
    p.Click("QuestionMessage", "Button1");  // "Yes"
    p.Click("MainMenuScreen", "NewGame");
    p.Click("ScenarioChoiceScreen", "Scenario1");
    p.Click("LordChoiceScreen", "StartGame");
    p.Click("DifficultyScreen", "Level1");
    player.WaitForOurTurn();

    const auto [x, y] = p.Read([](Game& g) { return NearestNeutralCity(g.world); });
    if (x == 0) throw PlaythroughError("expected a neutral city on the map");
    p.MoveArmyTo(x, y, [] { return Active() == "CityScreen"; });
    p.Click("CityScreen", "Attack");
    p.Answer("CityScreen", "Leave");  // the conquered city, opened again as the player's own
    p.WaitUntil("the battle panel", [&p] { return p.game().battlePanelShowing; });
    const int human = p.Read([](Game& g) { return CampaignPlayer::HumanLord(g.world); });
    if (p.Read([human](Game& g) { return g.world.armies[human][army::kMovesLeft]; }) > 0)
        throw PlaythroughError("expected the step onto the city to spend the army's moves");

    // The battle is fought with orders to its end, and the turn comes back to the player.
    player.PlayUntil(
        "the battle over and the player's next turn",
        [human](const Game& g) {
            return !g.battlePanelShowing && g.world.currentLord == human && g.world.armies[human][army::kMovesLeft] > 0;
        },
        240000);
    if (player.stats().orders == 0) throw PlaythroughError("expected battle orders given");
}

}  // namespace

class CityBattlePlaythrough : public QObject {
    Q_OBJECT

private slots:
    void foughtToTheNextTurn_data();
    void foughtToTheNextTurn();
};

void CityBattlePlaythrough::foughtToTheNextTurn_data() {
    QTest::addColumn<uint>("seed");
    QTest::newRow("seed1") << 1u;
    QTest::newRow("seed5") << 5u;
}

void CityBattlePlaythrough::foughtToTheNextTurn() {
    QFETCH(uint, seed);
    Playthrough p("CityBattlePlaythrough-seed" + std::to_string(seed), seed);
    const std::string failure = p.Run(PlayTheCityBattle);
    QVERIFY2(failure.empty(), failure.c_str());
}

QTEST_MAIN(CityBattlePlaythrough)
#include "city_battle_playthrough_test.moc"
