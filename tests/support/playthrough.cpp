#include "support/playthrough.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <future>
#include <thread>

#include "kit/message_screen.h"
#include "program/screens/background_window.h"
#include "support/pointer_aim.h"
#include "support/ui_driver.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt::testing {
namespace {

using namespace std::chrono_literals;

constexpr auto kPoll = 20ms;
constexpr auto kProgramAnswer = 60s;
constexpr std::size_t kFramesKept = 600;
constexpr std::size_t kLogLinesShown = 40;  // of the script's log, printed with a failure

constexpr std::array<const char*, 4> kMarkers{"MoveFieldN", "MoveFieldE", "MoveFieldS", "MoveFieldW"};
constexpr std::array<int, 4> kStepX{0, 1, 0, -1};
constexpr std::array<int, 4> kStepY{-1, 0, 1, 0};

QWidget* Active() { return QApplication::activeModalWidget(); }

std::string Name(const QObject* o) { return o ? o->objectName().toStdString() : std::string(); }

// The visible control of that name on the screen, or the screen itself.
QWidget* Find(QWidget* screen, const std::string& name) {
    if (!screen) return nullptr;
    const QString wanted = QString::fromStdString(name);
    if (screen->objectName() == wanted) return screen;
    for (QWidget* w : screen->findChildren<QWidget*>(wanted))
        if (w->isVisible()) return w;
    return nullptr;
}

QRect InScreen(QWidget* screen, QWidget* w) { return QRect(w->mapTo(screen, QPoint(0, 0)), w->size()); }

QString FileSafe(const std::string& text) {
    QString s = QString::fromStdString(text);
    for (QChar& c : s)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-')) c = QLatin1Char('_');
    return s.left(80);
}

// What the player sees: every open window, the active modal screen on top.
QImage Composite() {
    QWidget* top = Active();
    std::vector<QWidget*> windows;
    QRect bounds;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w == top) continue;
        windows.push_back(w);
        bounds |= w->geometry();
    }
    // The background window first, as it lies under every screen.
    std::stable_partition(windows.begin(), windows.end(),
                          [](QWidget* w) { return qobject_cast<ui::BackgroundWindow*>(w) != nullptr; });
    if (top) {
        windows.push_back(top);
        bounds |= top->geometry();
    }
    if (bounds.isEmpty()) return {};
    QImage image(bounds.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    for (QWidget* w : windows) painter.drawPixmap(w->geometry().topLeft() - bounds.topLeft(), w->grab());
    return image;
}

}  // namespace

Playthrough::Playthrough(std::string name, uint32_t seed)
    : name_(std::move(name)),
      seed_(seed),
      qt_(std::make_unique<QtGame>(seed)),
      game_(&qt_->game),
      context_(new QObject) {}

Playthrough::~Playthrough() { delete context_; }

std::string Playthrough::ShotsFolder() const {
    const char* folder = std::getenv("VARNHOLT_SHOTS");
    const QString base = folder && *folder ? QString::fromLocal8Bit(folder)
                                           : QDir::current().filePath(QStringLiteral("playthrough-shots"));
    return QDir(base).filePath(QString::fromStdString(name_)).toStdString();
}

void Playthrough::OnProgram(const std::function<void()>& f) {
    if (programEnded_) throw PlaythroughError("the program has ended");
    auto done = std::make_shared<std::promise<void>>();
    auto abandoned = std::make_shared<std::atomic<bool>>(false);
    std::future<void> answer = done->get_future();
    QMetaObject::invokeMethod(
        context_,
        [f, done, abandoned] {
            if (*abandoned) return;
            try {
                f();
                done->set_value();
            } catch (...) {
                done->set_exception(std::current_exception());
            }
        },
        Qt::QueuedConnection);
    if (answer.wait_for(kProgramAnswer) != std::future_status::ready) {
        *abandoned = true;
        throw PlaythroughError("the program did not answer for a minute");
    }
    answer.get();
}

void Playthrough::Note(const std::string& line) {
    std::lock_guard lock(mutex_);
    log_.push_back(line);
}

std::vector<std::string> Playthrough::Log() const {
    std::lock_guard lock(mutex_);
    return log_;
}

void Playthrough::Fail(const std::string& why) { throw PlaythroughError(why + " (screen: " + ActiveScreen() + ")"); }

void Playthrough::Shot(const std::string& what) {
    Note("shot: " + what);
    OnProgram([&] {
        const QImage image = Composite();
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG", 85);
        std::lock_guard lock(mutex_);
        frames_.push_back({std::to_string(++shotCount_) + "-" + what, jpeg});
        if (frames_.size() > kFramesKept) frames_.erase(frames_.begin());
    });
}

void Playthrough::WriteShots() {
    const QString folder = QString::fromStdString(ShotsFolder());
    QDir().mkpath(folder);
    std::lock_guard lock(mutex_);
    for (const Frame& frame : frames_) {
        const std::size_t dash = frame.what.find('-');
        const QString file = QStringLiteral("%1-%2.jpg")
                                 .arg(std::stoi(frame.what.substr(0, dash)), 4, 10, QLatin1Char('0'))
                                 .arg(FileSafe(frame.what.substr(dash + 1)));
        QFile out(QDir(folder).filePath(file));
        if (out.open(QIODevice::WriteOnly)) out.write(frame.jpeg);
    }
    std::ofstream log(QDir(folder).filePath(QStringLiteral("log.txt")).toStdString());
    for (const std::string& line : log_) log << line << '\n';
}

void Playthrough::Shutdown(int code) {
    // Closes whatever is open, again and again, until the program's outermost loop has ended: a rule
    // that goes on after its screen closed may open the next one.
    auto* closer = new QTimer(context_);
    QObject::connect(closer, &QTimer::timeout, [code] {
        while (QWidget* w = Active()) {
            w->hide();
            if (auto* s = qobject_cast<ui::ScreenBase*>(w)) emit s->Closed();
        }
        QCoreApplication::exit(code);
    });
    closer->start(20);
}

std::string Playthrough::Run(const std::function<void(Playthrough&)>& script) {
    std::string failure;
    std::atomic<bool> finished{false};
    Note("seed " + std::to_string(seed_));
    std::thread runner([&] {
        try {
            script(*this);
        } catch (const PlaythroughError& e) {
            failure = e.what();
        } catch (const std::exception& e) {
            failure = std::string("unexpected error: ") + e.what();
        }
        if (!failure.empty()) {
            try {
                Shot("failure");
            } catch (const PlaythroughError&) {
                // The program has ended: there is nothing left to see.
            }
        }
        const int code = failure.empty() ? 0 : 1;
        Note(failure.empty() ? "the script has ended" : "failed: " + failure);
        QMetaObject::invokeMethod(
            context_, [this, code] { Shutdown(code); }, Qt::QueuedConnection);
        finished = true;
    });
    qt_->registry.background().show();
    QCoreApplication::exec();
    programEnded_ = true;
    // The script may be waiting for an answer of the program: keep answering until it has ended.
    while (!finished) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(1ms);
    }
    runner.join();
    for (QTimer* t : context_->findChildren<QTimer*>()) t->stop();
    const char* keep = std::getenv("VARNHOLT_SHOTS");
    if (!failure.empty() || (keep && *keep)) WriteShots();
    if (!failure.empty()) {
        // The last steps of the script, so a failure on a machine whose files are gone can be read.
        const std::vector<std::string> log = Log();
        const std::size_t from = log.size() > kLogLinesShown ? log.size() - kLogLinesShown : 0;
        for (std::size_t i = from; i < log.size(); ++i) std::fprintf(stderr, "  | %s\n", log[i].c_str());
        failure += "; screenshots in " + ShotsFolder();
    }
    return failure;
}

// On the program's thread: a left click on w, made after the events already posted. A click that opens
// a modal screen stays inside it until it closes, so it must not run inside the caller's own call; the
// script's later looks are posted after it and so see its effect. Every click is a deliberate one of
// its own: its time stamp lies a double-click interval after the one before, so the screens never take
// it for the rest of a fast burst of clicks (which they drop).
void Playthrough::Press(QWidget* w, QPoint at) {
    QPointer<QWidget> target(w);
    QMetaObject::invokeMethod(
        context_,
        [target, at] {
            if (target && target->isVisible())
                QTest::mouseClick(target, Qt::LeftButton, {}, at.isNull() ? target->rect().center() : at,
                                  QApplication::doubleClickInterval() + 1);
        },
        Qt::QueuedConnection);
}

std::string Playthrough::ActiveScreen() {
    return Read([](Game&) { return Name(Active()); });
}

void Playthrough::Answer(const std::string& dialog, const std::string& button) {
    OnProgram([&] { answers_[dialog] = button; });
}

// On the program's thread: answers the active dialog unless it is the awaited screen. True when a
// button was clicked.
bool Playthrough::AnswerPendingDialog(const std::string& awaited) {
    QWidget* dialog = Active();
    if (!dialog || Name(dialog) == awaited) return false;
    std::string button;
    if (auto it = answers_.find(Name(dialog)); it != answers_.end()) button = it->second;
    else if (qobject_cast<ui::MessageScreen*>(dialog)) button = "Button1";
    else return false;
    QWidget* control = nullptr;
    for (std::size_t from = 0; from <= button.size() && !control;) {
        const std::size_t bar = std::min(button.find('|', from), button.size());
        QWidget* candidate = Find(dialog, button.substr(from, bar - from));
        if (candidate && candidate->isVisible() && candidate->isEnabled()) control = candidate;
        from = bar + 1;
    }
    if (!control) return false;
    std::string text;
    if (auto* message = qobject_cast<ui::MessageScreen*>(dialog)) text = message->bodyText().toStdString();
    Note("answered " + Name(dialog) + " \"" + text + "\" with " + control->objectName().toStdString());
    Press(control, QPoint());
    return true;
}

bool Playthrough::AnswerDialog() {
    std::string dialog;
    const bool answered = Read([&](Game&) {
        dialog = Name(Active());
        return AnswerPendingDialog(std::string());
    });
    if (answered) Shot("answered " + dialog);
    return answered;
}

void Playthrough::WaitUntil(const std::string& what, const std::function<bool()>& ready, int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        bool done = false, answered = false;
        std::string dialog;
        OnProgram([&] {
            done = ready();
            if (!done) {
                dialog = Name(Active());
                answered = AnswerPendingDialog(std::string());
            }
        });
        if (done) return;
        if (answered) Shot("answered " + dialog);
        if (std::chrono::steady_clock::now() > until) Fail("timed out waiting for " + what);
        std::this_thread::sleep_for(kPoll);
    }
}

void Playthrough::WaitForScreen(const std::string& screen, int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        bool done = false, answered = false;
        std::string dialog;
        OnProgram([&] {
            QWidget* active = Active();
            done = active && Name(active) == screen && active->isVisible();
            if (!done) {
                dialog = Name(active);
                answered = AnswerPendingDialog(screen);
            }
        });
        if (done) return;
        if (answered) Shot("answered " + dialog);
        if (std::chrono::steady_clock::now() > until) Fail("timed out waiting for the screen " + screen);
        std::this_thread::sleep_for(kPoll);
    }
}

bool Playthrough::Shows(const std::string& control) {
    return Read([&](Game&) { return Find(Active(), control) != nullptr; });
}

void Playthrough::Click(const std::string& screen, const std::string& control, int timeoutMs) {
    WaitForScreen(screen, timeoutMs);
    Click(control, timeoutMs);
}

void Playthrough::Click(const std::string& control, int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string covering;
    // On the program's thread: the control the click is for, when the active screen shows it enabled
    // and uncovered.
    auto clickable = [&]() -> QWidget* {
        QWidget* screen = Active();
        QWidget* w = Find(screen, control);
        if (!w || !w->isEnabled()) return nullptr;
        if (w == screen) return w;
        QWidget* top = screen->childAt(InScreen(screen, w).center());
        if (top == w || w->isAncestorOf(top)) return w;
        covering = Name(top);
        return nullptr;
    };
    for (;;) {
        const int left = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
        try {
            WaitUntil(
                control + " shown, enabled and uncovered", [&] { return clickable() != nullptr; }, std::max(0, left));
        } catch (const PlaythroughError& e) {
            if (covering.empty()) throw;
            throw PlaythroughError(std::string(e.what()) + "; " + covering + " lies over it");
        }
        Shot("click " + control);
        // A dialog may have come up since the look: the click is made only on the control still there.
        bool clicked = false;
        OnProgram([&] {
            QWidget* w = clickable();
            if (!w) return;
            Note("clicked " + control + " on " + Name(Active()));
            Press(w, QPoint());
            clicked = true;
        });
        if (clicked) return;
    }
}

void Playthrough::ClickAt(QPoint at) {
    Shot("click at " + std::to_string(at.x()) + "," + std::to_string(at.y()));
    OnProgram([&] {
        QWidget* screen = Active();
        if (!screen) return;
        QWidget* top = screen->childAt(at);
        if (!top) top = screen;
        Note("clicked " + Name(screen) + " at " + std::to_string(at.x()) + "," + std::to_string(at.y()) + " (" +
             Name(top) + ")");
        Press(top, top->mapFrom(screen, at));
    });
}

void Playthrough::PassIntro() {
    WaitForScreen("IntroScreen");
    const QPoint middle = Read([](Game&) { return Active()->rect().center(); });
    ClickAt(middle);
    WaitForScreen("MainMenuScreen");
}

void Playthrough::MoveArmyTo(int x, int y, int timeoutMs) { MoveArmyTo(x, y, nullptr, timeoutMs); }

void Playthrough::MoveArmyTo(int x, int y, const std::function<bool()>& done, int timeoutMs) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    struct Position {
        int lord = 0, x = 0, y = 0;
        bool operator==(const Position&) const = default;
    };
    auto human = [](const World& w) {
        for (int l = 1; l <= kLordCount; ++l)
            if (w.lords[l][lord::kInPlay] > 0 && w.lords[l][lord::kController] == lord::kHuman) return l;
        return 0;
    };
    for (;;) {
        // Arrived: the field may have opened a screen of its own (a dungeon, a city).
        const bool arrived = Read([&](Game& g) {
            const int l = human(g.world);
            if (done && done()) return true;
            return l != 0 && g.world.armies[l][army::kX] == x && g.world.armies[l][army::kY] == y;
        });
        if (arrived) return;
        // The human lord's turn with a move marker to click.
        WaitUntil(
            "the army's turn to move",
            [&] {
                const Game& g = *game_;
                const int l = human(g.world);
                const bool markers = std::any_of(g.map.markers.begin(), g.map.markers.end(),
                                                 [](const PlacedPicture& m) { return m.visible; });
                return l != 0 && g.world.currentLord == l && markers && Name(Active()) == "CampaignScreen" &&
                       g.world.armies[l][army::kMovesLeft] > 0;
            },
            std::max(1000, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                until - std::chrono::steady_clock::now())
                                                .count())));
        // The first step of a shortest way over passable land within the castle's range.
        const auto [from, marker] = Read([&](Game& g) -> std::pair<Position, std::string> {
            const World& w = g.world;
            const int l = w.currentLord;
            const Position at{l, w.armies[l][army::kX], w.armies[l][army::kY]};
            if (at.x == x && at.y == y) return {at, ""};
            // A site on the way (a city, a dungeon) or a spawn (a dungeon entrance, a trader) would
            // open its screen or take the army's turn: the way passes none but the goal when it can.
            auto spawnAt = [&](int fx, int fy) {
                for (int slot = 1; slot <= kSpawnSlots; ++slot) {
                    const Record& spawn = w.spawns[slot];
                    if (spawn[spawn::kActive] > 0 && spawn[spawn::kX] == fx && spawn[spawn::kY] == fy) return true;
                }
                return false;
            };
            auto firstStep = [&](bool passSites) {
                auto open = [&](int fx, int fy) {
                    return World::OnMap(fx, fy) && w.fieldValue(fx, fy, field::kTerrainClass) > 0 &&
                           StepDistance(w.lords[l][lord::kCastleX], w.lords[l][lord::kCastleY], fx, fy) <=
                               w.lords[l][lord::kCastleRange] &&
                           (passSites || (SiteAt(w, fx, fy) == 0 && !spawnAt(fx, fy)));
                };
                // Distances from the goal, so the army steps to a neighbour nearer to it.
                std::array<std::array<int, kFieldGrid>, kFieldGrid> distance{};
                for (auto& column : distance) column.fill(-1);
                std::deque<std::pair<int, int>> queue{{x, y}};
                distance[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = 0;
                while (!queue.empty()) {
                    const auto [cx, cy] = queue.front();
                    queue.pop_front();
                    for (std::size_t d = 0; d < kStepX.size(); ++d) {
                        const int nx = cx + kStepX[d], ny = cy + kStepY[d];
                        if (!open(nx, ny)) continue;
                        int& seen = distance[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)];
                        if (seen >= 0) continue;
                        seen = distance[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)] + 1;
                        queue.emplace_back(nx, ny);
                    }
                }
                std::string best;
                int bestDistance = -1;
                for (std::size_t d = 0; d < kStepX.size(); ++d) {
                    const int nx = at.x + kStepX[d], ny = at.y + kStepY[d];
                    if (!World::OnMap(nx, ny) || !g.map.markers[d].visible) continue;
                    const int dist = distance[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)];
                    if (dist >= 0 && (bestDistance < 0 || dist < bestDistance)) {
                        bestDistance = dist;
                        best = kMarkers[d];
                    }
                }
                return best;
            };
            std::string best = firstStep(false);
            if (best.empty()) best = firstStep(true);
            return {at, best};
        });
        if (from.x == x && from.y == y) return;
        if (marker.empty())
            Fail("no way for the army from " + std::to_string(from.x) + "," + std::to_string(from.y) + " to " +
                 std::to_string(x) + "," + std::to_string(y));
        Click(marker);
        // The step is taken when the army has moved or the turn has passed on.
        WaitUntil("the army's step toward " + std::to_string(x) + "," + std::to_string(y), [&] {
            const World& w = game_->world;
            const Position now{w.currentLord, w.armies[from.lord][army::kX], w.armies[from.lord][army::kY]};
            return now != from || Name(Active()) != "CampaignScreen";
        });
        if (std::chrono::steady_clock::now() > until)
            Fail("the army did not reach " + std::to_string(x) + "," + std::to_string(y));
    }
}

PointerAim Playthrough::Pointer(int timeoutMs) {
    // The pointer blinks: it is followed in the same look that sees it shown.
    PointerAim aim;
    WaitUntil(
        "the tutorial pointer",
        [&] {
            QWidget* screen = Active();
            QWidget* hand = Find(screen, "TutorialHand");
            if (!hand || !hand->isVisible()) return false;
            aim = AimOfPointer(screen, hand);
            return true;
        },
        timeoutMs);
    return aim;
}

}  // namespace varnholt::testing
