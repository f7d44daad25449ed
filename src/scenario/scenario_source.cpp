/*
 * Turns scenario source text into sections that can be encoded as game files. The parser goes line
 * by line: a header opens a section, and each following statement is read word by word into that
 * section's module or world. Map terrain cannot be settled until its grid is complete, so grid
 * rows and field values wait in a draft. If no line had an error, a closing pass derives the
 * terrain, lays the field values over it and fills in file names the module left out. Errors are
 * collected with their line number, and parsing goes on until their limit is reached.
 */
#include "scenario/scenario_source.h"

#include <array>
#include <map>

#include "context/scenario_loader.h"
#include "scenario/site_kinds.h"
#include "scenario/source_tokens.h"
#include "scenario/terrain_grid.h"
#include "world/properties.h"

namespace varnholt::scenario {
namespace {

// What a map section collects before its fields can be filled.
struct MapDraft {
    TerrainGrid grid;
    int gridRows = -1;  // rows read so far; -1 before "grid"
    // Line of the "grid" statement, to which Finish() attaches problems of the grid.
    int gridLine = 0;
    // Field values given by "field" statements, applied over the derived terrain; a later statement
    // for the same property wins. Fixed in size, however many statements the source has.
    std::array<Record, kMapSize * kMapSize> fieldValues{};
    // Needed beside the values because 0 can be given on purpose: "class 0" must replace the
    // derived class, while an unmentioned property must not.
    std::array<std::array<bool, kRecordSize>, kMapSize * kMapSize> fieldGiven{};

    // Turns 1-based coordinates into a flat index, column by column: with a map size of 10, field
    // 3 4 is 2 * 10 + 3 = 23.
    static std::size_t Field(int x, int y) { return static_cast<std::size_t>((x - 1) * kMapSize + (y - 1)); }
};

// A word of the source as it appears in a message: long words are cut, so a message stays short.
std::string Shown(const std::string& word) { return word.size() <= 40 ? word : word.substr(0, 40) + "..."; }

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "\"" + string in release builds.
std::string InQuotes(const std::string& word) {
    std::string quoted(1, '"');
    quoted += Shown(word);
    quoted += '"';
    return quoted;
}

// A statement's words after the keyword, consumed from the front.
class Words {
public:
    // Keeps a reference to the tokens, so they must not change while the statement is being read.
    Words(const std::vector<Token>& tokens, std::size_t first) : tokens_(tokens), next_(first) {}
    bool empty() const { return next_ >= tokens_.size(); }
    // Neither peek() nor take() checks the end; callers test empty() first.
    const Token& peek() const { return tokens_[next_]; }
    const Token& take() { return tokens_[next_++]; }

private:
    const std::vector<Token>& tokens_;
    std::size_t next_;
};

// Parses one text. Run() moves the result out, so each source needs a new object.
class Parser {
public:
    explicit Parser(std::vector<std::string>& errors) : errors_(errors) {}

    ScenarioSource Run(std::string_view text);

private:
    // Always returns false, so that a word reader can report and fail in one return statement.
    // Messages past the limit are dropped.
    bool Error(const std::string& message) {
        if (static_cast<int>(errors_.size()) < kMaxReportedErrors)
            errors_.push_back("line " + std::to_string(line_) + ": " + message);
        return false;
    }
    // Ends the loop in Run(), since nothing read after the limit could be reported.
    bool Full() const { return static_cast<int>(errors_.size()) >= kMaxReportedErrors; }

    void Line(std::string_view line);
    void GridRow(std::string_view line);
    void Header(const std::vector<Token>& tokens);
    void ModuleStatement(Section& s, const std::vector<Token>& tokens);
    void MapStatement(Section& s, MapDraft& draft, const std::vector<Token>& tokens);
    void EntryStatement(Section& s, const std::vector<Token>& tokens);
    void Finish();

    // Word readers: each reports what is missing or wrong and returns false.
    bool Number(Words& w, const char* what, int32_t& value);
    bool Index(Words& w, const char* what, int low, int high, int& value);
    bool Text(Words& w, const char* what, std::string& value);
    bool FileName(Words& w, const char* what, std::string& value);
    bool Property(Words& w, Record& record);
    bool Done(Words& w);

    std::vector<std::string>& errors_;
    ScenarioSource source_;
    std::map<std::size_t, MapDraft> drafts_;  // by section index
    // Tells a text that was given from one that was not, even if the given text is empty; Finish()
    // fills in only file names not given.
    std::map<std::size_t, std::array<bool, kModuleTexts>> moduleTextsGiven_;
    std::map<std::pair<std::size_t, int>, bool> declared_;  // (section, record) seen before
    // An index and not a pointer, because adding a section can move the others in memory.
    std::size_t current_ = 0;
    bool inSection_ = false;
    // The line that Error() reports. Finish() sets it back to the line of the section or grid it
    // is looking at.
    int line_ = 0;
    std::vector<Token> tokens_;
};

ScenarioSource Parser::Run(std::string_view text) {
    while (!text.empty() && !Full()) {
        ++line_;
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // An overlong line is reported and skipped. Inside a grid it does not count as a row.
        if (line.size() > kMaxLineBytes)
            Error("the line is longer than " + std::to_string(kMaxLineBytes) + " characters");
        else Line(line);
        // The last line may lack a line break; then `end` is npos and the whole rest is consumed,
        // which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    // The closing pass relies on well-formed rows and would add follow-on messages after a faulty
    // line, so any earlier error skips it. This includes messages already in the caller's list.
    if (errors_.empty()) Finish();
    return std::move(source_);
}

// Decides what a line is: a grid row, a header or a statement of the current section.
void Parser::Line(std::string_view line) {
    if (inSection_) {
        auto draft = drafts_.find(current_);
        // After "grid" every line goes to GridRow() until ten rows are stored, even one that looks
        // like a header. With the tenth row the test fails and statements are read again.
        if (draft != drafts_.end() && draft->second.gridRows >= 0 && draft->second.gridRows < kGridSize) {
            GridRow(line);
            return;
        }
    }
    // One vector for every line: its room stays, so a long line does not cost a fresh allocation.
    std::vector<Token>& tokens = tokens_;
    if (std::string problem = Tokenize(line, tokens); !problem.empty()) {
        Error(problem);
        return;
    }
    if (tokens.empty()) return;
    // A quoted word that begins with "[" is not a header.
    if (!tokens[0].quoted && !tokens[0].text.empty() && tokens[0].text[0] == '[') {
        Header(tokens);
        return;
    }
    if (!inSection_) {
        Error("a statement before the first [section]");
        return;
    }
    // The reference holds for the whole statement, because only Header() adds sections.
    Section& s = source_.sections[current_];
    switch (s.kind) {
    case SectionKind::Module: ModuleStatement(s, tokens); break;
    case SectionKind::Map: MapStatement(s, drafts_[current_], tokens); break;
    case SectionKind::Monsters:
    case SectionKind::Items: EntryStatement(s, tokens); break;
    }
}

// Reduces a line to its map characters: "~ . A A # hill" becomes "~.AA". Spacing between fields is
// therefore free.
void Parser::GridRow(std::string_view line) {
    MapDraft& draft = drafts_[current_];
    std::string row;
    for (char c : line) {
        if (c == '#') break;
        // The carriage return is dropped so that files with Windows line ends give the same rows.
        if (c != ' ' && c != '\t' && c != '\r') row += c;
    }
    if (row.empty()) return;  // blank and comment lines between rows
    // A row of the wrong length is still stored, so the row count goes on and the lines below are
    // not taken for the wrong rows. The error keeps it from reaching the terrain step.
    if (row.size() != kGridSize) Error("a map row needs 10 fields, this one has " + std::to_string(row.size()));
    for (char c : row)
        if (!IsGridCharacter(c)) {
            Error(std::string("unknown map character '") + c + "' (see the legend)");
            break;
        }
    // Line() calls this only while fewer than ten rows are stored, which keeps the index within
    // the grid.
    draft.grid[static_cast<std::size_t>(draft.gridRows++)] = row;
}

// Puts the tokens back together with single spaces and splits the result at its only space. "[map
// isle]" has 10 characters and its space at index 4: the kind is the 3 characters from index 1,
// the name the 10 - 4 - 2 = 4 characters from index 5.
void Parser::Header(const std::vector<Token>& tokens) {
    std::string joined;
    for (const Token& t : tokens) {
        if (t.quoted) {
            Error("a section header takes plain words: [kind name]");
            return;
        }
        joined += (joined.empty() ? "" : " ") + t.text;
    }
    const std::size_t space = joined.find(' ');
    // A second space is refused, so a name cannot contain one, nor may a space stand before the
    // closing bracket.
    if (joined.back() != ']' || space == std::string::npos || joined.find(' ', space + 1) != std::string::npos) {
        Error("a section header is [module NAME], [map NAME], [monsters NAME] or [items NAME]");
        return;
    }
    const std::string kind = joined.substr(1, space - 1);
    const std::string name = joined.substr(space + 1, joined.size() - space - 2);
    static const std::map<std::string, SectionKind> kKinds = {{"module", SectionKind::Module},
                                                              {"map", SectionKind::Map},
                                                              {"monsters", SectionKind::Monsters},
                                                              {"items", SectionKind::Items}};
    auto found = kKinds.find(kind);
    if (found == kKinds.end()) {
        Error("unknown section kind " + InQuotes(kind));
        return;
    }
    if (!IsSafeScenarioName(name)) {
        Error(InQuotes(name) + " cannot be a file name");
        return;
    }
    // Only the same kind and name together clash; a module and its map may share a name.
    if (source_.Find(found->second, name)) {
        Error("a second [" + kind + " " + Shown(name) + "]");
        return;
    }
    if (static_cast<int>(source_.sections.size()) >= kMaxSections) {
        Error("more than " + std::to_string(kMaxSections) + " sections");
        return;
    }
    Section section;
    section.kind = found->second;
    section.name = name;
    section.line = line_;
    // Each part gets a world of its own, into which its statements write. A module keeps its data
    // in the section itself, and its world pointer stays null.
    if (section.kind != SectionKind::Module) section.world = std::make_unique<World>();
    source_.sections.push_back(std::move(section));
    current_ = source_.sections.size() - 1;
    inSection_ = true;
    // Creates the draft at once, with its row count at -1, so that Line() can see no grid has
    // begun.
    if (found->second == SectionKind::Map) drafts_[current_];
}

bool Parser::Number(Words& w, const char* what, int32_t& value) {
    if (w.empty()) return Error(std::string("missing ") + what);
    const Token& t = w.take();
    if (!ParseInteger(t, value)) return Error(std::string(what) + " must be a whole number, not " + InQuotes(t.text));
    return true;
}

// Both limits are included. `value` is written only after the range test, so callers can use it as
// an index once this returns true.
bool Parser::Index(Words& w, const char* what, int low, int high, int& value) {
    int32_t v = 0;
    if (!Number(w, what, v)) return false;
    if (v < low || v > high)
        return Error(std::string(what) + " must be " + std::to_string(low) + ".." + std::to_string(high));
    value = v;
    return true;
}

// Accepts quoted and plain words alike. `value` is already overwritten when the length test fails.
bool Parser::Text(Words& w, const char* what, std::string& value) {
    if (w.empty()) return Error(std::string("missing ") + what);
    value = w.take().text;
    if (value.size() > kMaxRecordText) return Error(std::string(what) + " is longer than 255 characters");
    return true;
}

bool Parser::FileName(Words& w, const char* what, std::string& value) {
    if (!Text(w, what, value)) return false;
    if (!IsSafeScenarioName(value)) return Error(InQuotes(value) + " cannot be a file name");
    return true;
}

// Reads a property number and its value, and changes the record only when both are valid.
bool Parser::Property(Words& w, Record& record) {
    int p = 0;
    int32_t v = 0;
    if (!Index(w, "property", kFirstStoredProperty, kLastStoredProperty, p) || !Number(w, "value", v)) return false;
    record[static_cast<std::size_t>(p)] = v;
    return true;
}

// Called after the last expected word, so that surplus words are reported instead of ignored.
bool Parser::Done(Words& w) {
    if (w.empty()) return true;
    return Error("unexpected " + InQuotes(w.peek().text));
}

void Parser::ModuleStatement(Section& s, const std::vector<Token>& tokens) {
    const std::string& keyword = tokens[0].text;
    Words w(tokens, 1);
    auto& given = moduleTextsGiven_[current_];
    // Stores one text and marks it as given. `fileName` selects the stricter reader for texts that
    // name a file.
    auto setText = [&](int index, bool fileName, const char* what) {
        std::string value;
        if (fileName ? FileName(w, what, value) : Text(w, what, value)) {
            s.module.texts[static_cast<std::size_t>(index)] = value;
            given[static_cast<std::size_t>(index)] = true;
            Done(w);
        }
    };
    if (keyword == "title") setText(kModuleTitle, false, "title");
    else if (keyword == "description") setText(kModuleDescription, false, "description");
    else if (keyword == "map") setText(kModuleMapName, true, "map file name");
    else if (keyword == "monsters") setText(kModuleMonsterName, true, "monster file name");
    else if (keyword == "items") setText(kModuleItemName, true, "item file name");
    else if (keyword == "text") {
        // A text set by number is marked as given just like one set by keyword.
        int index = 0;
        if (Index(w, "text number", 0, kModuleTexts - 1, index)) setText(index, false, "text");
    } else if (keyword == "value") {
        int index = 0;
        int32_t value = 0;
        if (Index(w, "value number", 0, kScenarioValues - 1, index) && Number(w, "value", value) && Done(w))
            s.module.values[static_cast<std::size_t>(index)] = value;
    } else {
        Error("unknown module statement " + InQuotes(keyword));
    }
}

// Lord and site statements write straight into the section's world; field values and the grid go
// to the draft. Clauses take effect from left to right, so a later one wins.
void Parser::MapStatement(Section& s, MapDraft& draft, const std::vector<Token>& tokens) {
    World& world = *s.world;
    const std::string& keyword = tokens[0].text;
    Words w(tokens, 1);
    if (keyword == "grid") {
        if (draft.gridRows >= 0) {
            Error("a second grid");
            return;
        }
        if (Done(w)) {
            // From the next line on, Line() treats the input as rows of this grid.
            draft.gridRows = 0;
            draft.gridLine = line_;
        }
    } else if (keyword == "scenario") {
        int32_t value = 0;
        // The same cell as "setting 2"; whichever statement comes later wins.
        if (Number(w, "scenario number", value) && Done(w)) world.scenarioSettings[2] = value;
    } else if (keyword == "setting") {
        int index = 0;
        int32_t value = 0;
        if (Index(w, "setting number", 0, kScenarioValues - 1, index) && Number(w, "value", value) && Done(w))
            world.scenarioSettings[static_cast<std::size_t>(index)] = value;
    } else if (keyword == "lord") {
        int l = 0;
        if (!Index(w, "lord number", 1, kLordCount, l)) return;
        Record& lord = world.lords[l];
        // Only the first statement for a lord puts it in play. After "lord 3 absent", a later
        // "lord 3 name ..." leaves it absent.
        if (!declared_[{current_, l}]) lord[lord::kInPlay] = 1;
        declared_[{current_, l}] = true;
        while (!w.empty()) {
            const std::string clause = w.take().text;
            int32_t x = 0, y = 0;
            if (clause == "castle") {
                // Both numbers are read before either is stored. Whether they lie on the map is
                // not tested here but in the scenario check.
                if (!Number(w, "castle x", x) || !Number(w, "castle y", y)) return;
                lord[lord::kCastleX] = x;
                lord[lord::kCastleY] = y;
            } else if (clause == "absent") {
                lord[lord::kInPlay] = 0;
            } else if (clause == "name") {
                if (!Text(w, "faction name", world.factionNames[static_cast<std::size_t>(l)])) return;
            } else if (clause == "prop") {
                if (!Property(w, lord)) return;
            } else {
                Error("unknown lord clause " + InQuotes(clause) + " (castle, absent, name, prop)");
                return;
            }
        }
    } else if (keyword == "site") {
        int n = 0;
        if (!Index(w, "site number", 1, kSiteCount, n)) return;
        Record& site = world.sites[n];
        // Adding 100 keeps sites apart from lords in the shared map of seen records: site 1 is
        // stored as 101, lord 1 as 1. The flag works as it does for lords.
        if (!declared_[{current_, n + 100}]) site[site::kActive] = 1;
        declared_[{current_, n + 100}] = true;
        while (!w.empty()) {
            const Token& token = w.take();
            const std::string clause = token.text;
            int32_t a = 0, b = 0;
            // Kind names are tried before the clause words, and only when unquoted. A bare number
            // comes next, so "site 1 -1 at 5 6" sets kind -1.
            if (const int32_t* kind = SiteKindByName(clause); kind && !token.quoted) {
                site[site::kKind] = *kind;
            } else if (ParseInteger(token, a)) {
                site[site::kKind] = a;
            } else if (clause == "kind") {
                if (!Number(w, "site kind", a)) return;
                site[site::kKind] = a;
            } else if (clause == "at") {
                if (!Number(w, "site x", a) || !Number(w, "site y", b)) return;
                site[site::kX] = a;
                site[site::kY] = b;
            } else if (clause == "inactive") {
                site[site::kActive] = 0;
            } else if (clause == "timer" || clause == "owner" || clause == "level") {
                if (!Number(w, clause.c_str(), a)) return;
                // The three words share one reader and differ only in the property they set.
                site[clause == "timer" ? site::kTimer : clause == "owner" ? site::kOwner : site::kCityLevel] = a;
            } else if (clause == "prop") {
                if (!Property(w, site)) return;
            } else {
                Error("unknown site clause " + InQuotes(clause) +
                      " (a kind, kind, at, inactive, timer, owner, level, prop)");
                return;
            }
        }
    } else if (keyword == "field") {
        int x = 0, y = 0;
        // The range test is essential, because x and y become an index into the draft's arrays.
        if (!Index(w, "field x", 1, kMapSize, x) || !Index(w, "field y", 1, kMapSize, y)) return;
        while (!w.empty()) {
            const std::string clause = w.take().text;
            int property = 0;
            int32_t value = 0;
            if (clause == "class") property = field::kTerrainClass;
            else if (clause == "tile") property = field::kTileCode;
            else if (clause == "prop") {
                if (!Index(w, "property", kFirstStoredProperty, kLastStoredProperty, property)) return;
            } else {
                Error("unknown field clause " + InQuotes(clause) + " (class, tile, prop)");
                return;
            }
            if (!Number(w, "value", value)) return;
            // Kept in the draft because Finish() writes the derived terrain over the class and
            // tile of every field. This also lets "field" statements stand before the grid.
            draft.fieldValues[MapDraft::Field(x, y)][static_cast<std::size_t>(property)] = value;
            draft.fieldGiven[MapDraft::Field(x, y)][static_cast<std::size_t>(property)] = true;
        }
    } else {
        Error("unknown map statement " + InQuotes(keyword));
    }
}

// Monster and item rows: the number, optionally the table columns, then clauses.
void Parser::EntryStatement(Section& s, const std::vector<Token>& tokens) {
    // Both tables share this code; the kind of section selects the record, the column order and
    // the texts.
    const bool monsters = s.kind == SectionKind::Monsters;
    // Starts at word 0, since these lines have no keyword and begin with the entry's number.
    Words w(tokens, 0);
    int n = 0;
    if (!Index(w, monsters ? "monster number" : "item number", 1, monsters ? kMonsterCount : kItemCount, n)) return;
    Record& record = monsters ? s.world->monsters[n] : s.world->items[n];
    auto& texts = monsters ? s.world->monsterTexts.texts[static_cast<std::size_t>(n)]
                           : s.world->itemTexts.texts[static_cast<std::size_t>(n)];
    if (!declared_[{current_, n}]) record[1] = 1;  // a listed entry is present
    declared_[{current_, n}] = true;

    // The columns come all together or not at all. A line whose second word is "prop" or "text"
    // changes just those values, so an entry can be amended by a later line.
    if (!w.empty() && w.peek().text != "prop" && w.peek().text != "text") {
        static constexpr int kMonsterColumns[] = {monster::kLevel, monster::kKind, monster::kEncounterClass,
                                                  monster::kVoice};
        static constexpr int kItemColumns[] = {item::kKind,       item::kLevel,         item::kRarity,
                                               item::kHitQuality, item::kDamageQuality, item::kHealthQuality,
                                               item::kHealQuality};
        static constexpr const char* kMonsterNames[] = {"level", "kind", "class", "voice"};
        static constexpr const char* kItemNames[] = {"kind", "level", "rarity", "hit", "damage", "health", "heal"};
        // Must match the lengths of the column lists above. A monster line such as 12 4 1 2 0
        // "Grey Wolf" wolf sets level 4, kind 1, class 2 and voice 0, then name and picture.
        const int columns = monsters ? 4 : 7;
        for (int c = 0; c < columns; ++c) {
            int32_t value = 0;
            if (!Number(w, monsters ? kMonsterNames[c] : kItemNames[c], value)) return;
            record[static_cast<std::size_t>(monsters ? kMonsterColumns[c] : kItemColumns[c])] = value;
        }
        static constexpr int kMonsterTexts[] = {monster::kNameText, monster::kPictureText};
        static constexpr int kItemTexts[] = {item::kNameText, item::kPictureText, item::kShortNameText};
        static constexpr const char* kMonsterTextNames[] = {"name", "picture"};
        static constexpr const char* kItemTextNames[] = {"name", "picture", "short name"};
        // An item has one text more than a monster, its short name.
        for (int t = 0; t < (monsters ? 2 : 3); ++t) {
            const int index = monsters ? kMonsterTexts[t] : kItemTexts[t];
            if (!Text(w, monsters ? kMonsterTextNames[t] : kItemTextNames[t], texts[static_cast<std::size_t>(index)]))
                return;
        }
    }
    while (!w.empty()) {
        const std::string clause = w.take().text;
        if (clause == "prop") {
            if (!Property(w, record)) return;
        } else if (clause == "text") {
            int index = 0;
            if (!Index(w, "text number", 1, kFileTexts, index) ||
                !Text(w, "text", texts[static_cast<std::size_t>(index)]))
                return;
        } else {
            Error("unknown clause " + InQuotes(clause) + " (prop, text)");
            return;
        }
    }
}

// Completes the sections once the whole text is known. Problems in one section do not stop the
// others from being examined.
void Parser::Finish() {
    for (std::size_t i = 0; i < source_.sections.size(); ++i) {
        Section& s = source_.sections[i];
        // Points messages at the section's header, as no single statement is at fault.
        line_ = s.line;
        if (s.kind == SectionKind::Map) {
            MapDraft& draft = drafts_[i];
            if (draft.gridRows < 0) {
                Error("map " + s.name + " has no grid");
                continue;
            }
            line_ = draft.gridLine;
            if (draft.gridRows < kGridSize) {
                Error("the grid of map " + s.name + " has " + std::to_string(draft.gridRows) + " of 10 rows");
                continue;
            }
            std::vector<GridProblem> problems;
            const TerrainMap terrain = DeriveTerrain(draft.grid, problems);
            for (const GridProblem& p : problems)
                Error("map field " + std::to_string(p.x) + " " + std::to_string(p.y) + ": " + p.message);
            // The derived terrain counts from 0 and the world's fields from 1, hence the shift by
            // one.
            for (int x = 1; x <= kMapSize; ++x)
                for (int y = 1; y <= kMapSize; ++y) {
                    const Terrain& t = terrain[static_cast<std::size_t>(x - 1)][static_cast<std::size_t>(y - 1)];
                    s.world->field(x, y)[field::kTerrainClass] = t.terrainClass;
                    s.world->field(x, y)[field::kTileCode] = t.tile;
                }
            // Has to follow the loop above, which would otherwise overwrite the given class and
            // tile values.
            for (int x = 1; x <= kMapSize; ++x)
                for (int y = 1; y <= kMapSize; ++y)
                    for (int p = kFirstStoredProperty; p <= kLastStoredProperty; ++p)
                        if (draft.fieldGiven[MapDraft::Field(x, y)][static_cast<std::size_t>(p)])
                            s.world->field(x, y)[p] =
                                draft.fieldValues[MapDraft::Field(x, y)][static_cast<std::size_t>(p)];
        }
        if (s.kind == SectionKind::Module) {
            // For a module without any text statement the lookup creates an entry with every flag
            // false.
            const auto& given = moduleTextsGiven_[i];
            const std::pair<int, SectionKind> files[] = {{kModuleMapName, SectionKind::Map},
                                                         {kModuleMonsterName, SectionKind::Monsters},
                                                         {kModuleItemName, SectionKind::Items}};
            for (auto [text, kind] : files) {
                // A name that was given is kept even if this source has no such section; the part
                // may come from elsewhere.
                if (given[static_cast<std::size_t>(text)]) continue;
                const Section* only = nullptr;
                int count = 0;
                for (const Section& other : source_.sections)
                    if (other.kind == kind) {
                        only = &other;
                        ++count;
                    }
                // With no section there is nothing to take the name from, and with two or more the
                // choice would be arbitrary.
                if (count != 1) {
                    Error("module " + s.name + " must name its " + Extension(kind) + " file: the source has " +
                          std::to_string(count) + " such sections");
                    continue;
                }
                s.module.texts[static_cast<std::size_t>(text)] = only->name;
            }
        }
    }
}

}  // namespace

// Names must match exactly, including case. The pointer is valid only until the list of sections
// changes.
const Section* ScenarioSource::Find(SectionKind kind, const std::string& name) const {
    for (const Section& s : sections)
        if (s.kind == kind && s.name == name) return &s;
    return nullptr;
}

// The text after the switch is reached only by a value outside the enumeration.
const char* Extension(SectionKind kind) {
    switch (kind) {
    case SectionKind::Module: return kModuleExtension;
    case SectionKind::Map: return kMapExtension;
    case SectionKind::Monsters: return kMonsterExtension;
    case SectionKind::Items: return kItemExtension;
    }
    return "";
}

// New messages are added to `errors`, which should be empty at the start. If any are there
// afterwards, the returned source is incomplete.
ScenarioSource ParseScenarioSource(std::string_view text, std::vector<std::string>& errors) {
    Parser parser(errors);
    return parser.Run(text);
}

// Every kind except a module needs its world, which the parser creates with the section; a section
// built by hand must supply one.
std::string EncodeSection(const Section& section) {
    switch (section.kind) {
    case SectionKind::Module: return EncodeModule(section.module);
    case SectionKind::Map: return EncodeMap(*section.world);
    case SectionKind::Monsters: return EncodeMonsters(*section.world);
    case SectionKind::Items: return EncodeItems(*section.world);
    }
    return {};
}

}  // namespace varnholt::scenario
