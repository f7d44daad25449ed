// The tutorial as a first-time player meets it: the program starts with an empty user folder, the
// intro is clicked away, "Start the tutorial" is clicked on the main menu, and every step is followed
// on the real screens to the last panel while the computer lords play their turns: a look panel's
// continue line, a large panel's "Continue", the control a do panel's pointer aims at, the army walked
// to the field it marks, the lesson fight and the conquest battle fought. Every dialog on the way is
// answered. Each pointer must aim at a visible control that neither it nor a panel covers, and each
// step must lead to the next in time. Run with two seeds: the computer lords and the spawns differ.

#include <QApplication>
#include <QTest>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "context/game.h"
#include "support/playthrough.h"
#include "tutorial/tutorial_steps.h"
#include "world/properties.h"

using namespace varnholt;
using varnholt::testing::Playthrough;
using varnholt::testing::PlaythroughError;
using varnholt::testing::PointerAim;

namespace {

constexpr int kStepMs = 60000;     // a step that takes longer has stalled
constexpr int kBattleMs = 240000;  // the fights run on their real clocks
constexpr int kRepeatMs = 1500;    // a do panel that asks for an action again (another soldier)
constexpr int kFieldSide = 50;

// What the tutorial shows now.
struct Shown {
    bool running = false;
    int32_t step = 0;
    TutorialScreen screen = TutorialScreen::None;
    TutorialPanel panel = TutorialPanel::None;
    std::string heading;
    std::string target;
    bool pointer = false;
    bool operator==(const Shown& o) const {
        return running == o.running && step == o.step && screen == o.screen && panel == o.panel && heading == o.heading;
    }
};

Shown Now(const Game& g) {
    const TutorialState& t = g.tutorial;
    return {
        t.running, t.step, t.view.screen, t.view.panel, t.view.heading, t.view.pointerTarget, !t.view.pointer.empty()};
}

std::string ScreenName(TutorialScreen screen) {
    switch (screen) {
    case TutorialScreen::SelectMap: return "ScenarioChoiceScreen";
    case TutorialScreen::ShowMap: return "LordChoiceScreen";
    case TutorialScreen::Difficulty: return "DifficultyScreen";
    case TutorialScreen::Campaign: return "CampaignScreen";
    case TutorialScreen::Buildings: return "BuildingsScreen";
    case TutorialScreen::HireTroops: return "HireTroopsScreen";
    case TutorialScreen::Dungeon: return "DungeonScreen";
    case TutorialScreen::ItemFound: return "ItemTreasureScreen";
    case TutorialScreen::City: return "CityScreen";
    case TutorialScreen::None: break;
    }
    return "";
}

class Follower {
public:
    explicit Follower(Playthrough& p) : p_(p) {}

    void Play() {
        p_.Answer("ThemeIntroScreen", "Continue");
        p_.Answer("LevelUpScreen", "Continue");
        p_.Answer("GoldTreasureScreen", "ContinueButton");
        p_.PassIntro();
        CheckPointer("the main menu");
        p_.Click("MainMenuScreen", "StartTutorial");
        int32_t last = 0;
        for (;;) {
            const Shown now = p_.Read(Now);
            if (!now.running) {
                if (last != kTutorialLastStep)
                    throw PlaythroughError("the tutorial ended at step " + std::to_string(last));
                return;
            }
            last = now.step;
            FollowStep(now);
        }
    }

    std::vector<std::string> faults;

private:
    std::string Name(const Shown& s) const {
        return "step " + std::to_string(s.step) + (s.heading.empty() ? "" : " (" + s.heading + ")");
    }

    // Checks the pointer of the active screen; a fault is noted with a screenshot and the play goes on.
    PointerAim CheckPointer(const std::string& where) {
        PointerAim aim;
        try {
            aim = p_.Pointer();
        } catch (const PlaythroughError&) {
            aim.screen = p_.ActiveScreen();
            aim.problem = "the screen shows no pointer";
        }
        if (!aim.problem.empty()) {
            faults.push_back(where + " on " + aim.screen + ": " + aim.problem);
            p_.Shot("fault " + where);
        }
        return aim;
    }

    void FollowStep(const Shown& s) {
        const std::string screen = ScreenName(s.screen);
        if (!screen.empty()) p_.WaitForScreen(screen);
        p_.Shot(Name(s));
        PointerAim aim;
        if (s.pointer) aim = CheckPointer(Name(s));
        const std::string control = aim.problem.empty() && !aim.control.empty() ? aim.control : s.target;
        switch (s.panel) {
        case TutorialPanel::Look: p_.Click("TutorialContinue"); break;
        case TutorialPanel::ItemKinds:
        case TutorialPanel::ItemScreen:
        case TutorialPanel::BattleOrders: p_.Click("TutorialLargeContinue"); break;
        case TutorialPanel::Do:
            if (OnTheMap(s.target)) return WalkTo(s);
            return ClickUntilDone(s, control, aim);
        case TutorialPanel::None:
            if (s.step == kTutorialFightStep) return Fight(s, {"Thrust", "Slash", "Smash"});
            if (s.step == kTutorialRunStep) return LeaveTheDungeon(s);
            if (s.step == kTutorialBattleStep) {
                // The conquered town's screen comes back after the battle: the player leaves it.
                p_.Answer("CityScreen", "Leave");
                return Fight(s, {"Attack"});
            }
            if (!control.empty()) p_.Click(control);
            break;
        }
        WaitForNext(s, kStepMs);
    }

    static bool OnTheMap(const std::string& target) {
        return target.rfind("Field", 0) == 0 || target.rfind("Mission", 0) == 0 || target.rfind("Castle_", 0) == 0;
    }

    // The army walks to the field the step marks; the step moves on when it gets there, or when a field
    // on the way does what the step asks (another town's screen for the conquest).
    void WalkTo(const Shown& s) {
        const QPoint field = p_.Read([&](Game&) {
            QWidget* screen = QApplication::activeModalWidget();
            QWidget* map = screen ? screen->findChild<QWidget*>(QStringLiteral("MapPanel")) : nullptr;
            QWidget* target = map ? map->findChild<QWidget*>(QString::fromStdString(s.target)) : nullptr;
            if (!target) return QPoint();
            const QPoint centre = target->geometry().center();
            return QPoint(centre.x() / kFieldSide + 1, centre.y() / kFieldSide + 1);
        });
        if (field.isNull()) throw PlaythroughError(Name(s) + ": no " + s.target + " on the map");
        p_.MoveArmyTo(field.x(), field.y(), [&] { return !(Now(p_.game()) == s); });
        WaitForNext(s, kStepMs);
    }

    // A do panel's action, repeated while the step asks for it again (one soldier after the other).
    // On the dungeon's floor the room the arrow aims at is clicked, not the floor's middle.
    void ClickUntilDone(const Shown& s, const std::string& control, const PointerAim& aim) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStepMs);
        while (std::chrono::steady_clock::now() < until) {
            if (s.target == kTutorialDungeonGrid && aim.problem.empty()) p_.ClickAt(aim.explained.center());
            else p_.Click(control);
            try {
                WaitForNext(s, kRepeatMs);
                return;
            } catch (const PlaythroughError&) {
                // Not yet: the step still waits on its screen for the same action.
            }
        }
        WaitForNext(s, 0);
    }

    // The lesson fight and the conquest battle: strike whenever a button is ready until it is won.
    void Fight(const Shown& s, const std::vector<std::string>& strikes) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBattleMs);
        std::size_t next = 0;
        while (p_.Read(Now) == s) {
            if (std::chrono::steady_clock::now() > until) break;
            const std::string strike = strikes[next++ % strikes.size()];
            const bool ready = p_.Read([&](Game&) {
                QWidget* screen = QApplication::activeModalWidget();
                QWidget* button = screen ? screen->findChild<QWidget*>(QString::fromStdString(strike)) : nullptr;
                return button && button->isVisible() && button->isEnabled() &&
                       (screen->childAt(button->mapTo(screen, button->rect().center())) == button ||
                        button->isAncestorOf(screen->childAt(button->mapTo(screen, button->rect().center()))));
            });
            if (!ready) {
                p_.AnswerDialog();
            } else {
                try {
                    p_.Click(strike, 2000);
                } catch (const PlaythroughError&) {
                    // The fight ended or the button went back to its cooldown meanwhile.
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        WaitForNext(s, 0);
    }

    void LeaveTheDungeon(const Shown& s) {
        p_.Click("DungeonScreen", "Leave");
        WaitForNext(s, kStepMs);
    }

    void WaitForNext(const Shown& s, int timeoutMs) {
        p_.WaitUntil(
            "the tutorial to move on from " + Name(s), [&] { return !(Now(p_.game()) == s); }, timeoutMs);
    }

    Playthrough& p_;
};

}  // namespace

class TutorialPlaythrough : public QObject {
    Q_OBJECT

private slots:
    void followedToTheEnd_data();
    void followedToTheEnd();
};

void TutorialPlaythrough::followedToTheEnd_data() {
    QTest::addColumn<uint>("seed");
    QTest::newRow("seed1") << 1u;
    QTest::newRow("seed2") << 2u;
}

void TutorialPlaythrough::followedToTheEnd() {
    QFETCH(uint, seed);
    Playthrough p("TutorialPlaythrough-seed" + std::to_string(seed), seed);
    Follower follower(p);
    const std::string failure = p.Run([&](Playthrough&) {
        follower.Play();
        if (!follower.faults.empty()) throw PlaythroughError("the pointers and panels failed a player");
    });
    for (const std::string& fault : follower.faults) qWarning("%s", fault.c_str());
    QVERIFY2(failure.empty(), failure.c_str());
}

QTEST_MAIN(TutorialPlaythrough)
#include "tutorial_playthrough_test.moc"
