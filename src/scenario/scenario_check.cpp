/*
 * Examines a finished scenario and returns its problems as a list of findings. One checker object
 * runs a fixed series of passes over the module and its world, each adding to the same list, so
 * findings come grouped by pass. The passes only read their input and go on after a problem, so
 * one run reports as much as it can. Coordinates in the world may be out of range, which is why
 * fields are tested before they are used as an index.
 */
#include "scenario/scenario_check.h"

#include <algorithm>
#include <deque>

#include "files/folders.h"
#include "world/properties.h"

namespace varnholt::scenario {
namespace {

// Levels() wants at least one monster and one usable item for each level in this range, both ends
// included.
constexpr int kLowestLevel = 1;
constexpr int kHighestLevel = 10;
constexpr int kScenarioCount = 13;

// Scenarios whose theme rules use the main theme site (kind -1), and those that also use kinds -2, -3.
constexpr int kMainThemeScenarios[] = {1, 2, 3, 4, 6, 7, 8, 9, 10, 12, 13};
constexpr int kFurtherThemeScenarios[] = {2, 3, 6, 9};

template <std::size_t N>
bool Contains(const int (&list)[N], int value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "(" + string in release builds.
std::string Field(int x, int y) {
    std::string text(1, '(');
    text += std::to_string(x);
    text += ", ";
    text += std::to_string(y);
    text += ')';
    return text;
}

// The map test has to come first: castle and site coordinates can be any number, and the field is
// looked up only once they are known to be on the map. A terrain class of 0 or less means the
// field cannot be entered.
bool Enterable(const World& world, int x, int y) {
    return World::OnMap(x, y) && world.fieldValue(x, y, field::kTerrainClass) > 0;
}

// Holds references to its input, which must outlive it. Run() moves the findings out, so an object
// serves for one run.
class Checker {
public:
    Checker(const ScenarioModule& module, const World& world, const std::filesystem::path& data)
        : module_(module), world_(world), data_(data) {}

    std::vector<Finding> Run() {
        if (module_.texts[kModuleTitle].empty()) Warn("the module has no title", Subject::Title);
        Castles();
        Sites();
        Reachability();
        Themes();
        Levels();
        // Comes last and only with a data folder, as it is the one pass that looks at files.
        if (!data_.empty()) Pictures();
        return std::move(findings_);
    }

private:
    // Without the optional arguments the finding concerns the scenario as a whole and points to no
    // field.
    void Error(std::string message, Subject subject = Subject::Scenario, int number = 0, int x = 0, int y = 0) {
        findings_.push_back({true, std::move(message), subject, number, x, y});
    }
    void Warn(std::string message, Subject subject = Subject::Scenario, int number = 0, int x = 0, int y = 0) {
        findings_.push_back({false, std::move(message), subject, number, x, y});
    }

    // Lords out of play are skipped, so their coordinates may hold anything.
    void Castles() {
        int inPlay = 0;
        for (int l = 1; l <= kLordCount; ++l) {
            if (world_.lords[l][lord::kInPlay] <= 0) continue;
            ++inPlay;
            const int x = world_.lords[l][lord::kCastleX], y = world_.lords[l][lord::kCastleY];
            if (!Enterable(world_, x, y))
                Error(
                    "the castle of lord " + std::to_string(l) + " at " + Field(x, y) + " is not on an enterable field",
                    Subject::Lord, l, x, y);
            // Comparing only with lower numbers reports each pair once: lords 1, 2 and 3 on one
            // field give the pairs 1-2, 1-3 and 2-3.
            for (int other = 1; other < l; ++other)
                if (world_.lords[other][lord::kInPlay] > 0 && world_.lords[other][lord::kCastleX] == x &&
                    world_.lords[other][lord::kCastleY] == y)
                    Error("lords " + std::to_string(other) + " and " + std::to_string(l) + " share a castle field",
                          Subject::Lord, l, x, y);
        }
        // The finding names lord 1 although no lord is in play, so that an editor has an entry to
        // point at.
        if (inPlay == 0) Error("no lord is in play", Subject::Lord, 1);
        else if (inPlay == 1) Warn("only one lord is in play", Subject::Lord, 1);
    }

    // Works like Castles(), but a shared field is only a warning here.
    void Sites() {
        for (int s = 1; s <= kSiteCount; ++s) {
            const Record& site = world_.sites[s];
            if (site[site::kActive] <= 0) continue;
            const int x = site[site::kX], y = site[site::kY], kind = site[site::kKind];
            if (!Enterable(world_, x, y))
                Error("site " + std::to_string(s) + " at " + Field(x, y) + " is not on an enterable field",
                      Subject::Site, s, x, y);
            // Kinds -3 to -1 are the theme sites that Themes() counts; 0 to 9 are the others
            // accepted.
            if (kind < -3 || kind > 9)
                Warn("site " + std::to_string(s) + " has the unknown kind " + std::to_string(kind), Subject::Site, s, x,
                     y);
            for (int other = 1; other < s; ++other)
                if (world_.sites[other][site::kActive] > 0 && world_.sites[other][site::kX] == x &&
                    world_.sites[other][site::kY] == y)
                    Warn("sites " + std::to_string(other) + " and " + std::to_string(s) + " share a field: only site " +
                             std::to_string(other) + " can be visited",
                         Subject::Site, s, x, y);
        }
    }

    // Every enterable field must be reachable from every castle with steps to the four neighbours.
    void Reachability() {
        // Runs a breadth-first search from each castle in turn. If water splits the map between
        // two lords, each gets an error listing the fields on the other's side.
        for (int l = 1; l <= kLordCount; ++l) {
            if (world_.lords[l][lord::kInPlay] <= 0) continue;
            const int cx = world_.lords[l][lord::kCastleX], cy = world_.lords[l][lord::kCastleY];
            // Castles() has already reported such a castle, and its coordinates could lie outside
            // `seen`.
            if (!Enterable(world_, cx, cy)) continue;
            std::array<std::array<bool, kFieldGrid>, kFieldGrid> seen{};
            std::deque<std::pair<int, int>> queue{{cx, cy}};
            // Fields are marked when they are queued, not when they are taken out, so none enters
            // the queue twice.
            seen[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)] = true;
            while (!queue.empty()) {
                auto [x, y] = queue.front();
                queue.pop_front();
                for (auto [dx, dy] : {std::pair{0, -1}, std::pair{1, 0}, std::pair{0, 1}, std::pair{-1, 0}}) {
                    const int nx = x + dx, ny = y + dy;
                    // Enterable() also rejects neighbours off the map, which keeps the index into
                    // `seen` within range; the order of the two tests matters.
                    if (!Enterable(world_, nx, ny) || seen[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)])
                        continue;
                    seen[static_cast<std::size_t>(nx)][static_cast<std::size_t>(ny)] = true;
                    queue.emplace_back(nx, ny);
                }
            }
            std::string unreached;
            int count = 0, firstX = 0, firstY = 0;
            // Row by row from the top. The count is raised inside the condition, so it goes on
            // past five while only the first five fields are written out: with 7 unreached fields
            // the message says 7, lists five and ends in "...".
            for (int y = 1; y <= kMapSize; ++y)
                for (int x = 1; x <= kMapSize; ++x)
                    if (Enterable(world_, x, y) && !seen[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] &&
                        ++count <= 5) {
                        (unreached += ' ') += Field(x, y);
                        // The finding can point to one field only, so it takes the first in
                        // reading order.
                        if (count == 1) {
                            firstX = x;
                            firstY = y;
                        }
                    }
            if (count > 0)
                Error(std::to_string(count) + " enterable field(s) cannot be reached from the castle of lord " +
                          std::to_string(l) + ":" + unreached + (count > 5 ? " ..." : ""),
                      Subject::Field, 0, firstX, firstY);
        }
    }

    // Inactive sites do not count, so a theme site that is switched off is treated as missing.
    int ActiveSitesOfKind(int kind) const {
        int count = 0;
        for (int s = 1; s <= kSiteCount; ++s)
            count += world_.sites[s][site::kActive] > 0 && world_.sites[s][site::kKind] == kind ? 1 : 0;
        return count;
    }

    // Compares the theme sites on the map with what the scenario number calls for. A missing main
    // site is an error; further sites that are missing, or sites without a rule, are warnings.
    // Scenario 5 is in neither list, so any theme site there gives a warning, while scenario 2 is
    // in both.
    void Themes() {
        const int number = world_.scenarioSettings[2];
        // Without a valid number there are no rules to compare with, so the pass ends here.
        if (number < 1 || number > kScenarioCount) {
            Warn("scenario number " + std::to_string(number) + " is not 1..13: the map has no theme");
            return;
        }
        const std::string which = "scenario " + std::to_string(number);
        const bool main = ActiveSitesOfKind(-1) > 0;
        // One active site of either kind is enough; the two are not asked for separately.
        const bool further = ActiveSitesOfKind(-2) + ActiveSitesOfKind(-3) > 0;
        if (Contains(kMainThemeScenarios, number) && !main) Error(which + " needs its main theme site (kind -1)");
        if (!Contains(kMainThemeScenarios, number) && main) Warn(which + " has no rule for a theme site of kind -1");
        if (Contains(kFurtherThemeScenarios, number) && !further)
            Warn(which + " has further theme sites (kinds -2, -3), but this map places none");
        if (!Contains(kFurtherThemeScenarios, number) && further)
            Warn(which + " has no rule for theme sites of kinds -2 and -3");
    }

    // Items count only if their kind is 1 to 3, so a level whose sole item has kind 4 is still
    // reported as having none.
    void Levels() {
        for (int level = kLowestLevel; level <= kHighestLevel; ++level) {
            bool monster = false, item = false;
            for (int m = 1; m <= kMonsterCount; ++m)
                monster = monster ||
                          (world_.monsters[m][monster::kPresent] > 0 && world_.monsters[m][monster::kLevel] == level);
            for (int i = 1; i <= kItemCount; ++i) {
                const Record& it = world_.items[i];
                item = item || (it[item::kPresent] > 0 && it[item::kLevel] == level && it[item::kKind] >= 1 &&
                                it[item::kKind] <= 3);
            }
            if (!monster) Error("no monster of level " + std::to_string(level), Subject::Monsters);
            if (!item) Error("no item of level " + std::to_string(level), Subject::Items);
        }
    }

    // An empty base name gives one error instead of one for each ending. Otherwise every ending is
    // looked up: "wolf" with the monster endings needs wolf.jpg and wolf_red.jpg, in any letter
    // case.
    void Picture(const std::string& owner, Subject subject, int number, const std::string& base,
                 std::initializer_list<const char*> endings) {
        if (base.empty()) {
            Error(owner + " has no picture", subject, number);
            return;
        }
        for (const char* ending : endings)
            if (FindFileIgnoringCase(data_, base + ending).empty())
                Error(owner + ": the picture " + base + ending + " is not in " + data_.string(), subject, number);
    }

    // Entries that are not present are skipped, so they may lack a picture.
    void Pictures() {
        for (int m = 1; m <= kMonsterCount; ++m)
            if (world_.monsters[m][monster::kPresent] > 0)
                Picture("monster " + std::to_string(m) + " (" + world_.monsterTexts.get(m, monster::kNameText) + ")",
                        Subject::Monsters, m, world_.monsterTexts.get(m, monster::kPictureText), {".jpg", "_red.jpg"});
        for (int i = 1; i <= kItemCount; ++i)
            if (world_.items[i][item::kPresent] > 0)
                Picture("item " + std::to_string(i) + " (" + world_.itemTexts.get(i, item::kNameText) + ")",
                        Subject::Items, i, world_.itemTexts.get(i, item::kPictureText), {".jpg", "_g.jpg"});
    }

    const ScenarioModule& module_;
    const World& world_;
    const std::filesystem::path& data_;
    std::vector<Finding> findings_;
};

}  // namespace

// The checker lives only for this call, so the references it keeps cannot outlast the arguments.
std::vector<Finding> CheckScenario(const ScenarioModule& module, const World& world,
                                   const std::filesystem::path& dataFolder) {
    return Checker(module, world, dataFolder).Run();
}

}  // namespace varnholt::scenario
