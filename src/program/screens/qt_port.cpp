/*
 * Turns the game's requests into work for Qt: dialogs and windows, timers, sound and the browser.
 * A dialog or display is first mapped to the screen that shows it, and that screen is then fetched
 * from the ScreenSource given to Attach. Requests to show something may create the screen, while
 * hiding, closing and refreshing use only one that exists. Events come back the other way, as
 * timer ticks and finished sound channels are passed to the rules. Attach has to run before any
 * timer is started for its ticks to reach the game.
 */
#include "program/screens/qt_port.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

#include "context/game.h"
#include "context/sound.h"
#include "kit/message_screen.h"
#include "kit/screen_base.h"
#include "program/timers.h"

namespace varnholt::ui {
namespace {

// Each kind that maps to a screen here must map to a MessageScreen, because ShowDialog casts the
// result without a check. Error has no screen of its own; ShowDialog deals with it before it asks.
Screen ScreenOfDialog(Dialog kind) {
    switch (kind) {
    case Dialog::BossMessage: return Screen::BossMessage;
    case Dialog::PictureMessage: return Screen::PictureMessage;
    case Dialog::Notice: return Screen::Notice;
    case Dialog::TwoChoice: return Screen::TwoChoice;
    case Dialog::Question: return Screen::Question;
    case Dialog::Choice: return Screen::Choice;
    case Dialog::Help: return Screen::Help;
    case Dialog::GameOver: return Screen::GameOver;
    case Dialog::Error: break;
    }
    return Screen::Notice;
}

// Several displays can share one screen: Map and BattlePanel both lead to Campaign. Refresh passes
// the display along with the request, so the screen can still tell them apart.
Screen ScreenOfDisplay(Display display) {
    switch (display) {
    case Display::MainMenuTutorial: return Screen::MainMenu;
    case Display::ChoiceTutorial: return Screen::Choice;
    case Display::WaitScreen: return Screen::Wait;
    case Display::Map:
    case Display::StatusPanel:
    case Display::HoverHelp:
    case Display::BattlePanel: return Screen::Campaign;
    case Display::CommandEditor: return Screen::CommandEditor;
    case Display::DungeonFloor:
    case Display::DungeonHeroPanel:
    case Display::DungeonFight:
    case Display::DungeonHover: return Screen::Dungeon;
    case Display::LevelUp: return Screen::LevelUp;
    case Display::StatusReport: return Screen::LordStatus;
    case Display::ThemeColumn: return Screen::Campaign;
    case Display::ThemeIntro: return Screen::ThemeIntro;
    case Display::Intro: return Screen::Intro;
    case Display::TutorialSelectMap: return Screen::ScenarioChoice;
    case Display::TutorialShowMap: return Screen::LordChoice;
    case Display::TutorialDifficulty: return Screen::Difficulty;
    case Display::TutorialCampaign: return Screen::Campaign;
    case Display::TutorialBuildings: return Screen::Buildings;
    case Display::TutorialHireTroops: return Screen::HireTroops;
    case Display::TutorialDungeon: return Screen::Dungeon;
    case Display::TutorialItemFound: return Screen::ItemTreasure;
    case Display::TutorialCity: return Screen::City;
    }
    return Screen::MainMenu;
}

}  // namespace

QtPort::QtPort(std::unique_ptr<AudioBackend> audio) : audio_(std::move(audio)) {
    for (std::size_t i = 0; i < timers_.size(); ++i) timers_[i] = std::make_unique<QTimer>();
}

QtPort::~QtPort() = default;

// Meant to be called once: a second call would connect every timer again, and each timeout would
// then be handled twice. The lambdas read game_ when they run, and each keeps its own copy of the
// timer's id.
void QtPort::Attach(Game& game, QWidget* background, ScreenSource& screens) {
    game_ = &game;
    background_ = background;
    screens_ = &screens;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        const auto id = static_cast<TimerId>(i);
        QObject::connect(timers_[i].get(), &QTimer::timeout, [this, id] { HandleTick(*game_, id); });
    }
    audio_->SetFinishedListener([this](Channel channel) { OnChannelFinished(*game_, channel); });
}

int QtPort::ShowDialog(const DialogRequest& request) {
    // Errors use a plain message box that needs no screen from the registry, so they can still be
    // shown when there are no screens; the answer is always 1.
    if (request.kind == Dialog::Error) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnholt"), QString::fromStdString(request.text),
                        QMessageBox::Ok, background_);
        box.exec();
        return 1;
    }
    auto* dialog = static_cast<MessageScreen*>(screen(ScreenOfDialog(request.kind)));
    if (!dialog) return 0;
    // The request has to be in place before the dialog runs, and the result is read only after
    // RunModal returns. A dialog without a screen has already answered 0.
    dialog->Prepare(request);
    dialog->RunModal();
    return dialog->result();
}

void QtPort::ShowModal(Screen s) {
    if (ScreenBase* w = screen(s)) w->RunModal();
}

void QtPort::SetVisible(Screen s, bool visible) {
    if (s == Screen::Background) {
        if (background_) background_->setVisible(visible);
        return;
    }
    // Showing makes the screen if need be; hiding looks only for an existing one, so a window is
    // never built just to be hidden.
    if (ScreenBase* w = visible ? screen(s) : made(s)) w->setVisible(visible);
}

void QtPort::CloseScreen(Screen s) {
    if (s == Screen::Background) {
        if (background_) background_->close();
        return;
    }
    if (ScreenBase* w = made(s)) w->CloseByRule();
}

void QtPort::Refresh(Display display) {
    const Screen s = ScreenOfDisplay(display);
    // A screen still under construction counts as not made, so a refresh asked for by its own
    // constructor is queued too. After DetachScreens the request is dropped.
    if (ScreenBase* w = made(s)) w->RefreshDisplay(static_cast<int>(display));
    else if (screens_) screens_->RefreshWhenMade(s, display);
}

void QtPort::StartTimer(TimerId timer, int intervalMs) {
    QTimer& t = *timers_[static_cast<std::size_t>(timer)];
    // The timer repeats until StopTimer; starting one that is already running restarts it with the
    // new interval.
    t.start(intervalMs);
}

void QtPort::StopTimer(TimerId timer) { timers_[static_cast<std::size_t>(timer)]->stop(); }

bool QtPort::TimerRunning(TimerId timer) const { return timers_[static_cast<std::size_t>(timer)]->isActive(); }

bool QtPort::OpenUrl(const std::string& address) {
    const QString text = QString::fromStdString(address);
    // A leading slash marks a local file, so "/tmp/a b.html" becomes a file URL with its space
    // intact. Other text is parsed strictly, and a malformed or empty address returns false
    // without troubling the desktop.
    const QUrl url = text.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(text) : QUrl(text, QUrl::StrictMode);
    return url.isValid() && QDesktopServices::openUrl(url);
}

}  // namespace varnholt::ui
