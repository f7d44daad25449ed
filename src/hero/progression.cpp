#include "hero/progression.h"

#include "context/game.h"
#include "context/sound.h"
#include "display/dungeon_display.h"
#include "display/map_display.h"
#include "hero/hero_health.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {

void GainExperience(Game& game, int lord, int amount) {
    if (!World::IsLord(lord)) return;
    game.world.hero(lord)[hero::kExperience] += amount;
    CheckLevel(game);
}

void CheckLevel(Game& game) {
    World& w = game.world;
    if (!World::IsLord(w.heroLord)) return;
    const Record& h = w.hero(w.heroLord);
    if (h[hero::kExperience] >= h[hero::kExperienceNeeded] && h[hero::kLevel] < kTopHeroLevel) RaiseLevel(game);
}

void RaiseLevel(Game& game) {
    World& w = game.world;
    if (!World::IsLord(w.heroLord)) return;
    Record& h = w.hero(w.heroLord);
    h[hero::kLevel] += 1;
    // Points above the threshold are not carried over.
    h[hero::kExperienceNeeded] = (h[hero::kLevel] + 1) * 200;
    h[hero::kExperience] = 0;
    h[hero::kBaseHealth] += 5;
    h[hero::kHealth] = MaxHealth(h);
    RecomputeHeroHealth(game);
    // The level belongs to the hero's own lord, who is not the current lord when a computer lord's
    // attack led to the duel; the status panel shows it at once.
    w.lords.set(w.heroLord, lord::kHeroLevel, h[hero::kLevel]);
    UpdateStatusPanel(game);
    if (w.lords.get(w.heroLord, lord::kController) != lord::kHuman) return;
    PlayFanfareVeryGood(game);
    DrawFloor(game);
    game.port.ShowModal(Screen::LevelUp);
}

}  // namespace varnholt
