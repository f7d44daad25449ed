/*
 * Plays a campaign for the tests as a loop of look and act: take a snapshot of the game and the
 * active screen, do at most one thing about it, then look again. The public calls loop until their
 * goal holds or a deadline passes, and between looks they hand battles, fights, dungeons and
 * messages to PlayWhatComes. Game state and widgets are read on the program's thread, while
 * clicks, waits and the player's own counters belong to the script's thread. A screen may change
 * between look and click, so the quick clicks in battles and dungeons treat a failure as a missed
 * moment and let the loop look again.
 */
#include "support/campaign_player.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <chrono>
#include <deque>
#include <thread>

#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt::testing {
namespace {

using Clock = std::chrono::steady_clock;

// Pause between two looks when the last one found nothing to do.
constexpr auto kIdle = std::chrono::milliseconds(30);
constexpr int kQuickMs = 2000;      // a control seen ready is clicked within this, or the moment passed
constexpr int kRescueHealth = 8;    // below this a blow of any early foe may kill the hero
constexpr int kHopelessLevels = 4;  // a foe this many levels above the hero cannot be beaten by blows

// The next three arrays share one index with the map's own markers: north, east, south, west. Rows
// grow southward, so index 0 is a step of (0, -1). Reordering one array alone would send the army
// or the hero the wrong way.
constexpr std::array<const char*, 4> kMarkers{"MoveFieldN", "MoveFieldE", "MoveFieldS", "MoveFieldW"};
constexpr std::array<int, 4> kStepX{0, 1, 0, -1};
constexpr std::array<int, 4> kStepY{-1, 0, 1, 0};
constexpr std::array<const char*, 3> kOrders{"Attack", "Flank", "Defend"};
constexpr std::array<const char*, 3> kBlows{"Smash", "Slash", "Thrust"};

std::string Name(const QObject* o) { return o ? o->objectName().toStdString() : std::string(); }

std::string ActiveName() { return Name(QApplication::activeModalWidget()); }

// On the program's thread: the named control of the active screen when a click would reach it (shown,
// enabled and not covered by another widget), or nullptr.
QWidget* ReadyControl(const char* name) {
    QWidget* screen = QApplication::activeModalWidget();
    if (!screen) return nullptr;
    // Several widgets may carry the same name, so the search goes on past hidden, disabled or
    // covered ones.
    for (QWidget* w : screen->findChildren<QWidget*>(QString::fromLatin1(name))) {
        if (!w->isVisible() || !w->isEnabled()) continue;
        // Tests the centre because that is where a click lands. A child of the control lying
        // there, such as a label on a button, still counts as the control itself.
        QWidget* top = screen->childAt(w->mapTo(screen, w->rect().center()));
        if (top == w || w->isAncestorOf(top)) return w;
    }
    return nullptr;
}

// Time left for a click before the caller's deadline, but at least a second: with 300 ms left it
// gives 1000, so a click begun near the end still has a chance.
int RemainingMs(Clock::time_point until) {
    return std::max(
        1000, static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count()));
}

std::string Field(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }

// Fields a walk goes round unless they are its goal: a castle of another lord (a siege), a site (a city
// screen, a camp's offer, the dragon) and a spawn that opens a screen (a trader, a dungeon).
bool InTheWay(const World& w, int human, int x, int y) {
    // Lords, sites and spawn slots are numbered from 1. The human lord's own castle is no
    // obstacle.
    for (int l = 1; l <= kLordCount; ++l)
        if (l != human && w.lords[l][lord::kInPlay] > 0 && w.lords[l][lord::kCastleX] == x &&
            w.lords[l][lord::kCastleY] == y)
            return true;
    for (int s = 1; s <= kSiteCount; ++s)
        if (w.sites[s][site::kActive] > 0 && w.sites[s][site::kX] == x && w.sites[s][site::kY] == y) return true;
    for (int s = 1; s <= kSpawnSlots; ++s) {
        const Record& spawn = w.spawns[s];
        const int kind = spawn[spawn::kKind];
        if (spawn[spawn::kActive] > 0 && (kind == 3 || kind == 4) && spawn[spawn::kX] == x && spawn[spawn::kY] == y)
            return true;
    }
    return false;
}

// The move marker of the first step of a shortest way to (x, y) over passable land within the castle's
// range, going round what is in the way when it can; "" when there is no way.
std::string FirstStep(const Game& g, int x, int y) {
    const World& w = g.world;
    const int l = CampaignPlayer::HumanLord(w);
    const int ax = w.armies[l][army::kX], ay = w.armies[l][army::kY];
    // The first pass avoids obstacles. The second, which passes through them, runs only when the
    // first leads to no visible marker, so a blocked road ends in a siege or an opened screen
    // rather than in no way at all.
    for (const bool roundObstacles : {true, false}) {
        auto open = [&](int fx, int fy) {
            if (!World::OnMap(fx, fy) || w.fieldValue(fx, fy, field::kTerrainClass) <= 0) return false;
            // The range is measured from the castle and not from the army, so it limits the whole
            // way and not just the next step.
            if (StepDistance(w.lords[l][lord::kCastleX], w.lords[l][lord::kCastleY], fx, fy) >
                w.lords[l][lord::kCastleRange])
                return false;
            return !roundObstacles || (fx == x && fy == y) || !InTheWay(w, l, fx, fy);
        };
        std::array<std::array<int, kFieldGrid>, kFieldGrid> distance{};
        // -1 means not reached; it also keeps the search from entering a field twice.
        for (auto& column : distance) column.fill(-1);
        auto at = [&](int fx, int fy) -> int& {
            return distance[static_cast<std::size_t>(fx)][static_cast<std::size_t>(fy)];
        };
        // The search spreads from the goal back to the army, so one run gives the distance of each
        // neighbour the army could step to. The goal is entered without the open test, and x and y
        // index the grid directly, so they must lie on the map.
        std::deque<std::pair<int, int>> queue{{x, y}};
        at(x, y) = 0;
        while (!queue.empty()) {
            const auto [cx, cy] = queue.front();
            queue.pop_front();
            for (std::size_t d = 0; d < kStepX.size(); ++d) {
                const int nx = cx + kStepX[d], ny = cy + kStepY[d];
                if (!open(nx, ny) || at(nx, ny) >= 0) continue;
                at(nx, ny) = at(cx, cy) + 1;
                queue.emplace_back(nx, ny);
            }
        }
        std::string best;
        int bestDistance = -1;
        for (std::size_t d = 0; d < kStepX.size(); ++d) {
            const int nx = ax + kStepX[d], ny = ay + kStepY[d];
            // A step without a visible marker cannot be clicked, however short its way would be.
            if (!World::OnMap(nx, ny) || !g.map.markers[d].visible) continue;
            const int dist = at(nx, ny);
            // Only a strictly smaller distance replaces the best, so ties go to the earlier
            // direction: with north 4, east 2 and south 2 the army goes east.
            if (dist >= 0 && (bestDistance < 0 || dist < bestDistance)) {
                bestDistance = dist;
                best = kMarkers[d];
            }
        }
        if (!best.empty()) return best;
    }
    return "";
}

}  // namespace

// Keeps a reference to the driver, which must outlive the player.
CampaignPlayer::CampaignPlayer(Playthrough& p) : p_(p) {}

int CampaignPlayer::HumanLord(const World& w) {
    for (int l = 1; l <= kLordCount; ++l)
        if (w.lords[l][lord::kInPlay] > 0 && w.lords[l][lord::kController] == lord::kHuman) return l;
    return 0;
}

bool CampaignPlayer::PlayWhatComes() {
    struct Look {
        std::string screen;
        bool battle = false;
        bool fight = false;
        bool dungeon = false;
    };
    // One read takes all the facts together, so the choice below does not mix two moments of the
    // game.
    const Look look = p_.Read([](Game& g) {
        return Look{ActiveName(), g.battlePanelShowing, g.dungeon.fight.shown, g.world.dungeonActive == 1};
    });
    // Battles, fights and dungeon runs are counted when they change from absent to present between
    // two looks, so one that lasts many looks adds one to its count.
    if (look.battle && !inBattle_) ++stats_.battles;
    inBattle_ = look.battle;
    const bool fighting = look.fight && look.screen == "DungeonScreen";
    if (fighting && !inFight_) ++stats_.fights;
    // The blow count belongs to one fight. Left over, it would let the kill cheat end the next
    // hopeless fight before its first blow.
    if (look.fight != inFight_ && !look.fight) nextBlow_ = 0;
    inFight_ = look.fight;
    if (look.dungeon && !inDungeon_) ++stats_.dungeonRuns;
    if (!look.dungeon) roomsThisRun_ = 0;
    inDungeon_ = look.dungeon;
    // Orders are tried only while the campaign screen itself is active. A message on top changes
    // the active name, so control falls through to AnswerDialog at the end.
    if (look.battle && look.screen == "CampaignScreen") return GiveBattleOrder() || p_.AnswerDialog();
    if (fighting) return StrikeBlow();
    if (look.screen == "DungeonScreen" && look.dungeon) return ExploreDungeon();
    return p_.AnswerDialog();
}

bool CampaignPlayer::GiveBattleOrder() {
    for (std::size_t i = 0; i < kOrders.size(); ++i) {
        // Orders take turns, passing over those not ready. With nextOrder_ 1 and "Flank" not
        // ready, i = 1 picks "Defend", and the next search starts at (1 + 1 + 1) % 3 = 0,
        // "Attack".
        const char* order = kOrders[(static_cast<std::size_t>(nextOrder_) + i) % kOrders.size()];
        if (!p_.Read([&](Game&) { return ReadyControl(order) != nullptr; })) continue;
        try {
            p_.Click(order, kQuickMs);
        } catch (const PlaythroughError&) {
            return false;  // the battle ended or the order went back to its hourglass meanwhile
        }
        ++stats_.orders;
        // Moved on only after a click that worked, so a missed order is tried first again.
        nextOrder_ = static_cast<int>((static_cast<std::size_t>(nextOrder_) + i + 1) % kOrders.size());
        return true;
    }
    return false;
}

bool CampaignPlayer::StrikeBlow() {
    struct Fight {
        int heroHealth = 0, heroLevel = 0, foeLevel = 0;
        bool cheat = false;
        std::string blow;
    };
    const int next = nextBlow_;
    // Health, levels and ready buttons come from the same look, so the cheat is judged on the
    // state in which the blow was chosen.
    const Fight f = p_.Read([next](Game& g) {
        const World& w = g.world;
        Fight fight{w.hero(w.heroLord)[hero::kHealth], w.hero(w.heroLord)[hero::kLevel], g.dungeon.fight.opponentLevel,
                    ReadyControl("KillCheat") != nullptr, ""};
        // "Strike" goes before the rotation; the loop below runs only while no blow has been
        // chosen.
        if (ReadyControl("Strike")) fight.blow = "Strike";
        for (std::size_t i = 0; i < kBlows.size() && fight.blow.empty(); ++i) {
            const char* blow = kBlows[(static_cast<std::size_t>(next) + i) % kBlows.size()];
            if (ReadyControl(blow)) fight.blow = blow;
        }
        return fight;
    });
    // A foe with no health left (a level-0 monster starts so) still takes a blow: the fight is decided
    // after each blow only.
    const bool hopeless = f.foeLevel >= f.heroLevel + kHopelessLevels && nextBlow_ > 0;
    // A hero of level 2 gives up on a foe of level 6 (2 + 4) after the first blow. Health of 7 or
    // less calls for the cheat even before a blow, while 8 fights on. Without a ready cheat button
    // the hero strikes as usual.
    if (f.cheat && (hopeless || f.heroHealth < kRescueHealth)) {
        try {
            p_.Click("KillCheat", kQuickMs);
        } catch (const PlaythroughError&) {
            return false;
        }
        ++stats_.killCheats;
        // WaitForScreen leaves the dialog it waits for unanswered, so the "Yes" is clicked here
        // and not by the automatic answers.
        p_.WaitForScreen("QuestionMessage");
        p_.Click("QuestionMessage", "Button1");  // "Yes"
        return true;
    }
    // No blow can be clicked at the moment, perhaps because something else wants an answer first.
    if (f.blow.empty()) return p_.AnswerDialog();
    try {
        p_.Click(f.blow, kQuickMs);
    } catch (const PlaythroughError&) {
        return false;
    }
    ++stats_.blows;
    ++nextBlow_;
    return true;
}

bool CampaignPlayer::ExploreDungeon() {
    // With a limit of 4 the hero enters four rooms and then leaves. The count stays at the limit
    // until the dungeon is no longer active, so later looks keep trying to leave.
    if (roomsThisRun_ >= roomsPerRun_) {
        if (!p_.Read([](Game&) { return ReadyControl("Leave") != nullptr; })) return p_.AnswerDialog();
        try {
            p_.Click("Leave", kQuickMs);
        } catch (const PlaythroughError&) {
            return false;
        }
        return true;
    }
    // A door to a room not yet explored if there is one, else any door.
    const std::string door = p_.Read([](Game& g) -> std::string {
        const World& w = g.world;
        const Record& h = w.hero(w.heroLord);
        std::string any;
        for (std::size_t d = 0; d < kMarkers.size(); ++d) {
            if (!ReadyControl(kMarkers[d])) continue;
            // The room behind a door is the hero's room plus the marker's step: from column 5, row
            // 3 the east door leads to (6, 3).
            const int x = h[hero::kColumn] + kStepX[d], y = h[hero::kRow] + kStepY[d];
            if (w.roomValue(x, y, room::kExplored) == 0) return kMarkers[d];
            if (any.empty()) any = kMarkers[d];
        }
        return any;
    });
    // No door to take (a room event still open, or no way on): the hero leaves.
    if (door.empty()) {
        if (p_.AnswerDialog()) return true;
        if (!p_.Read([](Game&) { return ReadyControl("Leave") != nullptr; })) return false;
        // Raising the count to the limit sends the call below into the leaving branch, so it
        // recurses just once, and later looks go on leaving instead of seeking doors again.
        roomsThisRun_ = roomsPerRun_;
        return ExploreDungeon();
    }
    try {
        p_.Click(door, kQuickMs);
    } catch (const PlaythroughError&) {
        return false;
    }
    // Counted as soon as the click is made, without waiting for the hero to arrive.
    ++stats_.dungeonRooms;
    ++roomsThisRun_;
    return true;
}

bool CampaignPlayer::StepToward(int x, int y) {
    struct Step {
        int lord = 0, x = 0, y = 0;
        std::string marker;
    };
    // Position and marker come from one look, so the wait below compares with the very field the
    // step was planned from. The army must not stand on the goal already, or it would be led off
    // it; MarchTo checks that first.
    const Step from = p_.Read([&](Game& g) {
        const World& w = g.world;
        const int l = HumanLord(w);
        return Step{l, w.armies[l][army::kX], w.armies[l][army::kY], FirstStep(g, x, y)};
    });
    if (from.marker.empty())
        throw PlaythroughError("no way for the army from " + Field(from.x, from.y) + " to " + Field(x, y));
    p_.Click(from.marker);
    ++stats_.steps;
    // The step is taken when the army has moved, or something else has come up: a battle, a screen, the
    // turn passing on.
    p_.WaitUntil("the army's step toward " + Field(x, y), [&] {
        // WaitUntil runs this condition on the program's thread, so it reads the game directly.
        const Game& g = p_.game();
        const World& w = g.world;
        return w.armies[from.lord][army::kX] != from.x || w.armies[from.lord][army::kY] != from.y ||
               w.currentLord != from.lord || g.battlePanelShowing || ActiveName() != "CampaignScreen";
    });
    return true;
}

namespace {

// On the program's thread: the campaign screen waits for the human lord's order.
bool OurTurn(const Game& g) {
    const World& w = g.world;
    const int l = CampaignPlayer::HumanLord(w);
    // The test for lord 0 stands first, so that no army is looked up when no human lord is in
    // play. An army without moves left does not count as our turn, and the loops wait on.
    return l != 0 && w.currentLord == l && !g.battlePanelShowing && ActiveName() == "CampaignScreen" &&
           w.armies[l][army::kMovesLeft] > 0;
}

bool MarkersShown(const Game& g) {
    return std::any_of(g.map.markers.begin(), g.map.markers.end(), [](const PlacedPicture& m) { return m.visible; });
}

}  // namespace

void CampaignPlayer::WaitForOurTurn(int timeoutMs) {
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // The look comes before the deadline check, so a turn already there is accepted even with
        // a timeout of 0. The deadline is checked between actions and does not cut one short.
        if (p_.Read([](Game& g) { return OurTurn(g); })) return;
        if (Clock::now() > until) throw PlaythroughError("the human lord's turn did not come");
        if (!PlayWhatComes()) std::this_thread::sleep_for(kIdle);
    }
}

void CampaignPlayer::MarchTo(int x, int y, const std::function<bool(const Game&)>& done, int timeoutMs) {
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        struct Look {
            bool done = false, arrived = false, ourTurn = false, markers = false;
        };
        const Look look = p_.Read([&](Game& g) {
            const World& w = g.world;
            const int l = HumanLord(w);
            const bool settled = ActiveName() == "CampaignScreen" && !g.battlePanelShowing;
            // Standing on the goal counts only once the campaign screen is active with no battle
            // panel, so a fight there is played out first. The caller's own condition ends the
            // march at any moment; an empty one is skipped.
            return Look{done && done(g), settled && l != 0 && w.armies[l][army::kX] == x && w.armies[l][army::kY] == y,
                        OurTurn(g), MarkersShown(g)};
        });
        if (look.done || look.arrived) return;
        if (Clock::now() > until) throw PlaythroughError("the army did not reach " + Field(x, y));
        // After any action the look is stale, so a new one is taken before a step is planned.
        if (PlayWhatComes()) continue;
        // The turn may be ours before a marker is visible; FirstStep would then find no way and
        // StepToward would throw.
        if (look.ourTurn && look.markers) StepToward(x, y);
        else std::this_thread::sleep_for(kIdle);
    }
}

void CampaignPlayer::PlayUntil(const std::string& what, const std::function<bool(const Game&)>& done, int timeoutMs) {
    const auto until = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        // Unlike in MarchTo, the condition is called unchecked and must not be empty.
        const auto [finished, ourTurn] = p_.Read([&](Game& g) { return std::pair<bool, bool>(done(g), OurTurn(g)); });
        if (finished) return;
        if (Clock::now() > until) throw PlaythroughError("timed out playing until " + what);
        if (PlayWhatComes()) continue;
        // Nothing else wants an answer and the turn is ours, so skipping it is what moves the game
        // on.
        if (ourTurn) p_.Click("SkipTurn", RemainingMs(until));
        else std::this_thread::sleep_for(kIdle);
    }
}

void CampaignPlayer::CampaignCommand(const std::string& command, const std::string& screen) {
    // The command buttons are used only on the human lord's turn, so battles and messages still
    // open are played out first.
    WaitForOurTurn();
    p_.Click("CampaignScreen", command);
    p_.WaitForScreen(screen);
}

void CampaignPlayer::UseCheats(int gold, int resources) {
    CampaignCommand("Options", "OptionsScreen");
    p_.Click("CheatTrigger");
    p_.WaitForScreen("QuestionMessage");
    p_.Click("QuestionMessage", "Button1");  // "Yes"
    // Each press is a full click that waits for its screen and button; a count of 0 presses
    // nothing.
    for (int i = 0; i < gold; ++i) p_.Click("CheatsScreen", "AddGold");
    for (int i = 0; i < resources; ++i) p_.Click("CheatsScreen", "Resources");
    // The cheat screen was opened from the options, so both are closed, the inner one first.
    p_.Click("CheatsScreen", "Back");
    p_.Click("OptionsScreen", "Back");
    p_.WaitForScreen("CampaignScreen");
}

void CampaignPlayer::Build(int building) {
    CampaignCommand("Build", "BuildingsScreen");
    // The number becomes part of the control's name: kKeep, 3, clicks "Building3". The tile must
    // be chosen before "Build" is pressed.
    p_.Click("BuildingsScreen", "Building" + std::to_string(building));
    p_.Click("BuildingsScreen", "Build");
    p_.Click("BuildingsScreen", "Back");
    p_.WaitForScreen("CampaignScreen");
}

void CampaignPlayer::Hire(int type, int count) {
    CampaignCommand("Hire", "HireTroopsScreen");
    // One click per troop: type 1 with a count of 10 presses "Buy1" ten times. Whether a purchase
    // succeeded is not checked.
    for (int i = 0; i < count; ++i) p_.Click("HireTroopsScreen", "Buy" + std::to_string(type));
    p_.Click("HireTroopsScreen", "Back");
    p_.WaitForScreen("CampaignScreen");
}

void CampaignPlayer::Save(int slot) {
    CampaignCommand("Options", "OptionsScreen");
    p_.Click("SaveLoad");
    p_.Click("SaveLoadScreen", "Save" + std::to_string(slot));
    // One "Back" is enough here: the wait that follows expects the campaign screen, with no return
    // to the options.
    p_.Click("SaveLoadScreen", "Back");
    p_.WaitForScreen("CampaignScreen");
}

void CampaignPlayer::Load(int slot) {
    CampaignCommand("Options", "OptionsScreen");
    p_.Click("SaveLoad");
    p_.Click("SaveLoadScreen", "Load" + std::to_string(slot));
    // No "Back" after loading: the campaign screen is expected to come up by itself. Message boxes
    // on the way are answered by WaitForScreen.
    p_.WaitForScreen("CampaignScreen");
}

}  // namespace varnholt::testing
