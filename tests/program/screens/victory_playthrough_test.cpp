// A won game as a player plays it: the program starts with an empty user folder, the intro is clicked
// away, the tutorial is turned off, and a new game of the first scenario (blue, the easiest level) is
// played on the real screens to the victory. The cheat screen pays for the castle's buildings and a
// strong army; the army marches on the castles one after the other, fighting each battle with its
// orders and each lord in the assault duel; on the way the hero runs a dungeon and passes the dragon.
// After the first conquest the game is saved and loaded again (the gold spent after the save comes
// back) and the game goes on from the loaded state. The victory must show its screen and both unlock
// notices, lead back to the main menu, and the second scenario must then open for play where it opened
// only its preview at the start.

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "context/game.h"
#include "support/campaign_player.h"
#include "support/playthrough.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::CampaignPlayer;
using varnholt::testing::Playthrough;
using varnholt::testing::PlaythroughError;

namespace {

constexpr int kBlue = 1;
constexpr int kRed = 3;
constexpr int kDragonSite = 1;
constexpr int kDragonX = 7;
constexpr int kDragonY = 5;

// The army the script keeps up before each march on a castle.
constexpr int kSoldiers = 30;
constexpr int kKnights = 16;
constexpr int kCatapults = 2;
constexpr int kTroopPrices[] = {0, 400, 1000, 800, 6000};
constexpr int kAttacks = 4;  // marches on one castle before the script gives up

void Expect(bool holds, const std::string& what) {
    if (!holds) throw PlaythroughError("expected " + what);
}

bool LordInPlay(const Game& g, int l) { return g.world.lords[l][lord::kInPlay] > 0; }

std::string Active() {
    const QWidget* w = QApplication::activeModalWidget();
    return w ? w->objectName().toStdString() : std::string();
}

class VictoryScript {
public:
    explicit VictoryScript(Playthrough& p) : p_(p), player_(p) {}

    // What the script has done so far, for the test's output: a step that stalls shows where.
    void Phase(const std::string& what) {
        const CampaignPlayer::Stats& s = player_.stats();
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - start_).count();
        qInfo("%3llds %s (steps %d, battles %d, orders %d, fights %d, blows %d, kill cheats %d, dungeons %d, rooms %d)",
              static_cast<long long>(seconds), what.c_str(), s.steps, s.battles, s.orders, s.fights, s.blows,
              s.killCheats, s.dungeonRuns, s.dungeonRooms);
    }

    void Play() {
        p_.Answer("ThemeIntroScreen", "Continue");
        p_.Answer("LevelUpScreen", "Continue");
        p_.Answer("GoldTreasureScreen", "ContinueButton");
        p_.Answer("ItemTreasureScreen", "SellButton|BackButton");  // a found item, or a trader's
        p_.Answer("ItemReplaceScreen", "BackButton");
        p_.Answer("CityScreen", "Leave");
        p_.Answer("TradingScreen", "Back");
        StartTheGame();
        Phase("the game has started");
        PrepareTheArmy();
        Phase("the army is ready");
        Conquer(kRed);
        Phase("red is conquered");
        SaveAndLoad();
        Phase("saved and loaded");
        RunADungeon();
        Phase("the dungeon is run");
        PassTheDragon();
        Phase("the pass is clear");
        ConquerTheRest();
        Phase("the last castle is conquered");
        CheckTheVictory();
        Phase("the victory is shown and the next scenario open");
    }

    CampaignPlayer& player() { return player_; }

private:
    // The main menu of a first start, the tutorial turned off; the second scenario is still locked.
    void StartTheGame() {
        p_.PassIntro();
        p_.Click("MainMenuScreen", "TutorialExit");
        p_.Click("QuestionMessage", "Button1");  // "Yes"
        p_.Click("MainMenuScreen", "NewGame");
        p_.Click("ScenarioChoiceScreen", "Scenario2");
        p_.Click("MapPreviewScreen", "Back");
        p_.Click("ScenarioChoiceScreen", "Scenario1");
        p_.Click("LordChoiceScreen", "Lord1Choice");
        p_.Click("LordChoiceScreen", "StartGame");
        p_.Click("DifficultyScreen", "Level1");
        player_.WaitForOurTurn();
        Expect(p_.Read([](Game& g) {
            const World& w = g.world;
            return CampaignPlayer::HumanLord(w) == kBlue && w.shownScenario == 1 &&
                   w.lords[kBlue][lord::kDifficulty] == 1;
        }),
               "blue's game of the first scenario at the first difficulty level");
    }

    int32_t Gold() {
        return p_.Read([](Game& g) { return g.world.lords[CampaignPlayer::HumanLord(g.world)][lord::kGold]; });
    }

    bool Built(int building) {
        return p_.Read([building](Game& g) {
            return g.world.lords[CampaignPlayer::HumanLord(g.world)][lord::kFirstBuilding + building - 1] > 0;
        });
    }

    // The keep for the whole map, stables and workshop for knights and catapults (castles with walls).
    void PrepareTheArmy() {
        const int32_t before = Gold();
        player_.UseCheats(20, 1);
        Expect(Gold() == before + 20000, "the cheat screen's gold in the treasury");
        for (const int building :
             {CampaignPlayer::kBarracks, CampaignPlayer::kKeep, CampaignPlayer::kStables, CampaignPlayer::kWorkshop})
            if (!Built(building)) player_.Build(building);
        for (const int building :
             {CampaignPlayer::kBarracks, CampaignPlayer::kKeep, CampaignPlayer::kStables, CampaignPlayer::kWorkshop})
            Expect(Built(building), "building " + std::to_string(building) + " built");
        Reinforce();
    }

    // Hires what the army lacks of its full strength, with the gold the cheat screen gives for it.
    void Reinforce() {
        const auto [soldiers, knights, catapults] = p_.Read([](Game& g) {
            const Record& a = g.world.armies[CampaignPlayer::HumanLord(g.world)];
            return std::tuple<int, int, int>(a[army::kSoldiers], a[army::kKnights], a[army::kCatapults]);
        });
        const int hireSoldiers = std::max(0, kSoldiers - soldiers);
        const int hireKnights = std::max(0, kKnights - knights);
        const int hireCatapults = std::max(0, kCatapults - catapults);
        const int32_t cost = hireSoldiers * kTroopPrices[CampaignPlayer::kSoldier] +
                             hireKnights * kTroopPrices[CampaignPlayer::kKnight] +
                             hireCatapults * kTroopPrices[CampaignPlayer::kCatapult];
        const int32_t missing = cost - Gold();
        if (missing > 0) player_.UseCheats((missing + 999) / 1000, 0);
        if (hireSoldiers > 0) player_.Hire(CampaignPlayer::kSoldier, hireSoldiers);
        if (hireKnights > 0) player_.Hire(CampaignPlayer::kKnight, hireKnights);
        if (hireCatapults > 0) player_.Hire(CampaignPlayer::kCatapult, hireCatapults);
        Expect(p_.Read([](Game& g) {
            const Record& a = g.world.armies[CampaignPlayer::HumanLord(g.world)];
            return a[army::kSoldiers] >= kSoldiers && a[army::kKnights] >= kKnights &&
                   a[army::kCatapults] >= kCatapults;
        }),
               "the hired troops in the army");
    }

    // Marches on the lord's castle until the lord is out of the game (a lost assault duel sends the army
    // home, and it marches again).
    void Conquer(int enemy) {
        for (int attempt = 0; p_.Read([enemy](Game& g) { return LordInPlay(g, enemy) && !g.world.gameOver; });
             ++attempt) {
            Expect(attempt < kAttacks, "lord " + std::to_string(enemy) + " out of the game within " +
                                           std::to_string(kAttacks) + " attacks");
            Reinforce();
            const auto [x, y] = p_.Read([enemy](Game& g) {
                return std::pair<int, int>(g.world.lords[enemy][lord::kCastleX], g.world.lords[enemy][lord::kCastleY]);
            });
            const int battles = player_.stats().battles;
            player_.MarchTo(x, y, [enemy](const Game& g) { return !LordInPlay(g, enemy) || g.world.gameOver; });
            if (p_.Read([enemy](Game& g) { return LordInPlay(g, enemy) && !g.world.gameOver; }))
                Expect(player_.stats().battles > battles, "a battle at the castle of lord " + std::to_string(enemy));
        }
    }

    // Saved after the conquest; gold bought afterwards is gone again once the save is loaded.
    void SaveAndLoad() {
        player_.WaitForOurTurn();
        struct Saved {
            int32_t gold = 0;
            int x = 0, y = 0;
        };
        auto now = [this] {
            return p_.Read([](Game& g) {
                const World& w = g.world;
                const int l = CampaignPlayer::HumanLord(w);
                return Saved{w.lords[l][lord::kGold], w.armies[l][army::kX], w.armies[l][army::kY]};
            });
        };
        const Saved saved = now();
        player_.Save(1);
        player_.UseCheats(3, 0);
        Expect(now().gold == saved.gold + 3000, "the gold bought after the save");
        player_.Load(1);
        const Saved loaded = now();
        Expect(loaded.gold == saved.gold && loaded.x == saved.x && loaded.y == saved.y,
               "the saved treasury and army position after the load");
        Expect(!p_.Read([](Game& g) { return LordInPlay(g, kRed); }), "red still out of the game after the load");
    }

    // The hero walks into a dungeon entrance, explores a few rooms and leaves (or dies, or kills the boss).
    void RunADungeon() {
        const int runs = player_.stats().dungeonRuns;
        for (int attempt = 0; attempt < 6 && player_.stats().dungeonRuns == runs; ++attempt) {
            player_.PlayUntil("a dungeon entrance on the map",
                              [](const Game& g) { return NearestDungeon(g).first > 0; });
            const auto [x, y] = p_.Read([](Game& g) { return NearestDungeon(g); });
            auto gone = [x = x, y = y](const Game& g) { return g.world.dungeonActive == 1 || !DungeonAt(g, x, y); };
            player_.MarchTo(x, y, gone);
            player_.PlayUntil("the end of the dungeon run", [](const Game& g) {
                return g.world.dungeonActive == 0 && !g.world.inDungeon && Active() == "CampaignScreen";
            });
        }
        Expect(player_.stats().dungeonRuns > runs && player_.stats().dungeonRooms > 0,
               "a dungeon run with rooms entered");
    }

    static bool DungeonAt(const Game& g, int x, int y) {
        for (int s = 1; s <= kSpawnSlots; ++s) {
            const Record& spawn = g.world.spawns[s];
            if (spawn[spawn::kActive] > 0 && spawn[spawn::kKind] == 4 && spawn[spawn::kX] == x && spawn[spawn::kY] == y)
                return true;
        }
        return false;
    }

    static std::pair<int, int> NearestDungeon(const Game& g) {
        const World& w = g.world;
        const int l = CampaignPlayer::HumanLord(w);
        std::pair<int, int> best{0, 0};
        int bestDistance = 1000;
        for (int s = 1; s <= kSpawnSlots; ++s) {
            const Record& spawn = w.spawns[s];
            if (spawn[spawn::kActive] < 1 || spawn[spawn::kKind] != 4) continue;
            const int d =
                std::abs(spawn[spawn::kX] - w.armies[l][army::kX]) + std::abs(spawn[spawn::kY] - w.armies[l][army::kY]);
            if (d < bestDistance) {
                bestDistance = d;
                best = {spawn[spawn::kX], spawn[spawn::kY]};
            }
        }
        return best;
    }

    // The only way north: the pass, where the dragon is fought unless a computer lord cleared it first.
    void PassTheDragon() {
        player_.MarchTo(kDragonX, kDragonY,
                        [](const Game& g) { return g.world.sites[kDragonSite][site::kActive] < 1; });
        Expect(!p_.Read([](Game& g) { return g.world.sites[kDragonSite][site::kActive] > 0; }), "the pass cleared");
    }

    // The nearest castle of a computer lord in play, one after the other, until none is left.
    void ConquerTheRest() {
        for (;;) {
            const int next = p_.Read([](Game& g) {
                const World& w = g.world;
                const int l = CampaignPlayer::HumanLord(w);
                int best = 0, bestDistance = 1000;
                for (int e = 1; e <= kLordCount; ++e) {
                    if (e == l || w.lords[e][lord::kInPlay] < 1 || w.gameOver) continue;
                    const int d = std::abs(w.lords[e][lord::kCastleX] - w.armies[l][army::kX]) +
                                  std::abs(w.lords[e][lord::kCastleY] - w.armies[l][army::kY]);
                    if (d < bestDistance) {
                        bestDistance = d;
                        best = e;
                    }
                }
                return best;
            });
            if (next == 0) return;
            Conquer(next);
            Phase("lord " + std::to_string(next) + " is out of the game");
        }
    }

    // The victory screen and both unlock notices, the main menu, and the second scenario open for play.
    void CheckTheVictory() {
        p_.WaitForScreen("MainMenuScreen", 120000);
        const std::vector<std::string> log = p_.Log();
        auto answered = [&](const std::string& text) {
            return std::any_of(log.begin(), log.end(),
                               [&](const std::string& line) { return line.find(text) != std::string::npos; });
        };
        Expect(answered("answered GameOverScreen \"With the other lords defeated you become the new king"),
               "the victory screen");
        Expect(answered("Your men are storming the breach in the walls of the enemy castle") &&
                   answered("You won the duel! The enemy lord drops dead to the ground."),
               "an assault duel won");
        const CampaignPlayer::Stats& played = player_.stats();
        Expect(played.battles > 0 && played.orders > 0 && played.blows > 0,
               "battles fought with orders, fights with blows");
        Expect(answered("Congratulations! A new scenario has become available!"), "the new scenario's notice");
        Expect(answered("Congratulations! A new difficulty level has become available!"),
               "the new difficulty level's notice");
        Expect(p_.Read([](Game& g) { return g.general.unlockedScenarios == 2 && g.general.unlockedDifficulty == 2; }),
               "the second scenario and difficulty level unlocked");
        p_.Click("MainMenuScreen", "NewGame");
        p_.Click("ScenarioChoiceScreen", "Scenario2");
        p_.WaitForScreen("LordChoiceScreen");
        p_.Click("LordChoiceScreen", "Back");
        p_.Click("ScenarioChoiceScreen", "Back");
        p_.WaitForScreen("MainMenuScreen");
    }

    Playthrough& p_;
    CampaignPlayer player_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

class VictoryPlaythrough : public QObject {
    Q_OBJECT

private slots:
    void wonFromTheMainMenu_data();
    void wonFromTheMainMenu();
};

void VictoryPlaythrough::wonFromTheMainMenu_data() {
    QTest::addColumn<uint>("seed");
    // With seed 7 the last castle falls in a battle and the assault duel; with seed 3 the last lord's
    // castle stands empty and falls without one.
    QTest::newRow("seed7") << 7u;
    QTest::newRow("seed3") << 3u;
}

void VictoryPlaythrough::wonFromTheMainMenu() {
    QFETCH(uint, seed);
    Playthrough p("VictoryPlaythrough-seed" + std::to_string(seed), seed);
    VictoryScript script(p);
    const std::string failure = p.Run([&](Playthrough&) { script.Play(); });
    const CampaignPlayer::Stats& s = script.player().stats();
    qInfo("steps %d, battles %d, orders %d, fights %d, blows %d, kill cheats %d, dungeon runs %d, rooms %d", s.steps,
          s.battles, s.orders, s.fights, s.blows, s.killCheats, s.dungeonRuns, s.dungeonRooms);
    QVERIFY2(failure.empty(), failure.c_str());
}

QTEST_MAIN(VictoryPlaythrough)
#include "victory_playthrough_test.moc"
