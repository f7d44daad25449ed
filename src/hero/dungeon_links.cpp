#include "hero/dungeon_links.h"

#include "dungeon/combat.h"
#include "display/dungeon_display.h"
#include "hero/hero_health.h"
#include "core/game.h"

namespace varnholt {

void RefreshHeroPanel(Game& game) { UpdateHeroPanel(game); }
void RefreshFloor(Game& game) { DrawFloor(game); }
void RecomputeHealth(Game& game) { RecomputeHeroHealth(game); }
void SettleFight(Game& game) { ResolveFight(game); }
void CollectTreasure(Game& game) { CollectRoomTreasure(game); }

// As an opponent's blow shows it: the struck portrait until the flash timer's tick.
void FlashHeroHit(Game& game) {
    game.dungeon.heroFlash = true;
    game.dungeon.panel.portrait = "hero1_red.jpg";
    game.port.StartTimer(TimerId::HeroFlash, kHeroFlashMs);
}

// Only the outermost pause resumes: a potion drunk from the found screen's replace dialog nests them.
FightPause::FightPause(Game& game) : game_(game), paused_(!game.dungeon.fightPaused) {
    if (paused_) PauseFight(game_);
}
FightPause::~FightPause() {
    if (paused_) ResumeFight(game_);
}

}  // namespace varnholt
