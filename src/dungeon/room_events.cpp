/*
 * Chooses what happens in a dungeon room and plays it out for the hero standing there.
 * ChooseRoomEvent turns random draws into an event code, and RunRoomEvent maps a code to its
 * handler and then redraws the floor. The handlers share the steps at the end, which communicate
 * through the world's records: DrawPrize stores an item in the room, PrizePrice values it and
 * Reward hands it out, so DrawPrize has to come first. TrapDamage and Reward also set the
 * opponent's health before they pass control to the fight and treasure code.
 */
#include "dungeon/room_events.h"

#include <algorithm>

#include "context/dialogs.h"
#include "context/sound.h"
#include "display/dungeon_display.h"
#include "dungeon/combat.h"
#include "dungeon/room_event_steps.h"
#include "hero/items.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// The sorcerer (kind 2) and the shrine (kind 3) are where the voodoo doll and the magic dust are used.
bool MapHasSiteOfKind(const World& world, int kind) {
    // Sites are numbered from 1, and inactive ones do not count.
    for (int s = 1; s <= kSiteCount; ++s)
        if (world.sites[s][site::kActive] > 0 && world.sites[s][site::kKind] == kind) return true;
    return false;
}

// The bounds are inclusive, so with draws from 0 to 49 the pit gets 11 values, the next three 10
// each and the chasm 9.
int TrapOrDanger(Game& game) {
    const int t = game.Random(50);
    if (t <= 10) return kEventPitTrap;
    if (t <= 20) return kEventArrowTrap;
    if (t <= 30) return kEventWormHole;
    if (t <= 40) return kEventStatue;
    return kEventChasm;
}

int Encounter(Game& game) {
    const int t = game.Random(40);
    if (t <= 10) return kEventInsaneWizard;
    if (t <= 20) return kEventTrader;
    if (t <= 30) return kEventRottenCorpse;
    return kEventCagedSpirit;
}

// The lord is checked first because its number is used to look up the hero. Columns and rows count
// from 1, so a hero at 0 is not on the floor.
bool HeroOnFloor(const World& world) {
    if (!World::IsLord(world.heroLord)) return false;
    const Record& hero = world.hero(world.heroLord);
    return hero[hero::kColumn] >= 1 && hero[hero::kColumn] <= kRoomColumns && hero[hero::kRow] >= 1 &&
           hero[hero::kRow] <= kRoomRows;
}

}  // namespace

// With draws from 0 to 99, 0 to 40 give a trap or danger, 41 to 55 a theme object and 56 to 99 an
// encounter.
int ChooseRoomEvent(Game& game) {
    const World& world = game.world;
    const Record& lordRecord = world.lords[std::clamp(world.heroLord, 0, kLordCount)];
    int r = game.Random(100);
    int s = 0;
    if (r >= 41 && r <= 55) {
        s = game.Random(20);
        const bool dollUseless = !MapHasSiteOfKind(world, 2) || lordRecord[lord::kVoodooDoll] > 0;
        const bool dustUseless = !MapHasSiteOfKind(world, 3) || lordRecord[lord::kMagicDust] > 0;
        // An object is useless when the map has no site for it or the lord already holds it.
        // Setting r to 1 then turns the event into a trap or danger; the other object is not tried
        // instead.
        if ((s <= 10 && dollUseless) || (s >= 11 && dustUseless)) r = 1;
    }
    if (r <= 40) return TrapOrDanger(game);
    // Here r is 41 to 55, so s has been drawn above.
    if (r <= 55) return s <= 10 ? kEventVoodooDoll : kEventMagicDust;
    return Encounter(game);
}

// A weighted draw among the present items of the hero's level, returning 0 if there are none. With
// weights 100, 400 and 50 the total is 550: p from 1 to 100 picks the first item, 101 to 500 the
// second and 501 to 550 the third.
int EventItem(Game& game) {
    const World& world = game.world;
    const int32_t level = world.hero(std::clamp(world.heroLord, 0, kLordCount))[hero::kLevel];
    // Used by both passes below, which must agree on every weight for p to fall within some item's
    // share.
    auto weight = [&](int item) -> int32_t {
        if (world.items[item][item::kPresent] <= 0 || world.items[item][item::kLevel] != level) return 0;
        switch (world.items[item][item::kRarity]) {
        case 1: return 1;
        case 2: return 100;
        case 3: return 400;
        default: return 50;
        }
    };
    int32_t total = 0;
    for (int item = 1; item <= kItemCount; ++item) total += weight(item);
    // Leaves before a random number is drawn from an empty range.
    if (total == 0) return 0;
    const int32_t p = game.Random(total) + 1;
    int32_t sum = 0;
    for (int item = 1; item <= kItemCount; ++item) {
        const int32_t w = weight(item);
        if (w > 0 && sum < p && p <= sum + w) return item;
        sum += w;
    }
    return 0;
}

std::string RoomEventEmblem(int code) {
    switch (code) {
    case kEventPitTrap: return "event_pit.bmp";
    case kEventArrowTrap: return "event_arrows.bmp";
    case kEventTrader: return "event_merchant.bmp";
    case kEventRottenCorpse: return "event_corpse.bmp";
    case kEventCagedSpirit: return "event_spirit.bmp";
    case kEventVoodooDoll: return "event_voodoo.bmp";
    case kEventMagicDust: return "event_dust.bmp";
    case kEventWormHole: return "event_worms.bmp";
    case kEventStatue: return "event_statue.bmp";
    case kEventChasm: return "event_chasm.bmp";
    default: return "";  // the insane wizard shows his own picture
    }
}

void RunRoomEvent(Game& game, int code) {
    if (!HeroOnFloor(game.world)) return;
    // A local object, so it lasts through the handler and the redraw below.
    const EventEmblem emblem(game, RoomEventEmblem(code));
    switch (code) {
    case kEventPitTrap: RunPitTrap(game); break;
    case kEventArrowTrap: RunArrowTrap(game); break;
    case kEventInsaneWizard: RunInsaneWizard(game); break;
    case kEventTrader: RunTrader(game); break;
    case kEventRottenCorpse: RunRottenCorpse(game); break;
    case kEventCagedSpirit: RunCagedSpirit(game); break;
    case kEventVoodooDoll:
    case kEventMagicDust: RunThemeObject(game, code); break;
    case kEventWormHole: RunWormHole(game); break;
    case kEventStatue: RunStatue(game); break;
    case kEventChasm: RunChasm(game); break;
    default: break;
    }
    // Needed after every handler, since GoBack may have moved the hero and the room's marks may
    // have changed. An unknown code also ends up here.
    DrawFloor(game);
}

// The shared steps.

Record& EventHero(Game& game) { return game.world.hero(game.world.heroLord); }

Record& EventRoom(Game& game) {
    const Record& hero = EventHero(game);
    return game.world.room(std::clamp(hero[hero::kColumn], 0, kRoomGridX - 1),
                           std::clamp(hero[hero::kRow], 0, kRoomGridY - 1));
}

int32_t DrawPrize(Game& game, int retries) {
    int32_t prize = EventItem(game);
    for (int i = 0; i < retries && prize == 0; ++i) prize = EventItem(game);
    // Stored even when it is 0, so an earlier treasure does not linger in the room.
    EventRoom(game)[room::kTreasure] = prize;
    return prize;
}

void TrapDamage(Game& game, const std::string& picture, const std::string& title, const std::string& text) {
    Record& hero = EventHero(game);
    const int32_t base = hero[hero::kBaseHealth];
    PlayHeroBlow(game);
    // With a base health of 20 the loss is 5 plus a draw from 0 to 9, so 5 to 14. It is taken off
    // before the panel update, which can then show the new health.
    hero[hero::kHealth] -= game.Random(base / 2) + base / 4;
    FlashHeroHit(game);
    UpdateHeroPanel(game);
    ShowPictureMessage(game, picture, title, text);
    // The opponent is left alive at 1 health, so the outcome ResolveFight finds depends on the
    // hero's health and not on a beaten opponent.
    game.world.opponent()[opponent::kHealth] = 1;
    ResolveFight(game);
}

void Reward(Game& game) {
    // Replaces the 1 that TrapDamage leaves behind, so the treasure is collected with the opponent
    // at 0 whether or not a trap struck.
    game.world.opponent()[opponent::kHealth] = 0;
    CollectRoomTreasure(game);
}

void GoBack(Game& game) {
    // Must come before the move: EventRoom looks up the room by the hero's position and would
    // otherwise unmark the room he returns to.
    EventRoom(game)[room::kExplored] = 0;
    Record& hero = EventHero(game);
    hero[hero::kColumn] = hero[hero::kPreviousColumn];
    hero[hero::kRow] = hero[hero::kPreviousRow];
}

void LoseHonor(Game& game, int amount) {
    int32_t& honor = game.world.lords[game.world.heroLord][lord::kHonor];
    // Honor stops at zero: 1 minus 2 leaves 0.
    honor = std::max(0, honor - amount);
}

void GainHonor(Game& game, int amount) { game.world.lords[game.world.heroLord][lord::kHonor] += amount; }

int AskEvent(Game& game, const std::string& picture, const std::string& title, const std::string& text,
             const std::string& first, const std::string& second, int disabled) {
    DialogRequest request;
    request.kind = Dialog::TwoChoice;
    request.picture = picture;
    request.title = title;
    request.text = text;
    request.buttons = {first, second};
    request.disabledButton = disabled;
    return ShowRequest(game, request);
}

int32_t PrizePrice(const Game& game) {
    const World& world = game.world;
    const Record& hero = world.hero(world.heroLord);
    const int item = world.roomValue(hero[hero::kColumn], hero[hero::kRow], room::kTreasure);
    return item > 0 ? std::max(0, ItemSellPrice(world, item)) : 0;
}

}  // namespace varnholt
