// Saving a game into a slot and loading it back, against writing and reading the same bytes raw (one
// plain write or read per file, nothing encoded, decoded, staged or flushed). The counter "ratio" is
// the game's time / raw time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "persist/savegame_files.h"
#include "persist/savegame_format.h"

namespace {

using namespace varnholt;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct SlotOnDisk {
    fs::path folder = fs::temp_directory_path() / "varnholt-bench-savegame";
    fs::path ints = folder / "Savegame01.int";
    fs::path texts = folder / "Savegame01.str";
    fs::path rawInts = folder / "raw.int";
    fs::path rawTexts = folder / "raw.str";
    std::unique_ptr<World> world = std::make_unique<World>();

    SlotOnDisk() {
        fs::create_directories(folder);
        // A campaign in full swing: every table filled, the texts of a real scenario's length.
        for (int x = 1; x <= kMapSize; ++x)
            for (int y = 1; y <= kMapSize; ++y)
                for (int p = 1; p <= 100; ++p) world->field(x, y)[p] = (x * y + p) % 7;
        for (int m = 1; m <= kMonsterCount; ++m) {
            for (int p = 1; p <= 100; ++p) world->monsters[m][p] = (m * p) % 1000;
            world->monsterTexts.set(m, 1, "Monster number " + std::to_string(m));
        }
        for (int i = 1; i <= kItemCount; ++i) {
            for (int p = 1; p <= 100; ++p) world->items[i][p] = (i + p) % 50 - 5;
            world->itemTexts.set(i, 1, "A fine item of the realm number " + std::to_string(i));
        }
        world->currentLord = 1;
    }
    ~SlotOnDisk() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

void WriteRaw(const fs::path& file, const std::string& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return;
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
}

std::size_t ReadRaw(const fs::path& file, std::string& buffer) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return 0;
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
    std::fclose(in);
    return got;
}

void Report(benchmark::State& state, double raw, double game, const char* name) {
    const auto n = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = benchmark::Counter(raw * 1000 / n);
    state.counters[name] = benchmark::Counter(game * 1000 / n);
    state.counters["ratio"] = benchmark::Counter(raw > 0 ? game / raw : 0);
}

void BM_SaveAgainstRaw(benchmark::State& state) {
    static SlotOnDisk slot;
    const SavegameBytes same = EncodeSavegame(*slot.world);
    double raw = 0, game = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        WriteRaw(slot.rawInts, same.ints);
        WriteRaw(slot.rawTexts, same.texts);
        const auto rawDone = Clock::now();
        const std::string error = WriteSavegameFiles(slot.ints, slot.texts, EncodeSavegame(*slot.world));
        if (!error.empty()) state.SkipWithError(error.c_str());
        const auto saved = Clock::now();
        raw += std::chrono::duration<double>(rawDone - start).count();
        game += std::chrono::duration<double>(saved - rawDone).count();
    }
    Report(state, raw, game, "save_ms");
}
BENCHMARK(BM_SaveAgainstRaw)->Unit(benchmark::kMillisecond);

void BM_LoadAgainstRaw(benchmark::State& state) {
    static SlotOnDisk slot;
    const SavegameBytes same = EncodeSavegame(*slot.world);
    WriteSavegameFiles(slot.ints, slot.texts, same);
    WriteRaw(slot.rawInts, same.ints);
    WriteRaw(slot.rawTexts, same.texts);
    std::string bufferInts(kSavegameIntBytes, '\0');
    std::string bufferTexts(kSavegameStrBytes, '\0');
    double raw = 0, game = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ReadRaw(slot.rawInts, bufferInts) + ReadRaw(slot.rawTexts, bufferTexts));
        const auto rawDone = Clock::now();
        // As the game loads: both files whole, then a fresh copy of the world decoded from them.
        std::string ints, texts;
        std::string error = ReadFileOfSize(slot.ints, kSavegameIntBytes, ints);
        error += ReadFileOfSize(slot.texts, kSavegameStrBytes, texts);
        auto fresh = std::make_unique<World>(*slot.world);
        ResetWorld(*fresh);
        error += DecodeSavegame(ints, texts, *fresh);
        if (!error.empty()) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(fresh->items[500][100]);
        const auto loaded = Clock::now();
        raw += std::chrono::duration<double>(rawDone - start).count();
        game += std::chrono::duration<double>(loaded - rawDone).count();
    }
    Report(state, raw, game, "load_ms");
}
BENCHMARK(BM_LoadAgainstRaw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
