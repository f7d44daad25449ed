#pragma once
// The port: everything a rule needs from the outside world. The rules never include Qt; when a rule
// must show a message, ask the player, open a screen, play a sound, refresh a display or run a timer,
// it calls this interface. The game implements it with real screens, the tests with a recording fake.

#include <string>
#include <vector>

#include "context/screen_ids.h"

namespace varnholt {

// Which message dialog a request is for.
enum class Dialog {
    BossMessage,     // BossMessage: picture, title, text; "Continue"
    PictureMessage,  // PictureMessage: picture, title, text; one caller-set button
    Notice,          // NoticeMessage: text; "Continue"
    TwoChoice,       // TwoChoiceMessage: title, text, picture, two buttons; 1, 2 or -1
    Question,        // QuestionMessage: text, two buttons; 1 or 2
    Choice,          // ChoiceMessage: picture, title, text, two or three options; 1..3
    Help,            // HelpMessage: picture, title, text, one button
    GameOver,        // GameOverScreen: title, picture, text; "Quit"
    Error,           // the platform's error dialog for file failures
};

struct DialogRequest {
    Dialog kind = Dialog::Notice;
    std::string picture;
    std::string title;
    std::string text;
    std::vector<std::string> buttons;
    int disabledButton = 0;      // a button shown but not clickable (1-based); 0: all clickable
    int alsoDisabledButton = 0;  // a second button shown but not clickable (1-based); 0: none
    std::string emblem{};        // a picture drawn over `picture`: what shows a picture many things share
};

// Displays a rule can ask to be redrawn. Later parts of the game add their own.
enum class Display {
    MainMenuTutorial,  // the tutorial panel, its "Show tutorial" button and pointer on the main menu
    ChoiceTutorial,    // the blinking hand of ChoiceMessage
    WaitScreen,        // the dot row of WaitMessage
    Map,               // the campaign map: fields, castles, armies, icons, move markers
    StatusPanel,       // the campaign screen's resources, troops and moves
    HoverHelp,         // the campaign screen's hover panel
    BattlePanel,       // the campaign screen's battle panel: logos, health, bonuses, buttons, army display
    CommandEditor,     // CommandEditorScreen: the selected formation and its three orders
    DungeonFloor,      // DungeonScreen: grid, doors, hero marker, move fields
    DungeonHeroPanel,  // DungeonScreen: status column and backpack row
    DungeonFight,      // DungeonScreen: the combat panel
    DungeonHover,      // DungeonScreen: the hover panel
    LevelUp,           // LevelUpScreen: the new level
    StatusReport,      // the lord status report (LordStatusScreen)
    ThemeColumn,       // the campaign screen's theme slots and the army panel's theme picture
    ThemeIntro,        // ThemeIntroScreen: the scenario's theme rules
    Intro,             // IntroScreen: the story picture and the flicker shapes
    // The tutorial's step panels and pointer (TutorialView) on each screen that hosts them.
    TutorialSelectMap,
    TutorialShowMap,
    TutorialDifficulty,
    TutorialCampaign,
    TutorialBuildings,
    TutorialHireTroops,
    TutorialDungeon,
    TutorialItemFound,
    TutorialCity,
};

// Named timers. The rules own every tick handler (see timers.h); the port only runs the clock.
enum class TimerId {
    MainMenuTutorial,  // the main menu: blinks the tutorial pointer
    Ambient,           // the background window: the pause between ambient tracks
    ChoiceTutorial,    // ChoiceMessage's tutorial hand
    WaitDots,          // WaitMessage, 100 ms
    WaitMinimum,       // WaitMessage, 3000 ms
    ComputerTurnDone,  // 100 ms after a computer lord's steps: the turn goes on (it waits for a battle)
    EndOfMoves,        // 100 ms after the human lord's last step: the turn goes on
    InGameHelp,        // the campaign screen: hides a hover hint after two seconds
    EnemyClock,        // the battle's enemy clock, 400 ms: the enemy strikes every tenth tick
    CommandDelay,      // the battle's command delay, 400 ms: the hourglasses after a command
    PlayerLogoFlash,   // 250 ms, one shot: the player's coat of arms after an enemy strike
    EnemyLogoFlash,    // 250 ms, one shot: the enemy's coat of arms after a player strike
    DungeonShow,       // DungeonScreen, 1 ms once: closes the wait screen and opens the dungeon
    FightCooldown,     // DungeonScreen, 200 ms: the attack buttons cool down
    OpponentBlow,      // DungeonScreen, 1300 ms: the opponent strikes
    HeroFlash,         // DungeonScreen, 500 ms once: the struck hero's portrait returns
    OpponentFlash,     // DungeonScreen, 300 ms: the struck opponent flashes red
    DungeonHover,      // DungeonScreen, 2000 ms: hides the hover panel
    IntroScroll,       // IntroScreen, 50 ms: moves the story picture up
    IntroFlicker,      // IntroScreen, 50 ms: the scratches of the old film
    TutorialPointer,   // 1000 ms: the tutorial's pointer blinks on the screen of its step
    Count
};

// The media channels of the background window.
enum class Channel {
    MediaPlayer1,  // Intro.mp3
    MediaPlayer2,  // Ambient1.mp3
    MediaPlayer3,  // Ambient2.mp3
    MediaPlayer4,  // button.wav
    MediaPlayer5,  // Battle.mp3
    MediaPlayer6,  // Mysticeffect.mp3
    PlayerMedia1,
    PlayerMedia2,
    PlayerMedia3,
    PlayerMedia4,
    FanfareMedia1,
    FanfareMedia2,
    FanfareMedia3,
    FanfareMedia4,
    FanfareMedia5,
    Count
};

// What a volume applies to: the intro, ambient and battle music, or every other sound.
enum class SoundKind { Music, Effects };

// Whether a media channel plays music (the music volume) or an effect (the effects volume).
constexpr SoundKind KindOf(Channel channel) {
    switch (channel) {
    case Channel::MediaPlayer1:
    case Channel::MediaPlayer2:
    case Channel::MediaPlayer3:
    case Channel::MediaPlayer5: return SoundKind::Music;
    default: return SoundKind::Effects;
    }
}

class Port {
public:
    virtual ~Port() = default;

    // Shows a modal message dialog and returns the button pressed (1-based; see Dialog for the
    // values of each kind). Timers keep firing while it is open.
    virtual int ShowDialog(const DialogRequest& request) = 0;

    // Screens of the registry.
    virtual void ShowModal(Screen screen) = 0;
    virtual void SetVisible(Screen screen, bool visible) = 0;
    virtual void CloseScreen(Screen screen) = 0;
    virtual void Refresh(Display display) = 0;

    // Media channels and fire-and-forget effects.
    virtual void OpenChannel(Channel channel, const std::string& file) = 0;
    virtual void StartChannel(Channel channel) = 0;
    virtual void StopChannel(Channel channel) = 0;
    virtual void RewindChannel(Channel channel) = 0;
    virtual void CloseChannel(Channel channel) = 0;
    virtual void PlayEffect(const std::string& file) = 0;
    // The loudness of every sound of a kind, 0 (silent) to 100 (full), at once for what is playing.
    virtual void SetVolume(SoundKind kind, int percent) = 0;

    // Named timers: each tick calls HandleTick (timers.h) with the timer's id.
    virtual void StartTimer(TimerId timer, int intervalMs) = 0;
    virtual void StopTimer(TimerId timer) = 0;
    virtual bool TimerRunning(TimerId timer) const = 0;

    // Opens a web address, or a local file named by its absolute path, with the desktop's browser.
    // False when no browser could be started.
    virtual bool OpenUrl(const std::string& address) = 0;
};

}  // namespace varnholt
