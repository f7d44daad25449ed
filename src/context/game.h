#pragma once
// The game context: the world state, the program-wide flags and switches, the random generator and
// the port. Every rule operation takes it by reference; nothing else holds game data.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "context/battle_state.h"
#include "context/dungeon_view.h"
#include "context/hooks.h"
#include "context/intro_view.h"
#include "context/item_screen_state.h"
#include "context/map_view.h"
#include "context/new_game_state.h"
#include "context/port.h"
#include "context/savegame_screen_state.h"
#include "context/status_report_view.h"
#include "context/theme_display_view.h"
#include "context/trade_offer.h"
#include "context/turn.h"
#include "context/tutorial_view.h"
#include "files/folders.h"
#include "files/general_data_file.h"
#include "files/key_commands.h"
#include "files/player_settings.h"
#include "world/random.h"
#include "world/world.h"

namespace varnholt {

// Which tutorial widgets of one screen are showing.
struct TutorialWidgets {
    bool panel = false;       // the do panel
    bool showButton = false;  // "Show tutorial"
    bool pointer = false;     // the blinking hand
};

struct TutorialState {
    bool running = false;
    int32_t step = 0;
    TutorialWidgets mainMenu;
    TutorialView view;  // the step panels and pointer on the screens the tutorial guides
};

struct AudioState {
    int32_t musicState = 0;  // 0 none, 1 ambient track 1, 2 ambient track 2
    int32_t lastVoice = 0;
    int32_t lastBlow = 0;
    bool shuttingDown = false;
    bool muted = false;  // the mute key: both volumes are 0 until it is pressed again
};

// What the message dialogs show between ticks.
struct MessageState {
    int32_t waitDots = 1;  // WaitMessage: "." .. "......"
    bool waitMinimumPassed = false;
    bool choiceHandVisible = false;  // ChoiceMessage's tutorial hand
    std::string eventEmblem;         // drawn over the shared event picture while an event runs (EventEmblem)
};

// The campaign screen's hover panel.
struct HoverHelp {
    bool visible = false;
    int left = 0;
    int top = 0;
    std::string text;
    int lastHint = 0;  // the numbered hint shown last; it is not shown again until this is cleared
};

class Game {
    // Declared first: the public reference `world` binds to it.
    std::unique_ptr<World> worldStorage_;
    std::unique_ptr<RandomSource> random_;
    // Draws that change nothing but what is seen or heard (the intro's flicker, the ambient music's
    // pauses, the voices and blows): kept apart so that the rules' draws, and with them a game
    // started with a given seed, do not depend on how long a menu stayed open or on the sound switch.
    std::unique_ptr<RandomSource> cosmetic_;

public:
    Game(Port& port, std::unique_ptr<RandomSource> random, Folders folders);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Port& port;
    World& world;
    GameHooks hooks;  // the calls into higher layers, set once at start (InstallGameHooks)
    Folders folders;
    GeneralData general;
    PlayerSettings settings;  // the settings file beside the general data file
    KeyBindings keys;         // the key file's bindings (the defaults when there is none)
    // False after the general data file could not be read: the game then never overwrites it.
    bool generalDataWritable = true;
    TutorialState tutorial;
    AudioState audio;
    MessageState messages;
    MapView map;
    HoverHelp hover;                  // what the campaign map shows
    bool battlePanelShowing = false;  // the battle panel covers the campaign screen's commands
    TurnState turn;                   // where the turn stands (turn.h)
    BattleState battle;               // the running battle's clocks and what its panel shows
    NewGameState newGame;             // the scenario, lord and difficulty screens
    std::string website;              // the game's page (game_page.h): the README unless the command line names one
    SaveScreenState saveScreen;       // the save/load screen's rows
    TradeOffer trade;                 // what the trading screen buys from and sells to
    DungeonView dungeon;              // what the dungeon screen shows, and the running fight
    StatusReportView statusReport;    // the lord status report
    ItemScreenState itemScreens;      // the item, replace, gold and guild screens
    ThemeIntroView themeIntro;        // ThemeIntroScreen
    ThemeDisplayView theme;           // the campaign screen's theme column
    IntroView intro;                  // IntroScreen

    int32_t Random(int32_t n) { return random_->Random(n); }
    RandomSource& random() { return *random_; }
    int32_t CosmeticRandom(int32_t n) { return cosmetic_->Random(n); }
    void SetCosmeticRandom(std::unique_ptr<RandomSource> random) { cosmetic_ = std::move(random); }
};

}  // namespace varnholt
