#include "shipped_games.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "campaign/turn_cycle.h"
#include "context/scenario_loader.h"
#include "display/map_display.h"
#include "dungeon/combat.h"
#include "dungeon/dungeon_entry.h"
#include "dungeon/exploration.h"
#include "events/sites.h"
#include "events/spawns.h"
#include "program/new_game.h"
#include "program/timers.h"
#include "scenario/scenario_source.h"
#include "world/properties.h"
#include "world/scenario_table.h"

namespace varnholt::fuzzing {
namespace {

namespace fs = std::filesystem;

constexpr int kOpeningSpawnPasses = 11;  // as the new game route
constexpr int kOpeningSiteUpdates = 12;

// Every section of every shipped source, encoded, by kind and name.
std::map<std::pair<scenario::SectionKind, std::string>, std::string> CompileShippedSources() {
    std::map<std::pair<scenario::SectionKind, std::string>, std::string> sections;
    for (const auto& entry : fs::directory_iterator(fs::path(VARNHOLT_SOURCE_DIR) / "data" / "scenarios")) {
        if (entry.path().extension() != ".scn") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::vector<std::string> errors;
        const scenario::ScenarioSource source = scenario::ParseScenarioSource(text, errors);
        if (!errors.empty()) std::abort();  // the shipped sources compile in every build
        for (const scenario::Section& section : source.sections)
            sections[{section.kind, section.name}] = scenario::EncodeSection(section);
    }
    return sections;
}

}  // namespace

const ScenarioFiles& ShippedScenario(int k) {
    static const auto sections = CompileShippedSources();
    static const std::vector<ScenarioFiles> scenarios = [] {
        auto find = [](scenario::SectionKind kind, const std::string& name) -> std::string_view {
            auto found = sections.find({kind, name});
            if (found == sections.end()) std::abort();
            return found->second;
        };
        std::vector<ScenarioFiles> all;
        for (const ScenarioEntry& entry : kScenarios) {
            ScenarioFiles files;
            files.module = find(scenario::SectionKind::Module, entry.baseName);
            RecordReader reader(files.module);
            ScenarioModule module;
            if (!DecodeModule(reader, module).empty()) std::abort();
            files.map = find(scenario::SectionKind::Map, module.texts[kModuleMapName]);
            files.monsters = find(scenario::SectionKind::Monsters, module.texts[kModuleMonsterName]);
            files.items = find(scenario::SectionKind::Items, module.texts[kModuleItemName]);
            all.push_back(files);
        }
        return all;
    }();
    return scenarios[static_cast<std::size_t>(k - 1)];
}

namespace {

// Scenario k's item table and texts, decoded once.
const World& DecodedItems(int k) {
    static std::map<int, std::unique_ptr<World>> decoded;
    auto& world = decoded[k];
    if (!world) {
        world = std::make_unique<World>();
        RecordReader reader(ShippedScenario(k).items);
        if (!DecodeScenarioFile(ScenarioFile::Items, "items", reader, *world).empty()) std::abort();
    }
    return *world;
}

}  // namespace

std::string LoadScenario(Game& game, int k, std::string_view moduleBytes, std::string_view map,
                         std::string_view monsters) {
    RecordReader moduleReader(moduleBytes);
    ScenarioModule module;
    if (std::string error = DecodeModule(moduleReader, module); !error.empty()) return error;
    // The loader reads into a copy of the world; the game here is new, so it reads into the world.
    World& w = game.world;
    w.moduleValues = module.values;
    w.moduleTexts = module.texts;
    const std::pair<ScenarioFile, std::string_view> parts[] = {{ScenarioFile::Map, map},
                                                               {ScenarioFile::Monsters, monsters}};
    for (const auto& [which, bytes] : parts) {
        RecordReader reader(bytes);
        if (std::string error = DecodeScenarioFile(which, "fuzzed", reader, w); !error.empty()) return error;
    }
    w.items = DecodedItems(k).items;
    w.itemTexts = DecodedItems(k).itemTexts;
    return {};
}

void BeginGame(Game& game, int human) {
    World& w = game.world;
    ApplyNewGameDefaults(w);
    for (int l = 1; l <= kLordCount; ++l) w.lords[l][lord::kController] = l == human ? lord::kHuman : lord::kComputer;
    SetDifficultyOfLordsInPlay(w, 3);
    w.setModuleLoaded(true);
    for (int i = 0; i < kOpeningSpawnPasses; ++i) PlaceSpawns(game, false);
    for (int i = 0; i < kOpeningSiteUpdates; ++i) UpdateSites(game);
}

void WalkDungeon(Game& game) {
    World& w = game.world;
    for (int step = 0; step < 12 && w.dungeonActive == 1 && w.inDungeon; ++step) {
        MoveHeroToward(game, step % 4);
        for (int blow = 0; blow < 40 && game.dungeon.fight.shown; ++blow) {
            HeroAction(game, blow % 5 == 4 ? Attack::Strike : Attack::Thrust);
            HandleTick(game, TimerId::FightCooldown);
            HandleTick(game, TimerId::OpponentBlow);
        }
    }
}

void PlayOn(Game& game) {
    World& w = game.world;
    RedrawMap(game, true, false);
    // Turn hand-overs: a computer turn runs inside, its timer hands on; a human turn is skipped. A
    // battle that began runs on the enemy clock (the player gives no command) until it ends.
    for (int handOver = 0; handOver < 6 && !w.gameOver; ++handOver) {
        if (game.port.TimerRunning(TimerId::ComputerTurnDone)) HandleTick(game, TimerId::ComputerTurnDone);
        else EndTurnNow(game);
        for (int tick = 0; tick < 300 && BattleRunning(game) && !w.gameOver; ++tick)
            HandleTick(game, TimerId::EnemyClock);
    }
    if (w.gameOver || !World::IsLord(w.currentLord) || w.lords[w.currentLord][lord::kInPlay] <= 0) return;

    // The current lord's hero goes into a dungeon: the wait screen's ticks generate the floor (a few
    // tries only: a try may take ten thousand attempts).
    EnterDungeon(game);
    HandleTick(game, TimerId::WaitMinimum);
    for (int tick = 0; tick < 2 && game.port.TimerRunning(TimerId::WaitDots); ++tick)
        HandleTick(game, TimerId::WaitDots);
    if (game.port.TimerRunning(TimerId::DungeonShow)) HandleTick(game, TimerId::DungeonShow);
    WalkDungeon(game);
}

const SavegameBytes& SavedGame(int k) {
    static std::map<int, SavegameBytes> saved;
    auto found = saved.find(k);
    if (found != saved.end()) return found->second;
    QuietGame q;
    const ScenarioFiles& files = ShippedScenario(k);
    if (!LoadScenario(q.game, k, files.module, files.map, files.monsters).empty()) std::abort();
    BeginGame(q.game, 1);
    PlayOn(q.game);
    return saved.emplace(k, EncodeSavegame(q.game.world)).first->second;
}

EditedFiles::EditedFiles(std::vector<std::string_view> files, const uint8_t* edits, std::size_t size)
    : views_(std::move(files)), copies_(views_.size()) {
    std::vector<bool> copied(views_.size(), false);
    for (std::size_t at = 0; at + 6 <= size; at += 6) {
        const std::size_t which = (edits[at] & 3u) % views_.size();
        if (!copied[which]) {
            copies_[which] = std::string(views_[which]);
            copied[which] = true;
        }
        std::string& file = copies_[which];
        const uint32_t offset = static_cast<uint32_t>(edits[at + 1]) | static_cast<uint32_t>(edits[at + 2]) << 8 |
                                static_cast<uint32_t>(edits[at + 3]) << 16 | static_cast<uint32_t>(edits[at + 4]) << 24;
        if (edits[at] & 4u) file.resize(offset % (file.size() + 1024));
        else if (!file.empty()) file[offset % file.size()] = static_cast<char>(edits[at + 5]);
        views_[which] = file;
    }
}

}  // namespace varnholt::fuzzing
