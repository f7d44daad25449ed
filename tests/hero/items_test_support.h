#pragma once
// A small item table and backpack for the item and room event tests.

#include <memory>
#include <string>

#include "support/scripted_random.h"
#include "support/test_game.h"
#include "world/properties.h"

namespace varnholt::testing {

struct ItemSpec {
    int kind = 3;
    int level = 1;
    int rarity = 3;
    int hit = 0, damage = 0, health = 0, heal = 0;
};

inline void DefineItem(World& world, int number, const ItemSpec& spec) {
    Record& record = world.items[number];
    record[item::kPresent] = 1;
    record[item::kKind] = spec.kind;
    record[item::kLevel] = spec.level;
    record[item::kRarity] = spec.rarity;
    record[item::kHitQuality] = spec.hit;
    record[item::kDamageQuality] = spec.damage;
    record[item::kHealthQuality] = spec.health;
    record[item::kHealQuality] = spec.heal;
    world.itemTexts.set(number, item::kNameText, "Item " + std::to_string(number));
    world.itemTexts.set(number, item::kPictureText, "item" + std::to_string(number));
}

inline Record& Slot(World& world, int slot, int lord = 1) {
    return world.backpacks[static_cast<std::size_t>(lord)][backpack::kFirstSlotRecord + slot];
}

inline void Carry(World& world, int slot, int item, int lord = 1) {
    Slot(world, slot, lord)[backpack::kOccupied] = 1;
    Slot(world, slot, lord)[backpack::kItem] = item;
}

// Item numbers in slots 1..5, 0 for an empty slot.
inline std::string Backpack(const World& world, int lord = 1) {
    std::string out;
    for (int s = 1; s <= backpack::kSlots; ++s) {
        const Record& r = world.backpacks[static_cast<std::size_t>(lord)][backpack::kFirstSlotRecord + s];
        if (!out.empty()) out += ' ';
        out += std::to_string(r[backpack::kOccupied] > 0 ? r[backpack::kItem] : 0);
    }
    return out;
}

// A game whose random draws come from a script; hero 1 is alive at level 1 inside a run.
struct ItemTestGame {
    ItemTestGame() : random(new ScriptedRandom), t(std::unique_ptr<RandomSource>(random)) {
        t.game.general.sound = false;  // the blow sounds would draw from the script too
        t.game.general.music = false;
        World& world = t.game.world;
        world.heroLord = 1;
        world.currentLord = 1;
        world.dungeonActive = 1;
        Record& hero = world.hero(1);
        hero[hero::kAlive] = 1;
        hero[hero::kLevel] = 1;
        hero[hero::kBaseHealth] = 40;
        hero[hero::kHealth] = 40;
    }
    ScriptedRandom* random;
    TestGame t;
    Game& game() { return t.game; }
    World& world() { return t.game.world; }
    FakePort& port() { return t.port; }
};

}  // namespace varnholt::testing
