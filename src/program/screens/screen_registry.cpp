/*
 * Creates screens on demand and keeps one instance of each for the port. A request goes through
 * screen(), which looks up the class in a table of factories, builds the screen as a child of the
 * background window and then runs the refreshes that were waiting for it. While a screen is being
 * built, making_ stops a nested request from building a second one. The registry attaches itself
 * to the port when constructed and detaches in its destructor, so the port has to outlive it.
 */
#include "program/screens/screen_registry.h"

#include "battle/screens/battle_commands_screen.h"
#include "campaign/screens/campaign_screen.h"
#include "context/game.h"
#include "display/screens/lord_status_screen.h"
#include "dungeon/screens/dungeon_screen.h"
#include "dungeon/screens/wait_message.h"
#include "economy/screens/buildings_screen.h"
#include "economy/screens/city_screen.h"
#include "economy/screens/hire_troops_screen.h"
#include "economy/screens/trading_screen.h"
#include "events/screens/theme_intro_screen.h"
#include "hero/screens/buy_items_screen.h"
#include "hero/screens/gold_treasure_screen.h"
#include "hero/screens/item_replace_screen.h"
#include "hero/screens/item_treasure_screen.h"
#include "hero/screens/level_up_screen.h"
#include "kit/boss_message.h"
#include "kit/choice_message.h"
#include "kit/game_over_screen.h"
#include "kit/help_message.h"
#include "kit/notice_message.h"
#include "kit/picture_message.h"
#include "kit/question_message.h"
#include "kit/two_choice_message.h"
#include "persist/screens/save_load_screen.h"
#include "program/screens/background_window.h"
#include "program/screens/cheats_screen.h"
#include "program/screens/credits_screen.h"
#include "program/screens/difficulty_screen.h"
#include "program/screens/intro_screen.h"
#include "program/screens/key_dispatch.h"
#include "program/screens/main_menu_screen.h"
#include "program/screens/options_screen.h"
#include "program/screens/preview_map_screen.h"
#include "program/screens/qt_port.h"
#include "program/screens/screen_table.h"
#include "program/screens/select_map_screen.h"
#include "program/screens/show_map_screen.h"
#include "tutorial/screens/tutorial_overlay.h"

#include <algorithm>

namespace varnholt::ui {
namespace {

// Gives every screen class a function of the same type, so that the constructors can sit in one
// table as plain function pointers. The parent owns the new screen.
template <typename S>
ScreenBase* Make(ScreenContext context, QWidget* parent) {
    return new S(context, parent);
}

using Factory = ScreenBase* (*)(ScreenContext, QWidget*);

// Every screen but BackgroundWindow, which is made first and separately.
constexpr std::array<std::pair<Screen, Factory>, kScreenCount - 1> kFactories{{
    {Screen::MainMenu, &Make<MainMenuScreen>},
    {Screen::Dungeon, &Make<DungeonScreen>},
    {Screen::BossMessage, &Make<BossMessage>},
    {Screen::PictureMessage, &Make<PictureMessage>},
    {Screen::Credits, &Make<CreditsScreen>},
    {Screen::GameOver, &Make<GameOverScreen>},
    {Screen::Notice, &Make<NoticeMessage>},
    {Screen::TwoChoice, &Make<TwoChoiceMessage>},
    {Screen::LevelUp, &Make<LevelUpScreen>},
    {Screen::Options, &Make<OptionsScreen>},
    {Screen::SaveLoad, &Make<SaveLoadScreen>},
    {Screen::Question, &Make<QuestionMessage>},
    {Screen::Campaign, &Make<CampaignScreen>},
    {Screen::Cheats, &Make<CheatsScreen>},
    {Screen::ScenarioChoice, &Make<ScenarioChoiceScreen>},
    {Screen::Wait, &Make<WaitMessage>},
    {Screen::Trading, &Make<TradingScreen>},
    {Screen::Choice, &Make<ChoiceMessage>},
    {Screen::ItemTreasure, &Make<ItemTreasureScreen>},
    {Screen::Help, &Make<HelpMessage>},
    {Screen::Buildings, &Make<BuildingsScreen>},
    {Screen::CommandEditor, &Make<CommandEditorScreen>},
    {Screen::Intro, &Make<IntroScreen>},
    {Screen::ThemeIntro, &Make<ThemeIntroScreen>},
    {Screen::LordChoice, &Make<LordChoiceScreen>},
    {Screen::HireTroops, &Make<HireTroopsScreen>},
    {Screen::LordStatus, &Make<LordStatusScreen>},
    {Screen::GoldTreasure, &Make<GoldTreasureScreen>},
    {Screen::ItemReplace, &Make<ItemReplaceScreen>},
    {Screen::Difficulty, &Make<DifficultyScreen>},
    {Screen::City, &Make<CityScreen>},
    {Screen::BuyItems, &Make<BuyItemsScreen>},
    {Screen::MapPreview, &Make<MapPreviewScreen>},
}};

// Names a screen after its row of the screen table and binds the keys of its controls.
void SetUpScreen(QWidget& widget, Screen s, Game& game) {
    // The row is found by the screen's number, not by the widget's real class, so the name comes
    // from the table even if the class is called something else.
    const auto& info = InfoOf(s);
    // The length is passed along because a string_view does not promise a terminating zero.
    widget.setObjectName(QString::fromLatin1(info.className.data(), static_cast<qsizetype>(info.className.size())));
    widget.setWindowTitle(QString::fromLatin1(info.caption.data(), static_cast<qsizetype>(info.caption.size())));
    // Many screens share a caption; the role tells them apart to the window system (and its tests).
    widget.setWindowRole(widget.objectName());
    // Comes after the naming, so the object name is already set when the keys are bound.
    InstallScreenKeys(widget, s, game.keys);
}

// The guided screens get the tutorial's panels from the tutorial, which sits above them; every
// screen gets its name and keys from the program, which knows them all.
ScreenContext WithTutorial(ScreenContext context) {
    // The context is a copy, so these two hooks reach only the screens built from guided_; the
    // background window is built from the context without them.
    context.tutorialSlots = &NewTutorialOverlay;
    context.setUpScreen = &SetUpScreen;
    return context;
}

}  // namespace

ScreenRegistry::ScreenRegistry(ScreenContext context, QtPort& port)
    : port_(port), guided_(WithTutorial(context)), background_(std::make_unique<BackgroundWindow>(context)) {
    // Done in the body, when all members are ready: the port keeps a pointer to this registry and
    // may ask it for screens from here on.
    port.Attach(context.game, background_.get(), *this);
}

ScreenBase* ScreenRegistry::screen(Screen s) {
    const auto index = static_cast<std::size_t>(s);
    // Returns the finished screen, or null if this call comes from inside that screen's own
    // construction. Without the second test the constructor would start another copy of itself,
    // without end.
    if (screens_[index] || making_[index]) return screens_[index];
    const auto factory =
        std::find_if(kFactories.begin(), kFactories.end(), [s](const auto& entry) { return entry.first == s; });
    // The background window has no factory, so asking for it ends here with null; background() is
    // the way to reach it.
    if (factory == kFactories.end()) return nullptr;
    // A screen whose making asks for itself gets nothing yet; its refreshes wait until it exists.
    making_[index] = true;
    ScreenBase* built = factory->second(guided_, background_.get());
    // Stored before the refreshes run, so a request for this screen during a redraw finds it
    // instead of building another.
    screens_[index] = built;
    making_[index] = false;
    std::vector<std::pair<Screen, Display>> pending;
    // The waiting entries are taken out of the shared list before any of them is run. A redraw may
    // queue a refresh for another missing screen, and that would change the list in the middle of
    // a loop over it.
    std::erase_if(pendingRefreshes_, [&](const auto& entry) {
        if (entry.first != s) return false;
        pending.push_back(entry);
        return true;
    });
    for (const auto& entry : pending) built->RefreshDisplay(static_cast<int>(entry.second));
    return built;
}

void ScreenRegistry::RefreshWhenMade(Screen s, Display display) {
    // One entry per pair is enough. If Map, Map and StatusPanel are asked for before the campaign
    // screen exists, the list holds two entries, and each is redrawn once when the screen is made.
    const auto known = std::find(pendingRefreshes_.begin(), pendingRefreshes_.end(), std::make_pair(s, display));
    if (known == pendingRefreshes_.end()) pendingRefreshes_.emplace_back(s, display);
}

// The body runs before the members go, so the port has let go by the time background_ deletes its
// child screens. A call to the port during their destruction then finds no screen and makes none.
ScreenRegistry::~ScreenRegistry() { port_.DetachScreens(); }

}  // namespace varnholt::ui
