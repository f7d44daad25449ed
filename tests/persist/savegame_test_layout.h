/*
 * States the savegame layout a second time as plain lists of pointers into a World, so that the
 * tests can fill and compare games without the code they check. SavedValues and SavedTexts walk
 * the world in file order; FillGameInProgress writes through their pointers and FirstDifference
 * reads through them. The order of the loops is the layout itself: a block moved, added or resized
 * here has to match the file positions the savegame tests expect.
 */
#pragma once
// The savegame layout as the tests state it, independently of the game's own walk: every value and
// text a slot holds, in file order, each with the name of its block.

#include <string>
#include <vector>

#include "world/world.h"

namespace varnholt::testing {

// Points into the world it was made from, so it is valid only as long as that world lives, and
// writing through it changes the game.
struct SavedValue {
    const char* block;
    int32_t* value;
};
struct SavedText {
    const char* block;
    std::string* text;
};

// An entry's place in the list is its position in the numbers file, counted in 32-bit values. The
// world is not const because the same list is used for filling it.
inline std::vector<SavedValue> SavedValues(World& w) {
    std::vector<SavedValue> out;
    // Records count their properties from 1 to 100; element 0 is not saved and so is never
    // compared or filled.
    auto record = [&](const char* block, Record& r) {
        for (int p = 1; p <= 100; ++p) out.push_back({block, &r[static_cast<std::size_t>(p)]});
    };
    // Unlike a record, a block is saved from its element 0 onwards.
    auto block = [&](const char* name, auto& values) {
        for (auto& v : values) out.push_back({name, &v});
    };
    for (int row = 1; row <= 100; ++row)
        for (int v = 1; v <= 3; ++v)
            out.push_back({"unit stats", &w.unitStats[static_cast<std::size_t>(row)][static_cast<std::size_t>(v)]});
    for (int l = 1; l <= 4; ++l) record("heroes", w.hero(l));
    for (int x = 1; x <= 7; ++x)
        for (int y = 1; y <= 5; ++y) record("rooms", w.room(x, y));
    block("reserved values", w.reserved.values);
    block("scenario settings", w.scenarioSettings);
    block("module values", w.moduleValues);
    // Only records 8 to 12 of each backpack are saved, for slots 1 to 5; slot 2 is record 9.
    for (int l = 1; l <= 4; ++l)
        for (int s = 1; s <= 5; ++s) record("backpacks", w.backpacks[static_cast<std::size_t>(l)][7 + s]);
    record("opponent", w.opponent());
    for (int m = 1; m <= 100; ++m) record("monsters", w.monsters[m]);
    for (int i = 1; i <= 500; ++i) record("items", w.items[i]);
    block("floor objects", w.reserved.floorObjects);
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y) record("fields", w.field(x, y));
    for (int x = 1; x <= 10; ++x)
        for (int y = 1; y <= 10; ++y)
            out.push_back({"field scores", &w.fieldScores[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]});
    for (int l = 1; l <= 4; ++l) record("lords", w.lords[l]);
    for (int l = 1; l <= 4; ++l) record("armies", w.armies[l]);
    for (int c = 1; c <= 3; ++c) record("player commands", w.playerCommands[c]);
    for (int c = 1; c <= 3; ++c) record("computer commands", w.computerCommands[c]);
    block("reserved records", w.reserved.records);
    block("chest sets", w.reserved.chestSets);
    for (int s = 1; s <= 6; ++s) record("spawns", w.spawns[s]);
    for (int s = 1; s <= 10; ++s) record("sites", w.sites[s]);
    block("reserved grid", w.reserved.grid);
    for (int e = 1; e <= 48; ++e) record("open list", w.openList[e]);
    for (int e = 1; e <= 48; ++e) record("closed list", w.closedList[e]);
    // The five scalars close the file, at positions 163804 to 163808.
    out.push_back({"dungeon steps", &w.dungeonSteps});
    out.push_back({"hero lord", &w.heroLord});
    out.push_back({"current lord", &w.currentLord});
    out.push_back({"dungeon active", &w.dungeonActive});
    out.push_back({"shown scenario", &w.shownScenario});
    return out;
}

// The place in this list is the number of the 256-byte record in the texts file. Of the hero names
// only text 1 of each lord is listed.
inline std::vector<SavedText> SavedTexts(World& w) {
    std::vector<SavedText> out;
    for (int l = 1; l <= 4; ++l) out.push_back({"hero names", &w.heroNames.texts[static_cast<std::size_t>(l)][1]});
    for (auto& t : w.reserved.texts) out.push_back({"reserved texts", &t});
    for (auto& t : w.moduleTexts) out.push_back({"module texts", &t});
    for (int m = 1; m <= 100; ++m)
        for (int t = 1; t <= 10; ++t)
            out.push_back(
                {"monster texts", &w.monsterTexts.texts[static_cast<std::size_t>(m)][static_cast<std::size_t>(t)]});
    for (int i = 1; i <= 500; ++i)
        for (int t = 1; t <= 10; ++t)
            out.push_back({"item texts", &w.itemTexts.texts[static_cast<std::size_t>(i)][static_cast<std::size_t>(t)]});
    for (int l = 1; l <= 4; ++l) out.push_back({"faction names", &w.factionNames[static_cast<std::size_t>(l)]});
    return out;
}

// The first saved value or text in which two worlds differ, or "" when they hold the same game.
inline std::string FirstDifference(World& a, World& b) {
    // Both lists come from the same walk, so entry i means the same place in both worlds. Numbers
    // are compared before texts, and state outside the layout, such as gameOver, is not looked at.
    const auto va = SavedValues(a);
    const auto vb = SavedValues(b);
    for (std::size_t i = 0; i < va.size(); ++i)
        if (*va[i].value != *vb[i].value)
            return std::string(va[i].block) + " value " + std::to_string(i) + ": " + std::to_string(*va[i].value) +
                   " / " + std::to_string(*vb[i].value);
    const auto ta = SavedTexts(a);
    const auto tb = SavedTexts(b);
    for (std::size_t i = 0; i < ta.size(); ++i)
        if (*ta[i].text != *tb[i].text) return std::string(ta[i].block) + " text " + std::to_string(i);
    return {};
}

// A game in progress: every saved value and text set, different for each `seed`; the scalars are
// those of a hero inside a dungeon.
inline void FillGameInProgress(World& w, uint32_t seed) {
    // The sequence depends on the seed alone, so a failing test repeats exactly. Unsigned
    // arithmetic wraps around, which is well defined.
    uint32_t state = seed * 2654435761u + 1;
    for (const SavedValue& v : SavedValues(w)) {
        // The shift drops the low 8 bits and leaves 0 to 16777215; subtracting 1 << 23 gives
        // -8388608 to 8388607, so negative numbers are tested too.
        state = state * 1664525u + 1013904223u;
        *v.value = static_cast<int32_t>(state >> 8) - (1 << 23);
    }
    // Numbering the texts makes each one unique within a game, as in "text 1/0" and "text 1/1", so
    // swapped records are noticed.
    int n = 0;
    for (const SavedText& t : SavedTexts(w)) *t.text = "text " + std::to_string(seed) + "/" + std::to_string(n++);
    // What the rules need to run on it: everything that stands on the map stands on it, and every lord
    // is played by the player or the computer.
    auto onMap = [&state](Record& r, int x, int y) {
        // One step of the sequence gives both coordinates, taken from different bits. The shifted
        // state is never negative as an int32_t, so the remainder plus 1 stays within 1 to 10:
        // state 0x01020304 gives x = 66051 % 10 + 1 = 2 and y = 258 % 10 + 1 = 9.
        state = state * 1664525u + 1013904223u;
        r[static_cast<std::size_t>(x)] = static_cast<int32_t>(state >> 8) % 10 + 1;
        r[static_cast<std::size_t>(y)] = static_cast<int32_t>(state >> 16) % 10 + 1;
    };
    // Has to follow the general fill, which left arbitrary numbers in these places that a load
    // would refuse. Whether a lord is in play stays arbitrary, so tests that depend on it set it
    // themselves.
    for (int l = 1; l <= 4; ++l) {
        onMap(w.lords[l], 20, 21);  // castle
        onMap(w.armies[l], 2, 3);
        w.lords[l][31] = l == 1 ? 1 : 2;  // controller
    }
    for (int s = 1; s <= 6; ++s) onMap(w.spawns[s], 3, 4);
    for (int s = 1; s <= 10; ++s) onMap(w.sites[s], 3, 4);
    w.dungeonSteps = 17 + static_cast<int32_t>(seed);
    // The hero's lord and the current lord differ on purpose of comparison: if the two were mixed
    // up, the worlds would no longer match.
    w.heroLord = 3;
    w.currentLord = 2;
    w.dungeonActive = 1;
    w.shownScenario = 5;
}

}  // namespace varnholt::testing
