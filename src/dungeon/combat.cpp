/*
 * Runs the fight between the hero and one opponent, from the first message to victory, defeat or
 * flight. StartFight derives both sides' values and opens the panel; from then on button presses
 * and timer ticks drive it, and each blow ends in ResolveFight, which picks Victory or Defeat. The
 * state is shared between the world's hero and opponent records and game.dungeon. Messages can be
 * open while the fight changes, so code that goes on after one checks fight.shown again. Duels use
 * the same path but leave the consequences to their caller.
 */
#include "dungeon/combat.h"

#include <algorithm>
#include <array>

#include "context/dialogs.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "display/dungeon_display.h"
#include "display/map_display.h"
#include "dungeon/exploration.h"
#include "hero/hero_health.h"
#include "hero/items.h"
#include "hero/progression.h"
#include "world/properties.h"

namespace varnholt {
namespace {

Record& Hero(Game& game) { return game.world.hero(game.world.heroLord); }
Record& Opponent(Game& game) { return game.world.opponent(); }
int OpponentMonster(const Game& game) { return game.world.opponent()[opponent::kMonster]; }
bool DuelOpponent(const Game& game) {
    return game.world.monsters.get(OpponentMonster(game), monster::kDuelOpponent) == 1;
}
// The duel of an army battle and the castle defence duel: their callers decide what the outcome means.
bool CallerDecides(const Game& game) { return game.battlePanelShowing || game.world.castleDefenceDuel; }

// Uses the picture monster, a field of its own beside kMonster; StartFight sets both to the same
// number. The red variant is the struck look.
std::string OpponentPicture(const Game& game, bool red) {
    std::string name =
        game.world.monsterTexts.get(game.world.opponent()[opponent::kPictureMonster], monster::kPictureText);
    return name.append(red ? "_red.jpg" : ".jpg");
}

// Besides stopping the timers it undoes what they left half finished: a pause, the hero's flash
// and the opponent's red picture. kPictureMonster must be valid when this is called.
void StopFightTimers(Game& game) {
    for (TimerId t : kFightTimers) game.port.StopTimer(t);
    DungeonView& v = game.dungeon;
    v.fightPaused = false;
    // The flash's tick, which would give the hero its own portrait back, will not come now.
    if (v.heroFlash) {
        v.heroFlash = false;
        UpdateHeroPanel(game);
    }
    v.opponentFlash = 0;
    v.fight.opponentPicture = OpponentPicture(game, false);
}

void SetButtons(Game& game, bool enabled) {
    game.dungeon.fight.buttonsEnabled = enabled;
    game.port.Refresh(Display::DungeonFight);
}

// The purse comes back here because StartFight hides it for a duel.
void HideCombatPanel(Game& game) {
    game.dungeon.fight.shown = false;
    game.dungeon.panel.purseShown = true;
    game.port.Refresh(Display::DungeonFight);
    game.port.Refresh(Display::DungeonHeroPanel);
}

// The count starts at 0 and each tick raises it; the buttons come back when it reaches
// kCooldownTicks.
void StartCooldown(Game& game) {
    game.dungeon.cooldown = 0;
    game.port.StartTimer(TimerId::FightCooldown, kCooldownMs);
}

int32_t OpponentDamage(int32_t level) {
    // Levels outside 0..10 come only from duels and odd scenario data: they strike like the nearest.
    if (level <= 3) return 2;
    if (level <= 6) return 3;
    if (level <= 8) return 4;
    return 6;
}

// The duel bonus is applied before the difficulty, so the difficulty scales the raised value.
// Level 6 in a duel at difficulty 5: 66 + 33 = 99, then 99 - 24 = 75. Divisions round down, and a
// difficulty outside 1..12 changes nothing.
int32_t OpponentHealth(int32_t level, bool duel, int32_t difficulty) {
    int32_t h = 11 * level;
    if (duel) h += h / 2;
    if (difficulty >= 1 && difficulty <= 3) h -= h / 6;
    else if (difficulty >= 4 && difficulty <= 8) h -= h / 4;
    else if (difficulty >= 9 && difficulty <= 11) h -= h / 8;
    else if (difficulty == 12) h += h / 8;
    return h;
}

// The timers stop before any message opens, so no blow lands on a hero who is already beaten.
void Defeat(Game& game) {
    World& w = game.world;
    StopFightTimers(game);
    if (w.dungeonActive == 1) HideCombatPanel(game);
    // In a duel the hero is just marked alive again; the messages, the way back to the castle and
    // the loss of the dungeon gold belong to a defeat outside duels.
    if (CallerDecides(game)) {
        Hero(game)[hero::kAlive] = 1;
    } else {
        ShowPictureMessage(game, "hero1.jpg", "Dead!",
                           "Your wounds are too severe, you drop to the floor.  The world around you fades away and "
                           "luckily you do not notice what happens to whats left of your body.");
        ShowPictureMessage(game, "m1_castle.jpg", "Resurrection!",
                           "You see a light shining through the darkness. You are ressurected by a priest in the "
                           "temple of your castle! Although you still have all your equipment you lost the gold "
                           "found.");
        Hero(game)[hero::kAlive] = 1;
        const int l = w.currentLord;
        // The army is put on the lord's castle field before RedrawMap, so the map is drawn with
        // the new place.
        w.armies.set(l, army::kX, w.lords.get(l, lord::kCastleX));
        w.armies.set(l, army::kY, w.lords.get(l, lord::kCastleY));
        // The lord's gold never took the dungeon gold, so it keeps what it had before the run.
        Hero(game)[hero::kDungeonGold] = 0;
        RedrawMap(game, true, false);
        w.dungeonActive = 0;
        PlayAmbient2(game);
    }
    CloseDungeonScreen(game);
}

void Victory(Game& game) {
    World& w = game.world;
    NotifyTutorial(game, TutorialEvent::OpponentSlain);
    StopFightTimers(game);
    const int m = Opponent(game)[opponent::kPictureMonster];
    // Worked out before GainExperience, so the reward depends on the level the hero fought with.
    const int32_t gained = ExperienceForKill(Hero(game)[hero::kLevel], w.monsters.get(m, monster::kLevel));
    ShowPictureMessage(game, OpponentPicture(game, false), "Enemy slain!",
                       "Your attacker has been slain. You won the fight!");
    GainExperience(game, w.heroLord, gained);
    // Must come before the boss check below, because EndRun finishes the run and collecting needs
    // dungeonActive to be 1.
    if (!CallerDecides(game)) CollectRoomTreasure(game);
    bool runEnded = false;
    const Record& h = Hero(game);
    // An event value of 1 marks the boss room. It is set to 0 so that the clearing is not rewarded
    // again for this room.
    if (w.dungeonActive == 1 && w.roomValue(h[hero::kColumn], h[hero::kRow], room::kEvent) == 1) {
        w.setRoomValue(h[hero::kColumn], h[hero::kRow], room::kEvent, 0);
        // The dungeon gold is assigned, not added: with 340 in the dungeon purse the lord then
        // owns exactly 340. The purse must therefore already contain what the lord is meant to
        // keep.
        w.lords.set(w.heroLord, lord::kGold, Hero(game)[hero::kDungeonGold]);
        Hero(game)[hero::kDungeonGold] = 0;
        RedrawMap(game, true, false);
        PlayFanfareVeryGood(game);
        ShowPictureMessage(game, "enterthedungeon.jpg", "Dungeon cleared!",
                           "You have killed the boss monster! All monsters you might have missed will flee the "
                           "dungeon now. You may return to your troops...with your treasures...");
        GrantClearingHonor(game);
        EndRun(game);
        // Remembered separately because dungeonActive may no longer be 1 after EndRun, and the
        // test below would then take this for a fight outside a run.
        runEnded = true;
    }
    HideCombatPanel(game);
    if (w.dungeonActive != 1 && !runEnded) {
        // A fight outside a run (a duel, a theme fight): back to where it was called from.
        PlayAmbient2(game);
        CloseDungeonScreen(game);
    }
}

}  // namespace

// Prepares a fight against monster m and shows the panel. The opponent's blow timer is not started
// here; it begins with the hero's first attack or prayer, so the player may take time for the
// first move.
void StartFight(Game& game, int m) {
    World& w = game.world;
    DungeonView& v = game.dungeon;
    Record& h = Hero(game);
    Record& o = Opponent(game);
    h[hero::kHeroicReady] = 0;
    // Has to precede StopFightTimers, which already builds the opponent's picture from this
    // number.
    o[opponent::kMonster] = o[opponent::kPictureMonster] = m;
    StopFightTimers(game);
    v.cooldown = 0;
    v.fight.attackOverlays = v.fight.heroicOverlays = false;
    v.fight.buttonsEnabled = true;
    v.panel.purseShown = true;
    ShowPictureMessage(game, OpponentPicture(game, false), w.monsterTexts.get(m, monster::kNameText),
                       "You are attacked! Fight for your life!");
    const bool duel = DuelOpponent(game);
    if (duel) v.panel.purseShown = false;

    const int32_t level = h[hero::kLevel];
    const int32_t lm = w.monsters.get(m, monster::kLevel);
    // Hit values come from the level difference around a middle of 10. Hero level 5 against
    // monster level 8: the hero gets 7; the opponent gets 13, less 13 / 5 = 2, plus 2 for being
    // two levels above 6, so 13, and 16 in a duel.
    h[hero::kHitValue] = level - lm + 10;
    int32_t hit = lm - level + 10;
    hit -= hit / 5;
    if (lm >= 6) hit += lm - 6;
    if (duel) hit += 3;
    o[opponent::kHitValue] = hit;
    o[opponent::kDamage] = OpponentDamage(lm);
    h[hero::kDamage] = 2;
    const int32_t health = OpponentHealth(lm, duel, w.lords.get(w.heroLord, lord::kDifficulty));
    o[opponent::kHealth] = o[opponent::kMaxHealth] = health;
    // The kind shifts the balance: 1 has a third more health, 2 a quarter more damage, 3 a third
    // less health. The quarter is rounded down, so damage 4 becomes 5 while 2 and 3 stay as they
    // are.
    switch (w.monsters.get(m, monster::kKind)) {
    case 1:
        o[opponent::kHealth] += health / 3;
        o[opponent::kMaxHealth] += health / 3;
        break;
    case 2: o[opponent::kDamage] += o[opponent::kDamage] / 4; break;
    case 3:
        o[opponent::kHealth] -= health / 3;
        o[opponent::kMaxHealth] -= health / 3;
        break;
    default: break;
    }
    // Items count relative to the hero's level: a low item helps a high hero little or not at all.
    const auto& pack = w.backpacks[static_cast<std::size_t>(w.heroLord)];
    // Slots count from 1 and sit behind kFirstSlotRecord in the backpack; empty slots are skipped.
    for (int s = 1; s <= backpack::kSlots; ++s) {
        const Record& slot = pack[backpack::kFirstSlotRecord + s];
        if (slot[backpack::kOccupied] != 1) continue;
        const int i = slot[backpack::kItem];
        const int32_t itemLevel = w.items.get(i, item::kLevel);
        // An item of level 3 with quality 2 adds 1 for a hero of level 4. For level 6 the sum is
        // -1, which is cut to 0 so that an old item never weakens the hero. Damage below works
        // alike.
        if (const int32_t q = w.items.get(i, item::kHitQuality); q > 0)
            h[hero::kHitValue] += std::max(0, itemLevel - level + q);
        if (const int32_t q = w.items.get(i, item::kDamageQuality); q > 0)
            h[hero::kDamage] += std::max(0, itemLevel - level + q);
    }

    v.fight.opponentPicture = OpponentPicture(game, false);
    v.fight.opponentName = w.monsterTexts.get(m, monster::kNameText);
    v.fight.opponentLevel = lm;
    v.fight.message.assign(1, ' ');  // (not `= " "`: GCC 12 warns falsely about that in Release builds)
    v.fight.shown = true;
    UpdateHeroPanel(game);
    UpdateFightPictures(game);
    NotifyTutorial(game, TutorialEvent::FightStarted);
}

bool FightWon(const Game& game) { return game.world.opponent()[opponent::kHealth] < 1; }

// Entry for the three attack buttons. The checks for panel and buttons also turn away presses
// during the cooldown, when buttonsEnabled is false.
void HeroAction(Game& game, Attack kind) {
    PlayClick(game);
    if (TutorialRefuses(game, TutorialAction::FightAction)) return;
    if (!game.dungeon.fight.shown || !game.dungeon.fight.buttonsEnabled) return;
    if (kind == Attack::Strike && Hero(game)[hero::kHeroicReady] != 1) return;
    // A running blow timer is left alone, so the opponent keeps its own rhythm however the hero
    // acts.
    if (!game.port.TimerRunning(TimerId::OpponentBlow)) game.port.StartTimer(TimerId::OpponentBlow, kOpponentBlowMs);
    // Locked before the blow, because HeroAttack can open messages through ResolveFight; the
    // cooldown unlocks the buttons later.
    SetButtons(game, false);
    if (kind == Attack::Strike) Hero(game)[hero::kHeroicReady] = 0;
    HeroAttack(game, kind);
    // The attack may have ended the fight, and then there is nothing left to cool down.
    if (game.dungeon.fight.shown) StartCooldown(game);
}

void HeroAttack(Game& game, Attack kind) {
    Record& h = Hero(game);
    Record& o = Opponent(game);
    FightView& f = game.dungeon.fight;
    // The attacking side gets 2 extra, as the opponent does in MonsterAttack. The hero misses only
    // if the defence is strictly higher, so a tie hits.
    int32_t a = game.Random(12) + 2 + h[hero::kHitValue] + 2;
    const int32_t d = game.Random(12) + 2 + o[opponent::kHitValue];
    if (kind == Attack::Thrust) a += 3;
    if (kind == Attack::Smash) a -= 1;
    // Far above ordinary defence rolls, so a Strike lands whatever the dice say.
    if (kind == Attack::Strike) a = 1000;
    if (d > a) {
        PlayHeroMiss(game);
        f.message = "Miss...";
    } else {
        PlayOpponentVoice(game, game.world.monsters.get(o[opponent::kMonster], monster::kVoice));
        f.message = "Hit!!";
        int32_t damage = h[hero::kDamage];
        // Accuracy is traded for damage. With damage 5 a Thrust does 5 - 1 = 4, a Smash 10 and a
        // Strike 15.
        if (kind == Attack::Thrust) damage -= damage / 3;
        if (kind == Attack::Smash) damage *= 2;
        if (kind == Attack::Strike) {
            damage = 3 * h[hero::kDamage];
            f.message = "Strike!!";
        }
        o[opponent::kHealth] -= damage;
        f.opponentPicture = OpponentPicture(game, true);
        game.dungeon.opponentFlash = 3;
        game.port.StartTimer(TimerId::OpponentFlash, kOpponentFlashMs);
    }
    int32_t r = game.Random(110);
    // The same limit of 25 is tested against a smaller range, which raises the chance when health
    // is below 9.
    if (h[hero::kHealth] < 9) r = game.Random(85);  // a hero in need gets lucky more often
    // A Strike cannot earn the next heroic charge itself, and a charge already held is not
    // renewed. The message replaces "Hit!!" or "Miss...".
    if (r < 25 && kind != Attack::Strike && h[hero::kHeroicReady] == 0) {
        h[hero::kHeroicReady] = 1;
        f.message = "Heroic...";
    }
    // Drawn before ResolveFight, so the final health is on the panel when the closing messages
    // appear.
    UpdateFightPictures(game);
    ResolveFight(game);
}

void MonsterAttack(Game& game) {
    if (TutorialHoldsBlows(game)) return;
    Record& h = Hero(game);
    const Record& o = Opponent(game);
    const int32_t heroRoll = game.Random(12) + 2 + h[hero::kHitValue];
    const int32_t opponentRoll = game.Random(12) + 2 + o[opponent::kHitValue] + 2;
    // A tie goes to the attacker here too, this time to the opponent.
    if (heroRoll <= opponentRoll) {
        PlayHeroBlow(game);
        h[hero::kHealth] -= o[opponent::kDamage];
        // The flag tells StopFightTimers that the portrait is still the struck one and must be
        // restored if the fight ends before the tick.
        game.dungeon.heroFlash = true;
        game.dungeon.panel.portrait = "hero1_red.jpg";
        game.port.StartTimer(TimerId::HeroFlash, kHeroFlashMs);
    }
    UpdateFightPictures(game);
    ResolveFight(game);
}

// Spends the heroic charge on health instead of a Strike. No blow is exchanged, but the cooldown
// still follows.
void Heal(Game& game) {
    PlayClick(game);
    if (TutorialRefuses(game, TutorialAction::FightAction)) return;
    Record& h = Hero(game);
    if (!game.dungeon.fight.shown || !game.dungeon.fight.buttonsEnabled || h[hero::kHeroicReady] != 1) return;
    // Both timers stop so that no blow lands and no button unlocks while the prayer message is
    // open; they start again afterwards.
    game.port.StopTimer(TimerId::OpponentBlow);
    game.port.StopTimer(TimerId::FightCooldown);
    SetButtons(game, false);
    PlayMysticEffect(game);
    h[hero::kHeroicReady] = 0;
    // A hero of level 4 gains 14 plus the random part. The addition comes before
    // RecomputeHeroHealth, so that call works on the raised value.
    h[hero::kHealth] += 10 + game.Random(5) + h[hero::kLevel];
    RecomputeHeroHealth(game);
    UpdateHeroPanel(game);
    UpdateFightPictures(game);
    ShowPictureMessage(game, "m1_action_divine.jpg", "Prayer!",
                       "In deep despair you pray to the gods and indeed you feel how the divine intervention begins "
                       "to heal your wounds.");
    if (!game.dungeon.fight.shown) return;
    game.port.StartTimer(TimerId::OpponentBlow, kOpponentBlowMs);
    StartCooldown(game);
}

// Needs a heroic charge but does not take it; the next StartFight clears it. In a duel the attempt
// is refused, yet it still costs a cooldown.
void Retreat(Game& game) {
    PlayClick(game);
    if (TutorialRefuses(game, TutorialAction::FightAction)) return;
    Record& h = Hero(game);
    if (!game.dungeon.fight.shown || !game.dungeon.fight.buttonsEnabled || h[hero::kHeroicReady] != 1) return;
    SetButtons(game, false);
    if (DuelOpponent(game)) {
        game.port.StopTimer(TimerId::OpponentBlow);
        ShowPictureMessage(game, "m1_action_retreat.jpg", "Duel!", "You cannot flee in a duel!");
        if (!game.dungeon.fight.shown) return;
        game.port.StartTimer(TimerId::OpponentBlow, kOpponentBlowMs);
        StartCooldown(game);
        return;
    }
    World& w = game.world;
    // Must happen while the record still holds the room being left; the two lines below overwrite
    // it with the previous room. The room counts as unexplored again because its opponent was not
    // beaten.
    w.setRoomValue(h[hero::kColumn], h[hero::kRow], room::kExplored, 0);
    h[hero::kColumn] = h[hero::kPreviousColumn];
    h[hero::kRow] = h[hero::kPreviousRow];
    StopFightTimers(game);
    HideCombatPanel(game);
    DrawFloor(game);
    ShowPictureMessage(game, "m1_action_retreat.jpg", "Flee!",
                       "You run like you have never run before in your life and you manage to escape certain death.");
}

void KillCheat(Game& game) {
    if (!game.dungeon.fight.shown) return;
    if (AskQuestion(game, "You have discovered a hidden cheat! Do you want to kill the monster? (WARNING SPOILER!)") !=
        1)
        return;
    // The opponent may have ended the fight while the question was open.
    if (!game.dungeon.fight.shown) return;
    // Goes through ResolveFight, so the usual victory follows with experience and treasure.
    Opponent(game)[opponent::kHealth] = 0;
    ResolveFight(game);
}

// Called after each blow from either side. Defeat is tested before victory, so the case of both
// being down has to be settled first.
void ResolveFight(Game& game) {
    Record& h = Hero(game);
    // Nobody dies from a blow that also kills the opponent.
    if (h[hero::kHealth] < 1 && Opponent(game)[opponent::kHealth] < 1) h[hero::kHealth] = 1;
    // Leaves the fight open with the hero below 1. The opponent is still alive here, since the
    // line above has handled a double kill.
    if (h[hero::kHealth] < 1 && TutorialProtectsHero(game)) return;
    if (h[hero::kHealth] < 1) return Defeat(game);
    if (Opponent(game)[opponent::kHealth] < 1) Victory(game);
}

// The theme hook and the panel update run in any case; the room is touched only during a run, with
// the hero alive and the opponent dead.
void CollectRoomTreasure(Game& game) {
    World& w = game.world;
    game.hooks.DungeonThemeFind(game, w.currentLord);
    const Record& h = Hero(game);
    if (w.dungeonActive == 1 && h[hero::kHealth] >= 1 && Opponent(game)[opponent::kHealth] < 1) {
        // The hero's place may come from a savegame: the room is looked up with the checked accessors.
        w.setRoomValue(h[hero::kColumn], h[hero::kRow], room::kExplored, 1);
        // The sign tells the kind of treasure: a positive value is an item number, a negative one
        // is gold, so -40 gives 40 gold, and 0 is nothing. Items of a kind outside 1..3 are not
        // handed out.
        const int32_t t = w.roomValue(h[hero::kColumn], h[hero::kRow], room::kTreasure);
        const int32_t kind = w.items.get(t, item::kKind);
        if (t > 0 && kind >= 1 && kind <= 3) ItemFound(game, w.heroLord, t);
        if (t < 0) GoldFound(game, w.heroLord, -t);
    }
    UpdateHeroPanel(game);
}

void UpdateFightPictures(Game& game) {
    UpdateHeroPanel(game);
    const Record& o = Opponent(game);
    FightView& f = game.dungeon.fight;
    f.opponentHealthPicture = HealthPictureName(o[opponent::kHealth], o[opponent::kMaxHealth]);
    f.heroicShown = Hero(game)[hero::kHeroicReady] == 1;
    game.port.Refresh(Display::DungeonFight);
}

// The level difference picks a base, and each monster level adds a tenth of it. Level 5 against
// level 5: 50 + 5 * 50 / 10 = 75. A gap of more than 10 levels either way leaves the base at 0 and
// gives nothing.
int32_t ExperienceForKill(int32_t heroLevel, int32_t monsterLevel) {
    const int32_t d = heroLevel - monsterLevel;
    int32_t base = 0;
    if (d >= -10 && d <= -3) base = 5;
    else if (d == -2) base = 10;
    else if (d == -1) base = 25;
    else if (d == 0) base = 50;
    else if (d == 1) base = 100;
    else if (d == 2) base = 250;
    else if (d >= 3 && d <= 10) base = 500;
    return base + monsterLevel * base / 10;
}

// As an opponent's blow shows it: the struck portrait until the flash timer's tick.
void FlashHeroHit(Game& game) {
    game.dungeon.heroFlash = true;
    game.dungeon.panel.portrait = "hero1_red.jpg";
    game.port.StartTimer(TimerId::HeroFlash, kHeroFlashMs);
}

// The fight is paused around the notice, so reading it costs the hero no blows.
void RefuseDuringFight(Game& game, const std::string& text) {
    PauseFight(game);
    ShowNotice(game, text);
    ResumeFight(game);
}

void OnFightCooldownTick(Game& game) {
    DungeonView& v = game.dungeon;
    if (!v.fight.shown) {
        game.port.StopTimer(TimerId::FightCooldown);
        return;
    }
    v.cooldown += 1;
    if (v.cooldown < kCooldownTicks) {
        // The count is raised before the lookup, so entry 0 is unused and the first tick shows the
        // full glass. kCooldownTicks must not exceed the table's 6 entries, or the index would run
        // past the end.
        static constexpr std::array<const char*, 6> kHourglass{"",
                                                               "hourglass_100of100_sm.bmp",
                                                               "hourglass_75of100_sm.bmp",
                                                               "hourglass_50of100_sm.bmp",
                                                               "hourglass_25of100_sm.bmp",
                                                               "hourglass_0of100_sm.bmp"};
        v.fight.attackOverlays = true;
        // Checked on each tick, so the heroic overlays follow the charge if it changes during the
        // cooldown.
        v.fight.heroicOverlays = Hero(game)[hero::kHeroicReady] == 1;
        v.fight.buttonsEnabled = false;
        v.fight.hourglass = kHourglass[static_cast<std::size_t>(v.cooldown)];
    } else {
        v.fight.attackOverlays = v.fight.heroicOverlays = false;
        v.fight.buttonsEnabled = true;
        game.port.StopTimer(TimerId::FightCooldown);
    }
    game.port.Refresh(Display::DungeonFight);
}

void OnOpponentBlowTick(Game& game) {
    // A tick that arrives after the panel has closed stops its own timer instead of striking.
    if (!game.dungeon.fight.shown) {
        game.port.StopTimer(TimerId::OpponentBlow);
        return;
    }
    MonsterAttack(game);
}

void OnHeroFlashTick(Game& game) {
    // The timer would go on ticking, so it is stopped at its first tick to make the flash a single
    // one.
    game.port.StopTimer(TimerId::HeroFlash);
    game.dungeon.heroFlash = false;
    UpdateHeroPanel(game);
}

void OnOpponentFlashTick(Game& game) {
    DungeonView& v = game.dungeon;
    // A hit sets 3 with the red picture already up; the ticks then leave 2 (normal), 1 (red) and 0
    // (normal), where the timer stops.
    v.opponentFlash -= 1;
    // Red, normal, red, normal: the picture is red while an odd number of ticks is left.
    v.fight.opponentPicture = OpponentPicture(game, v.opponentFlash > 0 && v.opponentFlash % 2 == 1);
    if (v.opponentFlash <= 0) game.port.StopTimer(TimerId::OpponentFlash);
    game.port.Refresh(Display::DungeonFight);
}

}  // namespace varnholt
