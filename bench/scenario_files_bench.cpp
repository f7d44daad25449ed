// Reading a scenario's four files into a fresh world, against reading the same bytes raw (in the
// same blocks, into memory, nothing decoded). The counter "ratio" is decoded time / raw time.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/scenario_files.h"

namespace {

using namespace varnholt;
namespace fs = std::filesystem;

struct ScenarioOnDisk {
    fs::path folder;
    // The order is fixed: the benchmark picks the reader for each file by its index here.
    std::vector<fs::path> files;  // .mod, .map, .mon, .itm

    ScenarioOnDisk() {
        folder = fs::temp_directory_path() / "varnholt-bench-scenario";
        fs::create_directories(folder);
        // Values of the sizes a real scenario holds: small codes, coordinates, prices, long texts.
        auto world = std::make_unique<World>();
        // Property 5 holds 200 + x, the others only 0 to 2: at x = 2, y = 3, property 4 becomes (6
        // + 4) % 3 = 1.
        for (int x = 1; x <= kMapSize; ++x)
            for (int y = 1; y <= kMapSize; ++y)
                for (int p = 1; p <= 100; ++p) world->field(x, y)[p] = p == 5 ? 200 + x : (x * y + p) % 3;
        for (int s = 1; s <= kSiteCount; ++s)
            for (int p = 1; p <= 100; ++p) world->sites[s][p] = p * 7 - s;
        for (int m = 1; m <= kMonsterCount; ++m) {
            for (int p = 1; p <= 100; ++p) world->monsters[m][p] = (m * p) % 1000;
            world->monsterTexts.set(m, 1, "Monster number " + std::to_string(m));
            world->monsterTexts.set(m, 2, "m1_rat");
        }
        // Values run from -5 to 44, so negative numbers are written and read too: item 1 has 2 %
        // 50 - 5 = -3 in its first property.
        for (int i = 1; i <= kItemCount; ++i) {
            for (int p = 1; p <= 100; ++p) world->items[i][p] = (i + p) % 50 - 5;
            world->itemTexts.set(i, 1, "A fine item of the realm number " + std::to_string(i));
            world->itemTexts.set(i, 3, "m1_sword");
            world->itemTexts.set(i, 4, "Item");
        }
        ScenarioModule module;
        module.texts[kModuleTitle] = "Benchmark";
        const std::string names[] = {"bench.mod", "bench.map", "bench.mon", "bench.itm"};
        // Name and contents are matched by position, so both arrays must keep the same order.
        const std::string bytes[] = {EncodeModule(module), EncodeMap(*world), EncodeMonsters(*world),
                                     EncodeItems(*world)};
        for (int f = 0; f < 4; ++f) {
            files.push_back(folder / names[f]);
            WriteScenarioFile(files.back(), bytes[f]);
        }
    }
    ~ScenarioOnDisk() {
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

// The same block reads as the record reader, without decoding anything.
std::size_t ReadRaw(const fs::path& file, std::vector<char>& buffer) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return 0;
    std::size_t total = 0;
    // Only the first call has to allocate. The caller passes the same buffer each time, already at
    // this size, so later reads are timed without that cost.
    buffer.resize(RecordReader::kBlockRecords * kRecordBytes);
    // With an element size of 1, fread returns bytes, so a short last block is counted in full.
    // The loop stops when a read brings nothing.
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;) total += got;
    std::fclose(in);
    return total;
}

void BM_ScenarioReadAgainstRaw(benchmark::State& state) {
    // Static because the library may call this function several times while it settles the number
    // of iterations; the files are then written only once.
    static const ScenarioOnDisk scenario;
    const auto live = std::make_unique<World>();
    std::vector<char> buffer;
    double rawSeconds = 0, decodedSeconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        std::size_t bytes = 0;
        for (const fs::path& file : scenario.files) bytes += ReadRaw(file, buffer);
        benchmark::DoNotOptimize(bytes);
        // One time stamp ends the raw pass and starts the decoded one, so the copy of the world
        // below counts as part of the game's read.
        const auto raw = Clock::now();

        // As the game loads a scenario: a fresh copy of the world, the four files read into it.
        ScenarioModule module;
        auto fresh = std::make_unique<World>(*live);
        // The four messages are joined, so an empty string means that no reader reported an error.
        std::string error = ReadModuleFileInto(scenario.files[0], module);
        error += ReadMapFileInto(scenario.files[1], *fresh);
        error += ReadMonsterFileInto(scenario.files[2], *fresh);
        error += ReadItemFileInto(scenario.files[3], *fresh);
        if (!error.empty()) state.SkipWithError(error.c_str());
        benchmark::DoNotOptimize(fresh->items[500][100]);
        const auto decoded = Clock::now();

        rawSeconds += std::chrono::duration<double>(raw - start).count();
        decodedSeconds += std::chrono::duration<double>(decoded - raw).count();
    }
    // Both sides run inside the timed loop, so the library's own time is their sum and these
    // counters tell them apart. Each is a mean per iteration: 0.5 seconds over 100 iterations
    // gives 5 ms.
    state.counters["raw_ms"] = benchmark::Counter(rawSeconds * 1000 / static_cast<double>(state.iterations()));
    state.counters["read_ms"] = benchmark::Counter(decodedSeconds * 1000 / static_cast<double>(state.iterations()));
    // Taken from the totals, not as a mean of each iteration's ratio: 6 seconds decoded over 2 raw
    // gives 3. A raw time of zero gives 0 instead of a division by zero.
    state.counters["ratio"] = benchmark::Counter(rawSeconds > 0 ? decodedSeconds / rawSeconds : 0);
}
BENCHMARK(BM_ScenarioReadAgainstRaw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
