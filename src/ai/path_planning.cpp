#include "ai/path_planning.h"

#include <array>

#include "ai/field_value.h"
#include "context/game.h"
#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kImpassable = -100000;
constexpr int32_t kUseless = -10000;
constexpr int32_t kLowestCrossable = -99;
constexpr int32_t kNoCost = 1000;

// Up, right, down, left.
constexpr std::array<FieldPosition, 4> kNeighbours{{{0, -1}, {1, 0}, {0, 1}, {-1, 0}}};

using PathList = RecordTable<kPathEntries + 1>;

// The value of a field drops with its distance from the army.
int32_t ScoreAtDistance(int32_t v, int32_t d) {
    switch (d) {
    case 0: return kUseless;
    case 1: return v * 4;
    case 2: return v * 2;
    case 3: return v;
    case 4: return v / 2;
    case 5: return v / 3;
    case 6: return v / 4;
    default: return d <= 10 ? v / 5 : v / 6;
    }
}

int FindEntry(const PathList& list, int x, int y) {
    for (int e = 1; e <= kPathEntries; ++e)
        if (list[e][path_entry::kUsed] == 1 && list[e][path_entry::kX] == x && list[e][path_entry::kY] == y) return e;
    return 0;
}

// Puts a field into the lowest free entry; a full list drops it.
bool AddEntry(PathList& list, int x, int y, int32_t cost) {
    for (int e = 1; e <= kPathEntries; ++e) {
        Record& r = list[e];
        if (r[path_entry::kUsed] == 1) continue;
        r[path_entry::kUsed] = 1;
        r[path_entry::kX] = x;
        r[path_entry::kY] = y;
        r[path_entry::kCost] = cost;
        return true;
    }
    return false;
}

int FirstUsed(const PathList& list) {
    for (int e = 1; e <= kPathEntries; ++e)
        if (list[e][path_entry::kUsed] == 1) return e;
    return 0;
}

}  // namespace

void ScoreFields(Game& game) {
    World& w = game.world;
    const int l = w.currentLord;
    const Record& me = w.lords[l];
    const Record& own = w.armies[l];
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) {
            int32_t& score = w.fieldScores[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (w.field(x, y)[field::kTerrainClass] < 1) {
                score = kImpassable;
                continue;
            }
            score = ScoreAtDistance(FieldValue(game, x, y), StepDistance(x, y, own[army::kX], own[army::kY]));
            if (StepDistance(me[lord::kCastleX], me[lord::kCastleY], x, y) > me[lord::kCastleRange]) score = kUseless;
        }
}

std::optional<Destination> ChooseDestination(const World& world) {
    std::optional<Destination> best;
    for (int x = 1; x <= kMapSize; ++x)
        for (int y = 1; y <= kMapSize; ++y) {
            const int32_t score = world.fieldScores[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            if (world.field(x, y)[field::kTerrainClass] <= 0 || score < 0) continue;
            if (!best || score >= best->score) best = Destination{x, y, score};
        }
    return best;
}

void PlanPath(Game& game, const Destination& destination) {
    World& w = game.world;
    const Record& own = w.armies[w.currentLord];
    PathList& open = w.openList;
    PathList& closed = w.closedList;
    open.clear();
    closed.clear();
    // Which fields each list holds, and the fields' values: nothing changes the map while the fill
    // runs, and a fill whose closed list is full goes on for all its rounds.
    std::array<std::array<bool, kFieldGrid>, kFieldGrid> inOpen{}, inClosed{};
    std::array<std::array<std::optional<int32_t>, kFieldGrid>, kFieldGrid> values{};
    auto crossable = [&](int x, int y) {
        auto& value = values[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        if (!value) value = FieldValue(game, x, y);
        return *value >= kLowestCrossable;
    };
    auto add = [&](PathList& list, auto& members, int x, int y, int32_t cost) {
        if (AddEntry(list, x, y, cost)) members[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = true;
    };
    add(open, inOpen, destination.x, destination.y, 0);
    for (int round = 0; round < kPlanningRounds; ++round) {
        const int e = FirstUsed(open);
        if (e == 0) break;
        const int x = open[e][path_entry::kX];
        const int y = open[e][path_entry::kY];
        const int32_t cost = open[e][path_entry::kCost];
        if (x != own[army::kX] || y != own[army::kY]) {
            for (const FieldPosition& d : kNeighbours) {
                const int nx = x + d.x, ny = y + d.y;
                if (!World::OnMap(nx, ny)) continue;
                const auto cx = static_cast<std::size_t>(nx), cy = static_cast<std::size_t>(ny);
                if (inOpen[cx][cy] || inClosed[cx][cy]) continue;
                if (w.field(nx, ny)[field::kTerrainClass] <= 0 || CastleOwnerAt(w, nx, ny) != 0) continue;
                if (!crossable(nx, ny)) continue;
                add(open, inOpen, nx, ny, cost + 1);
            }
        }
        open[e][path_entry::kUsed] = 0;
        inOpen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = false;
        add(closed, inClosed, x, y, cost);
    }
}

std::optional<FieldPosition> ChooseStep(const World& world) {
    const Record& own = world.armies[world.currentLord];
    std::optional<FieldPosition> step;
    int32_t cheapest = kNoCost;
    for (const FieldPosition& d : kNeighbours) {
        const int x = own[army::kX] + d.x, y = own[army::kY] + d.y;
        if (!World::OnMap(x, y)) continue;
        const int e = FindEntry(world.closedList, x, y);
        if (e == 0) continue;
        const int32_t cost = world.closedList[e][path_entry::kCost];
        if (cost >= 1 && cost < cheapest) {
            cheapest = cost;
            step = FieldPosition{x, y};
        }
    }
    return step;
}

}  // namespace varnholt
