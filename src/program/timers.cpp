/*
 * Routes each timer tick to the rule that handles it, then lets the turn settle. The cases leave
 * the switch with break and not with return, so SettleTurn runs after every tick whatever the
 * timer; a new case has to do the same, or a turn its tick ended would not be settled here.
 */
#include "program/timers.h"

#include "battle/battle_live.h"
#include "campaign/turn_cycle.h"
#include "context/sound.h"
#include "display/hover_help.h"
#include "dungeon/combat.h"
#include "dungeon/dungeon_entry.h"
#include "dungeon/dungeon_help.h"
#include "dungeon/wait_screen.h"
#include "program/intro.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_script.h"

namespace varnholt {

void HandleTick(Game& game, TimerId timer) {
    switch (timer) {
    case TimerId::MainMenuTutorial: OnMainMenuTutorialTick(game); break;
    case TimerId::Ambient: OnAmbientTick(game); break;
    case TimerId::ChoiceTutorial: OnChoiceTutorialTick(game); break;
    // Both wait timers share one handler, which is given the id to tell them apart.
    case TimerId::WaitDots:
    case TimerId::WaitMinimum: OnWaitScreenTick(game, timer); break;
    case TimerId::ComputerTurnDone: OnComputerTurnTimer(game); break;
    case TimerId::EndOfMoves: OnEndOfMovesTimer(game); break;
    case TimerId::InGameHelp: OnHoverHintTimer(game); break;
    case TimerId::EnemyClock: OnEnemyClockTick(game); break;
    case TimerId::CommandDelay: OnCommandDelayTick(game); break;
    case TimerId::PlayerLogoFlash: OnPlayerLogoTimer(game); break;
    case TimerId::EnemyLogoFlash: OnEnemyLogoTimer(game); break;
    case TimerId::DungeonShow: OnDungeonShowTick(game); break;
    case TimerId::FightCooldown: OnFightCooldownTick(game); break;
    case TimerId::OpponentBlow: OnOpponentBlowTick(game); break;
    case TimerId::HeroFlash: OnHeroFlashTick(game); break;
    case TimerId::OpponentFlash: OnOpponentFlashTick(game); break;
    case TimerId::DungeonHover: OnDungeonHoverTimer(game); break;
    case TimerId::IntroScroll: OnIntroScrollTick(game); break;
    case TimerId::IntroFlicker: OnIntroFlickerTick(game); break;
    case TimerId::TutorialPointer: OnTutorialPointerTick(game); break;
    // Count has no handler; naming it keeps the switch complete without a default, so a compiler
    // warning for unhandled enum values can still point out a newly added timer.
    case TimerId::Count: break;
    }
    // A tick may have ended the turn (the battle it decided, the timers of the turn itself).
    SettleTurn(game);
}

}  // namespace varnholt
