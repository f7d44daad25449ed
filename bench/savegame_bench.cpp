// Saving a game into a slot and loading it back, against writing and reading the same bytes raw. The
// counter "ratio" is the game's time / raw time by the clock on the wall; "cpu_ratio" the same by the
// processor time the thread used (steadier on a machine shared with other work, blind to waiting for
// the disk).
//
// What the raw side does matters for the save: a save is crash safe, so it flushes its three files
// and the folder to the disk (fsync) between its steps, and those flushes wait for the disk.
//   BM_SaveAgainstRaw         raw: one plain write per file, nothing flushed (the bytes may still be in
//                             memory when it returns). The ratio mostly counts the disk's flushes.
//   BM_SaveAgainstDurableRaw  raw: each file written and flushed, then the folder flushed once: the
//                             least a program must do to have the bytes on disk. Like with like.
//   BM_SaveUnflushedAgainstRaw  both sides without any flush: what the save costs beyond the bytes
//                             apart from the disk (encoding, staging, renames).
// The game's side is SaveGame and LoadGame as the save screen calls them.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <time.h>
#include <array>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "context/game.h"
#include "context/silent_port.h"
#include "files/file_ops.h"
#include "persist/savegame.h"
#include "persist/savegame_files.h"
#include "persist/savegame_format.h"

namespace {

using namespace varnholt;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// The processor time this thread has used: on a machine shared with other work it does not count the
// time the thread waited for a processor (nor for the disk).
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A campaign in full swing in a game of its own, saved into slot 1 of a folder of its own.
struct SlotOnDisk {
    fs::path folder = fs::temp_directory_path() / "varnholt-bench-savegame";
    fs::path rawInts = folder / "raw.int";
    fs::path rawTexts = folder / "raw.str";
    fs::path rawNames = folder / "raw.names";
    SilentPort port;
    std::unique_ptr<Game> game;

    SlotOnDisk() {
        fs::create_directories(folder);
        game = std::make_unique<Game>(port, std::make_unique<SeededRandom>(1), Folders{folder, folder});
        World& world = game->world;
        // Every table filled, the texts of a real scenario's length.
        for (int x = 1; x <= kMapSize; ++x)
            for (int y = 1; y <= kMapSize; ++y)
                for (int p = 1; p <= 100; ++p) world.field(x, y)[p] = (x * y + p) % 7;
        for (int m = 1; m <= kMonsterCount; ++m) {
            for (int p = 1; p <= 100; ++p) world.monsters[m][p] = (m * p) % 1000;
            world.monsterTexts.set(m, 1, "Monster number " + std::to_string(m));
        }
        for (int i = 1; i <= kItemCount; ++i) {
            for (int p = 1; p <= 100; ++p) world.items[i][p] = (i + p) % 50 - 5;
            world.itemTexts.set(i, 1, "A fine item of the realm number " + std::to_string(i));
        }
        world.currentLord = 1;
        for (int s = 1; s <= 5; ++s)
            game->saveScreen.row(s).description = "Before the battle of day " + std::to_string(s);
    }
    ~SlotOnDisk() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // The bytes a save writes: the slot's two files and the five descriptions.
    SavegameBytes bytes() const { return EncodeSavegame(game->world); }
    std::string names() const {
        std::array<std::string, kSaveSlots> rows{};
        for (int s = 1; s <= kSaveSlots; ++s)
            rows[static_cast<std::size_t>(s - 1)] = game->saveScreen.row(s).description;
        return EncodeSlotNames(rows);
    }
};

// The system's file calls with every flush left out.
class UnflushedFileOps final : public FileOps {
public:
    int Create(const fs::path& file, int& fd) override { return SystemFileOps().Create(file, fd); }
    int Write(int fd, const char* data, std::size_t size, std::size_t& written) override {
        return SystemFileOps().Write(fd, data, size, written);
    }
    int StartFlush(int) override { return 0; }
    int Sync(int) override { return 0; }
    int Close(int fd) override { return SystemFileOps().Close(fd); }
    int Rename(const fs::path& from, const fs::path& to) override { return SystemFileOps().Rename(from, to); }
    int Remove(const fs::path& file) override { return SystemFileOps().Remove(file); }
    int SyncFolder(const fs::path&) override { return 0; }
    bool Exists(const fs::path& file) override { return SystemFileOps().Exists(file); }
};

void WriteRaw(const fs::path& file, const std::string& bytes, bool flush) {
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return;
    benchmark::DoNotOptimize(write(fd, bytes.data(), bytes.size()));
    if (flush) fsync(fd);
    close(fd);
}

// Waits, outside both clocks, until what one side left in memory is on the disk. Otherwise the next
// flush of the other side writes it (the file system commits every waiting file's bytes with the one
// being flushed), and that side's time counts both sides' bytes.
void Settle(std::initializer_list<fs::path> files) {
    for (const fs::path& file : files) {
        const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        fsync(fd);
        close(fd);
    }
}

void FlushFolder(const fs::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

std::size_t ReadRaw(const fs::path& file, std::string& buffer) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) return 0;
    const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), in);
    std::fclose(in);
    return got;
}

void Report(benchmark::State& state, double raw, double game, const char* name, double rawCpu, double gameCpu) {
    const auto n = static_cast<double>(state.iterations());
    state.counters["raw_ms"] = benchmark::Counter(raw * 1000 / n);
    state.counters[name] = benchmark::Counter(game * 1000 / n);
    state.counters["ratio"] = benchmark::Counter(raw > 0 ? game / raw : 0);
    state.counters["cpu_ratio"] = benchmark::Counter(rawCpu > 0 ? gameCpu / rawCpu : 0);
}

// The game's save (SaveGame: recovery check, encoding, the crash-safe write) against the raw write of
// the same bytes: the slot's two files and the five descriptions.
void SaveAgainst(benchmark::State& state, FileOps& ops, bool rawFlushes) {
    static SlotOnDisk slot;
    const SavegameBytes same = slot.bytes();
    const std::string names = slot.names();
    const SaveSlotFiles files = SlotFiles(slot.game->folders, 1);
    double raw = 0, game = 0, rawCpu = 0, gameCpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double startCpu = ThreadSeconds();
        WriteRaw(slot.rawNames, names, rawFlushes);
        WriteRaw(slot.rawTexts, same.texts, rawFlushes);
        WriteRaw(slot.rawInts, same.ints, rawFlushes);
        if (rawFlushes) FlushFolder(slot.folder);
        const auto rawDone = Clock::now();
        const double rawDoneCpu = ThreadSeconds();
        Settle({slot.rawNames, slot.rawTexts, slot.rawInts, slot.folder});
        const auto gameStart = Clock::now();
        const double gameStartCpu = ThreadSeconds();
        if (!SaveGame(*slot.game, 1, ops)) state.SkipWithError("the save failed");
        const auto saved = Clock::now();
        const double savedCpu = ThreadSeconds();
        Settle({files.names(), files.texts(), files.ints(), slot.folder});
        raw += std::chrono::duration<double>(rawDone - start).count();
        game += std::chrono::duration<double>(saved - gameStart).count();
        rawCpu += rawDoneCpu - startCpu;
        gameCpu += savedCpu - gameStartCpu;
    }
    Report(state, raw, game, "save_ms", rawCpu, gameCpu);
}

void BM_SaveAgainstRaw(benchmark::State& state) { SaveAgainst(state, SystemFileOps(), false); }
BENCHMARK(BM_SaveAgainstRaw)->Unit(benchmark::kMillisecond);

void BM_SaveAgainstDurableRaw(benchmark::State& state) { SaveAgainst(state, SystemFileOps(), true); }
BENCHMARK(BM_SaveAgainstDurableRaw)->Unit(benchmark::kMillisecond);

void BM_SaveUnflushedAgainstRaw(benchmark::State& state) {
    UnflushedFileOps ops;
    SaveAgainst(state, ops, false);
}
BENCHMARK(BM_SaveUnflushedAgainstRaw)->Unit(benchmark::kMillisecond);

// The game's load (LoadGame: recovery check, both files read whole, a reset copy of the world decoded
// from them and put in place) against reading the same bytes into buffers that are already there.
void BM_LoadAgainstRaw(benchmark::State& state) {
    static SlotOnDisk slot;
    const SavegameBytes same = slot.bytes();
    if (!SaveGame(*slot.game, 1)) state.SkipWithError("the save failed");
    WriteRaw(slot.rawInts, same.ints, false);
    WriteRaw(slot.rawTexts, same.texts, false);
    std::string bufferInts(kSavegameIntBytes, '\0');
    std::string bufferTexts(kSavegameStrBytes, '\0');
    double raw = 0, game = 0, rawCpu = 0, gameCpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double startCpu = ThreadSeconds();
        benchmark::DoNotOptimize(ReadRaw(slot.rawInts, bufferInts) + ReadRaw(slot.rawTexts, bufferTexts));
        const auto rawDone = Clock::now();
        const double rawDoneCpu = ThreadSeconds();
        if (!LoadGame(*slot.game, 1)) state.SkipWithError("the load failed");
        benchmark::DoNotOptimize(slot.game->world.items[500][100]);
        const auto loaded = Clock::now();
        raw += std::chrono::duration<double>(rawDone - start).count();
        game += std::chrono::duration<double>(loaded - rawDone).count();
        rawCpu += rawDoneCpu - startCpu;
        gameCpu += ThreadSeconds() - rawDoneCpu;
    }
    Report(state, raw, game, "load_ms", rawCpu, gameCpu);
}
BENCHMARK(BM_LoadAgainstRaw)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
