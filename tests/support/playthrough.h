#pragma once
// Plays the game through its real screens (offscreen) as a player would, from a script that reads
// top to bottom. The program runs on the test's main thread as it does for a player: start-up,
// intro, main menu, one modal screen inside the other. The script runs on a thread of its own and
// waits for what it expects to see; every look at the screens and every click is carried out on the
// program's thread between its events, so the script never blocks the program and a modal screen
// never blocks the script. Clicks land on whatever widget is at the point, as a mouse click does:
// a control covered by another one is not clicked.
//
// Dialogs the script does not wait for are answered as they appear (by default their first button;
// Answer() sets another). A wait that does not come true in time, a control that is not there and a
// dialog nobody answers end the script with a PlaythroughError; Run() then returns its message and
// the screenshots of the steps so far are written out (see docs/playthrough.md).
//
//   Playthrough p("Example", 7);
//   const std::string failure = p.Run([](Playthrough& p) {
//       p.PassIntro();
//       p.Click("MainMenuScreen", "StartTutorial");
//       p.Click("ScenarioChoiceScreen", "Scenario1");
//   });

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "context/game.h"
#include "support/pointer_aim.h"

class QObject;
class QWidget;

namespace varnholt::testing {

struct QtGame;

class PlaythroughError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Playthrough {
public:
    static constexpr int kWaitMs = 30000;

    // A first start of the program: an empty user folder and the random generator seeded with `seed`.
    Playthrough(std::string name, uint32_t seed);
    ~Playthrough();
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;

    // Starts the program, runs the script against it and ends the program when the script returns (a
    // script may also quit it through the screens). Returns "" or what went wrong; on failure the
    // screenshots are written to ShotsFolder().
    std::string Run(const std::function<void(Playthrough&)>& script);
    std::string ShotsFolder() const;

    // --- Reading the game: f runs on the program's thread with the game; the result comes back.
    template <typename F>
    auto Read(F f) -> decltype(f(std::declval<Game&>())) {
        using R = decltype(f(std::declval<Game&>()));
        std::optional<R> result;
        OnProgram([&] { result.emplace(f(*game_)); });
        return std::move(*result);
    }

    // --- Screens and controls.
    // The object name of the active modal screen or dialog, "" when none.
    std::string ActiveScreen();
    // Waits until `screen` is the active modal screen, answering other dialogs meanwhile.
    void WaitForScreen(const std::string& screen, int timeoutMs = kWaitMs);
    // Waits until `ready` (run on the program's thread) holds, answering dialogs meanwhile.
    void WaitUntil(const std::string& what, const std::function<bool()>& ready, int timeoutMs = kWaitMs);
    // True when the active screen shows the named control.
    bool Shows(const std::string& control);
    // Clicks the centre of the named control of the active screen, once it shows it enabled and
    // uncovered. The click is made and the script goes on; the next wait sees its effect.
    void Click(const std::string& control, int timeoutMs = kWaitMs);
    // The same, after waiting for `screen` to be the active one.
    void Click(const std::string& screen, const std::string& control, int timeoutMs = kWaitMs);
    // Clicks the active screen at a point of its own coordinates.
    void ClickAt(QPoint at);

    // --- Dialogs that come up unasked: by default the first button ("Button1") of a message dialog is
    // clicked; Answer() names the button of a dialog, also one of the other screens ("LevelUpScreen"), or
    // several separated by "|", of which the first one shown is clicked ("SellButton|BackButton").
    void Answer(const std::string& dialog, const std::string& button);
    // Answers the active dialog now, if there is one to answer. True when it did.
    bool AnswerDialog();

    // --- Common routes.
    // From the program's start to the main menu: the start-up intro is clicked away.
    void PassIntro();
    // Walks the current lord's army to field (x, y) by its move markers, one step at a time along a
    // shortest way over passable land; when its moves run out it waits for its next turn.
    // A site on the way (a city, a dungeon) or a spawn (a dungeon entrance, a trader, a resource) is
    // passed only when there is no other way.
    void MoveArmyTo(int x, int y, int timeoutMs = 180000);
    // The same, ending also as soon as `done` (run on the program's thread) holds: a walk that may end
    // on another field, as when a screen the army meets on its way moves the script on.
    void MoveArmyTo(int x, int y, const std::function<bool()>& done, int timeoutMs = 180000);

    // --- The tutorial's pointer on the active screen: waits until it shows (it blinks).
    PointerAim Pointer(int timeoutMs = 5000);

    // --- Records a screenshot of the active screen with what lies under it, named for the step.
    void Shot(const std::string& what);
    // Lines of what happened (clicks, dialogs answered, shots taken), for a failure report; a failed
    // Run() prints the last of them.
    std::vector<std::string> Log() const;

    // The game; use it only inside Read().
    Game& game() { return *game_; }

private:
    struct Frame {
        std::string what;
        QByteArray jpeg;
    };

    void OnProgram(const std::function<void()>& f);
    void Press(QWidget* w, QPoint at);
    void Note(const std::string& line);
    void Fail(const std::string& why);
    bool AnswerPendingDialog(const std::string& awaited);
    void WriteShots();
    void Shutdown(int code);

    std::string name_;
    uint32_t seed_;
    std::unique_ptr<QtGame> qt_;
    Game* game_ = nullptr;
    QObject* context_ = nullptr;
    std::atomic<bool> programEnded_{false};
    std::map<std::string, std::string> answers_;
    mutable std::mutex mutex_;
    std::vector<std::string> log_;
    std::vector<Frame> frames_;
    int shotCount_ = 0;
};

}  // namespace varnholt::testing
