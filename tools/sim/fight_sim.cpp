/*
 * Measures how often a scripted hero wins, flees or dies against the monsters of a file, and
 * writes it up as text. A FightArena holds one game: Load fills its tables first, then Fight
 * rebuilds hero and rooms each time and steps through timer ticks and the hero's clicks until the
 * fight is no longer shown. At each click Situation copies the numbers out of the world and
 * ChooseMove decides from them alone. DescribeFights runs whole series of such fights per hero
 * level and turns the tallies into detail lines and a summary table.
 */
#include "sim/fight_sim.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>

#include "display/dungeon_display.h"
#include "dungeon/exploration.h"
#include "files/scenario_files.h"
#include "hero/hero_health.h"
#include "hero/progression.h"
#include "program/timers.h"
#include "world/lookups.h"
#include "world/properties.h"
#include "world/random.h"

namespace varnholt::sim {
namespace {

// Lord settings, backpack and hero record are all reached through this one index.
constexpr int kLord = 1;
constexpr int kRoomX = 4, kRoomY = 3;          // the room of the fight
constexpr int kPreviousX = 3, kPreviousY = 3;  // where a flight leads
constexpr int kRolls = 12;                     // both sides of a blow roll Random(12)
constexpr int kMaxEvents = 100000;             // a fight ends long before; this only stops a broken one

bool CanKill(const FightSituation& s, Attack kind) { return BlowDamage(s.heroDamage, kind) >= s.foeHealth; }

// Works in two passes. The first looks only at blows that would kill and takes the likeliest to
// hit: with damage 10 against a foe on 7, all three kill and Thrust wins with the best chance. A
// killing blow that cannot hit is passed over, since its chance must exceed 0. The second pass
// runs only if the first found nothing.
Attack BestBlow(const FightSituation& s) {
    constexpr Attack kBlows[] = {Attack::Thrust, Attack::Slash, Attack::Smash};
    Attack best = Attack::Slash;
    // Starting at -1 lets a blow with an expected damage of 0 still be chosen. Both passes compare
    // with a strict >, so on a tie the earlier blow in the list stays.
    double bestKill = 0, bestDamage = -1;
    for (Attack kind : kBlows) {
        const double chance = HitChance(s.heroHit, s.foeHit, kind);
        if (CanKill(s, kind) && chance > bestKill) {
            bestKill = chance;
            best = kind;
        }
    }
    if (bestKill > 0) return best;
    for (Attack kind : kBlows) {
        const double damage = HitChance(s.heroHit, s.foeHit, kind) * BlowDamage(s.heroDamage, kind);
        if (damage > bestDamage) {
            bestDamage = damage;
            best = kind;
        }
    }
    return best;
}

std::string Percent(int part, int whole, int decimals) {
    char text[16];
    // An empty tally prints as zero instead of dividing by 0. One part of 3 with one decimal gives
    // "33.3%".
    std::snprintf(text, sizeof text, "%.*f%%", decimals, whole > 0 ? 100.0 * part / whole : 0.0);
    return text;
}

const char* KindName(int32_t kind) {
    switch (kind) {
    case 1: return "tough";
    case 2: return "strong";
    case 3: return "weak";
    default: return "plain";
    }
}

std::string Outcome(const FightTally& t) {
    // The unfinished share appears only when there is one, so normal lines stay short.
    return "won " + Percent(t.won, t.Total(), 1) + ", fled " + Percent(t.fled, t.Total(), 1) + ", died " +
           Percent(t.died, t.Total(), 1) + (t.unfinished ? ", unfinished " + Percent(t.unfinished, t.Total(), 1) : "");
}

// The order matters: the index in this list is the index in each tally array, and the report code
// reads 0 as no items and 1 as with gear.
constexpr Gear kGears[] = {Gear::None, Gear::Common};
constexpr std::size_t kGearCount = std::size(kGears);

struct Encounter {
    int monster = 0;
    int32_t weight = 0;
    std::array<FightTally, kGearCount> tally{};
};

// Fights every monster with a weight, with each gear; returns them and adds them to `drawn`
// weighted as the game draws them.
std::vector<Encounter> FightAll(FightArena& arena, int level, const std::vector<int32_t>& weights, bool boss,
                                int fights, uint32_t seed, std::array<FightTally, kGearCount>& drawn) {
    std::vector<Encounter> encounters;
    // Entry m of the weights belongs to monster m, and entry 0 is skipped because monsters count
    // from 1.
    for (std::size_t m = 1; m < weights.size(); ++m) {
        if (weights[m] <= 0) continue;
        Encounter e{static_cast<int>(m), weights[m], {}};
        for (std::size_t g = 0; g < kGearCount; ++g) {
            // Fight k has the same seed for each monster and each gear, so the columns of the
            // report compare like with like.
            for (int k = 0; k < fights; ++k)
                e.tally[g].Add(arena.Fight(level, kGears[g], e.monster, seed + static_cast<uint32_t>(k), boss));
            drawn[g].Add(e.tally[g], e.weight);
        }
        encounters.push_back(e);
    }
    return encounters;
}

std::string Named(const World& w, int m) {
    return w.monsterTexts.get(m, monster::kNameText) + " (" + std::to_string(w.monsters.get(m, monster::kLevel)) +
           ", " + KindName(w.monsters.get(m, monster::kKind)) + ")";
}

std::string MonsterLine(const World& w, const Encounter& e) {
    char head[128];
    // The name is padded to 36 characters to line up the columns. A longer name pushes the rest to
    // the right, and snprintf cuts the text at the buffer's end.
    std::snprintf(head, sizeof head, "    %3d %-36s weight %4d  ", e.monster, Named(w, e.monster).c_str(), e.weight);
    std::string line(head);
    line.append("without items ").append(Outcome(e.tally[0])).append("; with gear ").append(Outcome(e.tally[1]));
    return line.append("\n");
}

std::string Shares(const FightTally& t) {
    const int n = t.Total();
    return Percent(t.won, n, 0) + " / " + Percent(t.fled, n, 0) + " / " + Percent(t.died, n, 0);
}

// The encounter the hero wins least often.
const Encounter* Hardest(const std::vector<Encounter>& list, std::size_t gear) {
    // Win rates are compared by cross-multiplying, which avoids both division and rounding: 30
    // wins of 100 against 1 of 2 compares 30 * 2 with 1 * 100, so the first is harder. The
    // products are 64-bit because weighted or long series could outgrow an int. On a tie the
    // earlier encounter stays, and an empty list gives null.
    const Encounter* hardest = nullptr;
    for (const Encounter& e : list)
        if (!hardest || int64_t{e.tally[gear].won} * hardest->tally[gear].Total() <
                            int64_t{hardest->tally[gear].won} * e.tally[gear].Total())
            hardest = &e;
    return hardest;
}

}  // namespace

// Counts the winning pairs among all 144 rolls instead of sampling. The hero's side gets 2 on top
// of its roll and wins ties. With equal hit values Slash hits when d <= a + 2, which is 99 pairs
// or about 0.69; Thrust gets 123 pairs and Smash 89.
double HitChance(int32_t heroHit, int32_t foeHit, Attack kind) {
    if (kind == Attack::Strike) return 1.0;
    const int32_t bonus = kind == Attack::Thrust ? 3 : kind == Attack::Smash ? -1 : 0;
    int hits = 0;
    for (int a = 0; a < kRolls; ++a)
        for (int d = 0; d < kRolls; ++d) hits += d + 2 + foeHit <= a + 2 + heroHit + 2 + bonus ? 1 : 0;
    return hits / static_cast<double>(kRolls * kRolls);
}

int32_t BlowDamage(int32_t heroDamage, Attack kind) {
    switch (kind) {
    // The third is rounded down, so damage 10 becomes 7, while damage 2 stays 2.
    case Attack::Thrust: return heroDamage - heroDamage / 3;
    case Attack::Smash: return heroDamage * 2;
    case Attack::Strike: return heroDamage * 3;
    default: return heroDamage;
    }
}

// The heroic moves are weighed first, and their order counts: a sure kill, then danger, then plain
// healing. Take a foe with damage 10 and a hero on 20 of 50: a foe on 11 of 20 makes the hero
// retreat, one on 10 of 20 makes him heal. On 25 of 50 he is out of that danger range but at half
// health, so he heals. If no heroic move is ready or none is called for, an ordinary blow follows.
Move ChooseMove(const FightSituation& s) {
    if (s.heroicReady) {
        if (CanKill(s, Attack::Strike)) return Move::Strike;
        if (s.heroHealth <= 2 * s.foeDamage) return 2 * s.foeHealth > s.foeMaxHealth ? Move::Retreat : Move::Heal;
        if (2 * s.heroHealth <= s.heroMaxHealth) return Move::Heal;
    }
    switch (BestBlow(s)) {
    case Attack::Thrust: return Move::Thrust;
    case Attack::Smash: return Move::Smash;
    default: return Move::Slash;
    }
}

void FightTally::Add(FightEnd end) {
    switch (end) {
    case FightEnd::Won: ++won; break;
    case FightEnd::Fled: ++fled; break;
    case FightEnd::Died: ++died; break;
    case FightEnd::Unfinished: ++unfinished; break;
    }
}

// Scaling all four counts keeps the shares intact while giving the tally more say in the sum: 3
// won and 1 died at weight 5 add 15 and 5, still 75% won.
void FightTally::Add(const FightTally& other, int weight) {
    won += other.won * weight;
    fled += other.fled * weight;
    died += other.died * weight;
    unfinished += other.unfinished * weight;
}

// The generator's first seed has no bearing on the fights, as Fight seeds it anew. `port_` is
// declared before `game_` in the class, so it already exists when the game receives it.
FightArena::FightArena(const Folders& folders, int32_t difficulty, int reactionMs)
    : game_(port_, std::make_unique<SeededRandom>(1), folders), difficulty_(difficulty), reactionMs_(reactionMs) {
    World& w = game_.world;
    w.lords[kLord][lord::kInPlay] = 1;
    w.lords[kLord][lord::kController] = lord::kComputer;
    w.lords[kLord][lord::kDifficulty] = difficulty_;
    w.currentLord = w.heroLord = kLord;
}

std::string FightArena::Load(const std::string& monsters, const std::string& items) {
    std::string error = ReadMonsterFileInto(game_.folders.ScenarioFile(monsters + kMonsterExtension), game_.world);
    // The item file is read only if the monster file went well, so the caller gets the first
    // error.
    if (error.empty()) error = ReadItemFileInto(game_.folders.ScenarioFile(items + kItemExtension), game_.world);
    return error;
}

int32_t FightArena::PrepareHero(int level, Gear gear) {
    World& w = game_.world;
    auto& pack = w.backpacks[static_cast<std::size_t>(kLord)];
    // Gear from the previous hero must go first, or it would carry over into a fight without
    // items.
    for (int s = 1; s <= backpack::kSlots; ++s) pack[backpack::kFirstSlotRecord + s] = Record{};
    if (gear == Gear::Common) {
        int slot = 1;
        for (int kind = 1; kind <= 3; ++kind) {
            int best = 0, bestWorth = 0;
            for (int i = 1; i <= kItemCount; ++i) {
                const Record& it = w.items[i];
                if (it[item::kPresent] <= 0 || it[item::kKind] != kind || it[item::kLevel] != level ||
                    it[item::kRarity] != 3 || it[item::kHealQuality] > 0)
                    continue;
                // Hit and damage count double against health: qualities 3, 4 and 5 give 2 * 7 + 5
                // = 19. An item must be worth more than 0 to be taken, and among equals the lowest
                // number wins.
                const int worth = 2 * (it[item::kHitQuality] + it[item::kDamageQuality]) + it[item::kHealthQuality];
                if (worth > bestWorth) {
                    best = i;
                    bestWorth = worth;
                }
            }
            // A kind without a suitable item uses up no slot, so the filled slots stay next to
            // each other.
            if (best == 0) continue;
            Record& r = pack[backpack::kFirstSlotRecord + slot++];
            r[backpack::kOccupied] = 1;
            r[backpack::kItem] = best;
        }
    }
    Record& h = w.hero(kLord);
    h[hero::kAlive] = 1;
    h[hero::kLevel] = 1;
    h[hero::kExperience] = 0;
    h[hero::kExperienceNeeded] = 400;
    h[hero::kBaseHealth] = 25;
    h[hero::kHealthBonus] = 0;
    h[hero::kHeroicReady] = 0;
    // The hero starts over at level 1 and climbs through the game's own rule, level - 1 times.
    // Health is recomputed after the climb and the gear, and only then filled to its maximum.
    for (int l = 1; l < level; ++l) RaiseLevel(game_);
    RecomputeHeroHealth(game_);
    h[hero::kHealth] = MaxHealth(h);
    return h[hero::kHealth];
}

FightSituation FightArena::Situation() const {
    const World& w = game_.world;
    const Record& h = w.hero(kLord);
    const Record& o = w.opponent();
    FightSituation s;
    s.heroHealth = h[hero::kHealth];
    s.heroMaxHealth = MaxHealth(h);
    s.heroHit = h[hero::kHitValue];
    s.heroDamage = h[hero::kDamage];
    s.heroicReady = h[hero::kHeroicReady] == 1;
    s.foeHealth = o[opponent::kHealth];
    s.foeMaxHealth = o[opponent::kMaxHealth];
    s.foeHit = o[opponent::kHitValue];
    s.foeDamage = o[opponent::kDamage];
    return s;
}

FightEnd FightArena::Fight(int heroLevel, Gear gear, int monster, uint32_t seed, bool boss) {
    World& w = game_.world;
    // Seeding comes before the hero is prepared, so whatever is drawn from here on depends on this
    // seed and not on earlier fights.
    game_.random().Seed(seed);
    PrepareHero(heroLevel, gear);
    Record& h = w.hero(kLord);
    // The loops reach one cell beyond the room grid on each side, clearing the border too, so
    // nothing of an earlier fight's rooms remains.
    for (int x = 0; x <= kRoomColumns + 1; ++x)
        for (int y = 0; y <= kRoomRows + 1; ++y) w.room(x, y) = Record{};
    Record& room = w.room(kRoomX, kRoomY);
    room[room::kExists] = 1;
    room[room::kMonster] = monster;
    room[room::kEvent] = boss ? 1 : 0;
    // The room the hero came from must exist, as a retreat leads there.
    w.room(kPreviousX, kPreviousY)[room::kExists] = 1;
    h[hero::kColumn] = kRoomX;
    h[hero::kRow] = kRoomY;
    h[hero::kPreviousColumn] = kPreviousX;
    h[hero::kPreviousRow] = kPreviousY;
    w.dungeonActive = 1;
    w.inDungeon = true;
    port_.AdvanceTo(0);
    StartFight(game_, monster);

    bool fled = false;
    bool wasEnabled = false;
    int64_t enabledSince = 0;
    // Each pass handles one event, either the next timer or the hero's click, whichever comes
    // first.
    for (int event = 0; event < kMaxEvents && game_.dungeon.fight.shown; ++event) {
        const bool enabled = game_.dungeon.fight.buttonsEnabled;
        // The reaction time runs from the moment the buttons come on, so it is noted only on the
        // change from off to on.
        if (enabled && !wasEnabled) enabledSince = port_.Now();
        wasEnabled = enabled;
        const auto timer = port_.NextTimer();
        // With buttons off the click lies infinitely far ahead, so timers go first. If they came
        // on at 2000 and the reaction is 500, the click is at 2500: a timer due at 2400 runs
        // before it, one due at exactly 2500 waits.
        const int64_t heroAt = enabled ? enabledSince + reactionMs_ : std::numeric_limits<int64_t>::max();
        if (timer && port_.DueAt(*timer) < heroAt) {
            port_.Tick(*timer);
            HandleTick(game_, *timer);
            continue;
        }
        if (!enabled) break;  // nothing left that could move the fight on
        port_.AdvanceTo(heroAt);
        // Should the buttons still be on at the next pass, this makes it count as a fresh change,
        // and the hero waits a full reaction time again.
        wasEnabled = false;  // an action disables the buttons; a refused one is tried again later
        switch (ChooseMove(Situation())) {
        case Move::Thrust: HeroAction(game_, Attack::Thrust); break;
        case Move::Slash: HeroAction(game_, Attack::Slash); break;
        case Move::Smash: HeroAction(game_, Attack::Smash); break;
        case Move::Strike: HeroAction(game_, Attack::Strike); break;
        case Move::Heal: Heal(game_); break;
        case Move::Retreat:
            Retreat(game_);
            // A retreat counts as flight only if it closed the fight; otherwise the loop goes on
            // and a later blow may decide it.
            fled = !game_.dungeon.fight.shown;
            break;
        }
    }
    // The port is shared by all fights of the arena, so a timer left running could fire in the
    // next one.
    for (TimerId t : {TimerId::FightCooldown, TimerId::OpponentBlow, TimerId::HeroFlash, TimerId::OpponentFlash})
        port_.StopTimer(t);
    // The order of these tests matters: a fight still open has no result yet, and a flight must be
    // sorted out before whatever was not won counts as a death.
    if (game_.dungeon.fight.shown) return FightEnd::Unfinished;
    if (fled) return FightEnd::Fled;
    return FightWon(game_) ? FightEnd::Won : FightEnd::Died;
}

std::string DescribeFights(FightArena& arena, const std::string& monsterFile, int fights, uint32_t seed) {
    const World& w = arena.world();
    // Details and summary grow side by side in one run over the levels, and the summary is
    // appended at the end, so no fight is played twice.
    std::ostringstream out, summary;
    out << "Dungeon fights against the monsters of \"" << monsterFile << "\": " << fights
        << " fights of each hero level, without items and with the Common gear of its level, against each "
           "monster it meets\n";
    summary << "\n| Hero level | Rooms won: no items / gear | Hardest room monster: won with no items | "
               "Boss with no items: won / fled / died | Boss with gear: won / fled / died | "
               "Hardest boss: won with no items / with gear |\n|---|---|---|---|---|---|\n";
    for (int level = 1; level <= kTopHeroLevel; ++level) {
        std::array<FightTally, kGearCount> rooms{}, bosses{};
        const auto roomFights = FightAll(arena, level, RoomMonsterWeights(w, level), false, fights, seed, rooms);
        const auto bossFights = FightAll(arena, level, BossWeights(w, level), true, fights, seed, bosses);
        // PrepareHero is called here just for the health it returns. It replaces the arena's hero,
        // which does no harm because Fight prepares its own.
        out << "hero level " << level << " (health " << arena.PrepareHero(level, Gear::None) << ", with gear "
            << arena.PrepareHero(level, Gear::Common) << ")\n  in rooms:\n";
        for (const Encounter& e : roomFights) out << MonsterLine(w, e);
        out << "    as drawn: without items " << Outcome(rooms[0]) << "; with gear " << Outcome(rooms[1])
            << "\n  as the boss:\n";
        for (const Encounter& e : bossFights) out << MonsterLine(w, e);
        out << "    as drawn: without items " << Outcome(bosses[0]) << "; with gear " << Outcome(bosses[1]) << '\n';

        summary << "| " << level << " | " << Percent(rooms[0].won, rooms[0].Total(), 0) << " / "
                << Percent(rooms[1].won, rooms[1].Total(), 0) << " | ";
        // Without any room monster at this level the cell stays empty, but the separators are
        // still written, so the row keeps its six columns.
        if (const Encounter* room = Hardest(roomFights, 0))
            summary << Named(w, room->monster) << ": " << Percent(room->tally[0].won, room->tally[0].Total(), 0);
        summary << " | ";
        if (const Encounter* boss = Hardest(bossFights, 0))
            summary << Shares(bosses[0]) << " | " << Shares(bosses[1]) << " | " << Named(w, boss->monster) << ": "
                    << Percent(boss->tally[0].won, boss->tally[0].Total(), 0) << " / "
                    << Percent(boss->tally[1].won, boss->tally[1].Total(), 0);
        else summary << "no boss | no boss | ";
        summary << " |\n";
    }
    out << summary.str();
    return out.str();
}

}  // namespace varnholt::sim
