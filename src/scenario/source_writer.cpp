/*
 * Turns scenario modules and world records back into text sections, each opened by a bracketed
 * heading. The record sections share one method: a readable line is built while an `implied`
 * record collects what that line already says, and PropLines then writes each stored property
 * where the real record differs. The map grid works the same way, with the terrain derived from a
 * guessed grid as the implied part. A new readable clause therefore has to update `implied` too,
 * or its value is written twice.
 */
#include "scenario/source_writer.h"

#include <cstdio>

#include "context/scenario_loader.h"
#include "scenario/site_kinds.h"
#include "scenario/source_tokens.h"
#include "scenario/terrain_grid.h"
#include "world/properties.h"

namespace varnholt::scenario {
namespace {

constexpr int kPropsPerLine = 6;

std::string Num(int32_t value) { return std::to_string(value); }

// Left-aligns a column so the tables stay readable.
std::string Pad(const std::string& text, std::size_t width) {
    // A text that fills or exceeds its column still gets one space, so neighbouring columns never
    // run together: "12345" at width 5 becomes "12345 ".
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

// "prop P V" clauses for every property where `actual` differs from what the readable part of the
// line already gives (`implied`), continued on lines of their own that start with `lead`.
std::string PropLines(const std::string& lead, const Record& actual, const Record& implied) {
    std::string out;
    int onLine = 0;
    for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p) {
        // A zero is written as well where the line implies something else; skipping zeros in
        // general would lose it.
        if (actual[static_cast<std::size_t>(p)] == implied[static_cast<std::size_t>(p)]) continue;
        // The lead is written only when a clause follows, so equal records give an empty string.
        // Eight differences give one line of six clauses and one of two, both starting with the
        // lead.
        if (onLine == 0) out += lead;
        out += " prop " + Num(p) + " " + Num(actual[static_cast<std::size_t>(p)]);
        if (++onLine == kPropsPerLine) {
            out += "\n";
            onLine = 0;
        }
    }
    if (onLine > 0) out += "\n";
    return out;
}

// Looks at the same range of properties that PropLines compares; anything outside that range does
// not keep a record from counting as empty.
bool IsEmpty(const Record& record) {
    for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p)
        if (record[static_cast<std::size_t>(p)] != 0) return false;
    return true;
}

std::string LordLines(const World& world) {
    std::string out;
    for (int l = 1; l <= kLordCount; ++l) {
        const Record& lord = world.lords[l];
        const std::string& name = world.factionNames[static_cast<std::size_t>(l)];
        // A lord with a name but no values still needs a line, or the name would be lost.
        if (IsEmpty(lord) && name.empty()) continue;
        Record implied{};
        // A bare lord line stands for a lord in play. A 0 is written as "absent" below, while a
        // value such as 2 differs from the implied 1 and comes out as a prop clause.
        implied[lord::kInPlay] = 1;
        std::string line = "lord " + Num(l);
        // One coordinate other than 0 is enough, since the clause carries both: x 0 and y 5 give
        // "castle 0 5".
        if (lord[lord::kCastleX] != 0 || lord[lord::kCastleY] != 0) {
            line += " castle " + Num(lord[lord::kCastleX]) + " " + Num(lord[lord::kCastleY]);
            implied[lord::kCastleX] = lord[lord::kCastleX];
            implied[lord::kCastleY] = lord[lord::kCastleY];
        }
        if (lord[lord::kInPlay] == 0) {
            line += " absent";
            implied[lord::kInPlay] = 0;
        }
        if (!name.empty()) line += " name " + Quote(name);
        out += line + "\n" + PropLines("lord " + Num(l), lord, implied);
    }
    return out;
}

std::string SiteLines(const World& world) {
    std::string out;
    for (int s = 1; s <= kSiteCount; ++s) {
        const Record& site = world.sites[s];
        if (IsEmpty(site)) continue;
        Record implied{};
        implied[site::kActive] = 1;
        std::string line = "site " + Pad(Num(s), 2);
        const int32_t kind = site[site::kKind];
        if (kind != 0) {
            // The result is null for a kind that has no word. Its number is written instead, so
            // the kind still reaches the text.
            const char* word = SiteKindName(kind);
            line += word ? Pad(word, 10) : "kind " + Num(kind);
            implied[site::kKind] = kind;
        }
        if (site[site::kX] != 0 || site[site::kY] != 0) {
            line += " at " + Num(site[site::kX]) + " " + Num(site[site::kY]);
            implied[site::kX] = site[site::kX];
            implied[site::kY] = site[site::kY];
        }
        if (site[site::kActive] == 0) {
            line += " inactive";
            implied[site::kActive] = 0;
        }
        // A zero needs no word because `implied` holds 0 for these properties. A value written
        // here is copied to `implied`, which keeps PropLines from repeating it.
        for (auto [word, property] : {std::pair{"timer", site::kTimer}, std::pair{"owner", site::kOwner},
                                      std::pair{"level", site::kCityLevel}}) {
            if (site[static_cast<std::size_t>(property)] == 0) continue;
            line += std::string(" ") + word + " " + Num(site[static_cast<std::size_t>(property)]);
            implied[static_cast<std::size_t>(property)] = site[static_cast<std::size_t>(property)];
        }
        out += line + "\n" + PropLines("site " + Num(s), site, implied);
    }
    return out;
}

std::string GridLines(const World& world) {
    // World fields count from 1 and the terrain map from 0, hence the shifts by one here and
    // below.
    TerrainMap terrain{};
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y)
            terrain[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)] = {
                world.field(x, y)[field::kTerrainClass], world.field(x, y)[field::kTileCode]};
    const TerrainGrid grid = GuessGrid(terrain);
    std::vector<GridProblem> problems;
    // This is what a reader of the guessed grid gets. The problem list is not read, because each
    // difference from the real fields is written out below in any case.
    const TerrainMap derived = DeriveTerrain(grid, problems);

    std::string out = "grid\n";
    for (const std::string& row : grid) {
        out += "  ";
        // Each character is followed by a space, and the last space of the row is then turned into
        // the line end, so "~.^" is written as "~ . ^".
        for (char c : row) (out += c) += ' ';
        out.back() = '\n';
    }
    // Whatever the grid does not give is written field by field.
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) {
            const Record& actual = world.field(x, y);
            const Terrain& t = derived[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)];
            std::string line;
            int onLine = 0;
            for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p) {
                // The grid speaks only for terrain class and tile; the other properties count as
                // 0. If field 3 4 derives to tile 101 but really has 109, it gets "field 3 4 tile
                // 109".
                const int32_t implied = p == field::kTerrainClass ? t.terrainClass : p == field::kTileCode ? t.tile : 0;
                const int32_t value = actual[static_cast<std::size_t>(p)];
                if (value == implied) continue;
                if (onLine == 0) line += "field " + Num(x) + " " + Num(y);
                if (p == field::kTerrainClass) line += " class " + Num(value);
                else if (p == field::kTileCode) line += " tile " + Num(value);
                else line += " prop " + Num(p) + " " + Num(value);
                // A seventh difference starts a new line, and the reset counter makes that line
                // repeat the field's coordinates.
                if (++onLine == kPropsPerLine) {
                    line += "\n";
                    onLine = 0;
                }
            }
            if (onLine > 0) line += "\n";
            out += line;
        }
    return out;
}

// A monster or item table: the readable columns and texts first, the rest as clauses.
struct Columns {
    // Brings its own line end. The captions have to follow the order of `properties` and then
    // `texts`, since the columns are written in that order.
    const char* heading;
    std::vector<int> properties;
    std::vector<int> texts;
};

// Writes the heading and a row for each used entry, followed by that entry's clause lines and
// numbered texts. These extra lines start with the entry number, which ties them to their row.
template <std::size_t N, std::size_t T>
std::string EntryLines(const Columns& columns, int count, const RecordTable<N>& table,
                       const TextTable<N, T, std::string>& texts) {
    std::string out = columns.heading;
    for (int e = 1; e <= count; ++e) {
        const Record& record = table[e];
        bool hasText = false;
        // Texts outside the columns count too, so an entry that has nothing but such a text is
        // kept.
        for (int t = 1; t <= kFileTexts; ++t) hasText = hasText || !texts.get(e, t).empty();
        if (IsEmpty(record) && !hasText) continue;
        Record implied{};
        // Property 1 counts as 1 for a listed entry, unless it is one of the columns, whose value
        // then replaces this one.
        implied[1] = 1;
        std::string line = Pad(Num(e), 5);
        for (int p : columns.properties) {
            // The columns carry no words and are told apart by position, so a zero has to be
            // written here and cannot be left out as in the clauses.
            line += Pad(Num(record[static_cast<std::size_t>(p)]), 6);
            implied[static_cast<std::size_t>(p)] = record[static_cast<std::size_t>(p)];
        }
        // Empty texts are written for the same reason: a gap would move the next text into the
        // wrong column.
        for (int t : columns.texts) line += Pad(Quote(texts.get(e, t)), 22);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        out += line + "\n" + PropLines(Num(e), record, implied);
        for (int t = 1; t <= kFileTexts; ++t) {
            // Texts that already stand in a column are left out here, so none is written twice.
            bool column = false;
            for (int c : columns.texts) column = column || c == t;
            if (!column && !texts.get(e, t).empty())
                out += Num(e) + " text " + Num(t) + " " + Quote(texts.get(e, t)) + "\n";
        }
    }
    return out;
}

}  // namespace

std::string FormatModule(const std::string& name, const ScenarioModule& module) {
    std::string out = "[module " + name + "]\n";
    // Returns a reference into `module`, so the texts are not copied on each look.
    auto text = [&](int index) -> const std::string& { return module.texts[static_cast<std::size_t>(index)]; };
    if (!text(kModuleTitle).empty()) out += "title " + Quote(text(kModuleTitle)) + "\n";
    if (!text(kModuleDescription).empty()) out += "description " + Quote(text(kModuleDescription)) + "\n";
    for (auto [index, word] : {std::pair{kModuleMapName, "map"}, std::pair{kModuleMonsterName, "monsters"},
                               std::pair{kModuleItemName, "items"}}) {
        // An empty or odd name is kept as a plain text, so the compiler does not fill in a default.
        if (IsPlainName(text(index))) out += std::string(word) + " " + text(index) + "\n";
        else out += "text " + Num(index) + " " + Quote(text(index)) + "\n";
    }
    for (int t : {0, 2, 4, 5, 7})
        if (!text(t).empty()) out += "text " + Num(t) + " " + Quote(text(t)) + "\n";
    // Zeros are left out, so a value that is not listed stands for 0.
    for (int v = 0; v < kScenarioValues; ++v)
        if (module.values[static_cast<std::size_t>(v)] != 0)
            out += "value " + Num(v) + " " + Num(module.values[static_cast<std::size_t>(v)]) + "\n";
    return out;
}

std::string FormatMap(const std::string& name, const World& world) {
    std::string out = "[map " + name + "]\n";
    // Setting 2 has a word of its own and is written even when it is 0. The loop below passes over
    // it so that it does not appear twice.
    out += "scenario " + Num(world.scenarioSettings[2]) + "\n";
    for (int s = 0; s < kScenarioValues; ++s)
        if (s != 2 && world.scenarioSettings[static_cast<std::size_t>(s)] != 0)
            out += "setting " + Num(s) + " " + Num(world.scenarioSettings[static_cast<std::size_t>(s)]) + "\n";
    out += LordLines(world);
    out += SiteLines(world);
    out += GridLines(world);
    return out;
}

std::string FormatMonsters(const std::string& name, const World& world) {
    // Moving a property or text in these lists moves its column, so the caption in the heading has
    // to move with it.
    static const Columns kColumns = {"#no  level kind  class voice name                  picture\n",
                                     {monster::kLevel, monster::kKind, monster::kEncounterClass, monster::kVoice},
                                     {monster::kNameText, monster::kPictureText}};
    return "[monsters " + name + "]\n" + EntryLines(kColumns, kMonsterCount, world.monsters, world.monsterTexts);
}

std::string FormatItems(const std::string& name, const World& world) {
    static const Columns kColumns = {
        "#no  kind  level rar.  hit   dmg   hlth  heal  name                  picture               short\n",
        {item::kKind, item::kLevel, item::kRarity, item::kHitQuality, item::kDamageQuality, item::kHealthQuality,
         item::kHealQuality},
        {item::kNameText, item::kPictureText, item::kShortNameText}};
    return "[items " + name + "]\n" + EntryLines(kColumns, kItemCount, world.items, world.itemTexts);
}

}  // namespace varnholt::scenario
