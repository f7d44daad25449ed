#include "tutorial/tutorial_script.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "context/dialogs.h"
#include "context/game.h"
#include "display/dungeon_display.h"
#include "display/map_display.h"
#include "dungeon/combat.h"
#include "hero/items.h"
#include "tutorial/tutorial.h"
#include "tutorial/tutorial_steps.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kScriptedTurnsLeft = 10000;
constexpr int kPotionSlot = 2;
constexpr int kGridCellWidth = 80;
constexpr int kGridCellHeight = 75;
// The pointer's and the do and look panels' size on the screens.
constexpr int kGridPointerWidth = 85;
constexpr int kGridPointerHeight = 40;
constexpr int kGridPanelWidth = 233;
constexpr int kGridPanelHeight = 177;
// The map's fields, and the army drawn in a corner of its castle's field while the castle is shown.
constexpr int kMapField = 50;
constexpr int kArmyBesideCastle = 25;

constexpr std::array<Display, 9> kTutorialDisplays{
    Display::TutorialSelectMap, Display::TutorialShowMap,   Display::TutorialDifficulty,
    Display::TutorialCampaign,  Display::TutorialBuildings, Display::TutorialHireTroops,
    Display::TutorialDungeon,   Display::TutorialItemFound, Display::TutorialCity};

bool Waits(const Game& game, int32_t step) { return game.tutorial.running && game.tutorial.step == step; }

// The panel and pointer of the table row of the current step.
void ShowStepView(Game& game) {
    const TutorialStep& row = TutorialStepAt(game.tutorial.step);
    TutorialView view;
    view.screen = row.screen;
    view.panel = row.panel;
    view.heading = row.heading;
    view.text = row.text;
    view.instruction = row.instruction;
    view.pointer = row.pointer;
    view.pointerTarget = row.target;
    view.panelLow = row.lowPanel;
    view.pointerAbove = row.pointerAbove;
    view.pointerOn = !view.pointer.empty();
    game.tutorial.view = view;
    if (view.pointerOn) game.port.StartTimer(TimerId::TutorialPointer, kTutorialPointerMs);
    else game.port.StopTimer(TimerId::TutorialPointer);
    RefreshTutorialDisplays(game);
}

void HideStepView(Game& game) {
    game.tutorial.view = TutorialView{};
    game.port.StopTimer(TimerId::TutorialPointer);
    RefreshTutorialDisplays(game);
}

// A room of the grid, in the grid's own pixels.
struct GridArea {
    int left = 0, top = 0, width = 0, height = 0;
    bool Overlaps(const GridArea& o) const {
        return left < o.left + o.width && o.left < left + width && top < o.top + o.height && o.top < top + height;
    }
};

GridArea RoomArea(int column, int row) {
    return {(column - 1) * kGridCellWidth, (row - 1) * kGridCellHeight, kGridCellWidth, kGridCellHeight};
}

// The dungeon hero step and the first room step point at a room of the grid. Their panel stands on
// the grid where it leaves the hero's room, the room pointed at and the pointer in view: beside the
// hero first, then in the grid's corners.
void PlaceOnGrid(Game& game, int column, int row) {
    TutorialView& view = game.tutorial.view;
    const Record& h = game.world.hero(game.world.heroLord);
    const bool aimed = column >= 1 && column <= kRoomColumns && row >= 1 && row <= kRoomRows;
    const TutorialGridPointer at = DungeonGridPointer(column, row);
    std::vector<GridArea> keepClear{RoomArea(h[hero::kColumn], h[hero::kRow])};
    if (aimed) {
        keepClear.push_back(RoomArea(column, row));
        keepClear.push_back({at.left, at.top, kGridPointerWidth, kGridPointerHeight});
        // What a player looks at: the square in front of the arrow's tip.
        const int ahead = at.rightPicture ? at.left + kGridPointerWidth : at.left - kGridCellWidth - 1;
        keepClear.push_back(
            {ahead, at.top + kGridPointerHeight / 2 - kGridCellWidth / 2, kGridCellWidth + 1, kGridCellWidth});
    }
    const bool heroRight = h[hero::kColumn] > 3;
    const int right = kRoomColumns * kGridCellWidth - kGridPanelWidth - 4;
    const int bottom = kRoomRows * kGridCellHeight - kGridPanelHeight - 4;
    // Last, behind the pointer's back, reaching past the grid where the rooms leave no corner free.
    const int behind = at.rightPicture ? at.left - kGridPanelWidth - 4 : at.left + kGridPointerWidth + 4;
    const std::array<std::pair<int, int>, 7> places{{{heroRight ? 24 : 352, heroRight ? 128 : 120},
                                                     {heroRight ? 352 : 24, heroRight ? 120 : 128},
                                                     {4, 4},
                                                     {right, 4},
                                                     {4, bottom},
                                                     {right, bottom},
                                                     {behind, std::max(4, at.top - 68)}}};
    view.panelPlaced = true;
    view.panelLeft = places[0].first;
    view.panelTop = places[0].second;
    for (const auto& [left, top] : places) {
        const GridArea panel{left, top, kGridPanelWidth, kGridPanelHeight};
        if (std::none_of(keepClear.begin(), keepClear.end(), [&](const GridArea& a) { return a.Overlaps(panel); })) {
            view.panelLeft = left;
            view.panelTop = top;
            break;
        }
    }
    if (!aimed) {
        view.pointer.clear();
        view.pointerOn = false;
        return;
    }
    const bool click = game.tutorial.step == kTutorialFirstRoomStep;
    view.pointer = at.rightPicture ? (click ? kTutorialClickRight : kTutorialViewRight)
                                   : (click ? kTutorialClickLeft : kTutorialViewLeft);
    view.pointerPlaced = true;
    view.pointerLeft = at.left;
    view.pointerTop = at.top;
}

void PointAtHero(Game& game) {
    const Record& h = game.world.hero(game.world.heroLord);
    PlaceOnGrid(game, h[hero::kColumn], h[hero::kRow]);
}

// The first existing room south, north, east or west of the hero.
void PointAtNeighbour(Game& game) {
    const World& w = game.world;
    const Record& h = w.hero(w.heroLord);
    constexpr std::array<int, 4> kDx{0, 0, 1, -1};
    constexpr std::array<int, 4> kDy{1, -1, 0, 0};
    for (std::size_t d = 0; d < kDx.size(); ++d) {
        const int x = h[hero::kColumn] + kDx[d];
        const int y = h[hero::kRow] + kDy[d];
        if (w.roomValue(x, y, room::kExists) == 1) return PlaceOnGrid(game, x, y);
    }
    PlaceOnGrid(game, 0, 0);
}

void GiveItemOne(Game& game) {
    World& w = game.world;
    w.heroLord = w.currentLord;
    ItemFound(game, w.heroLord, kTutorialItem);
    UpdateHeroPanel(game);
    // An item screen left without keeping the item (replaced or used at once) still moves on.
    if (Waits(game, kTutorialItemStep)) EnterTutorialStep(game, kTutorialItemScreenAgainStep);
}

// The heroic lessons point at Strike, Heal and Retreat, which the combat panel otherwise shows only
// while a heroic move is ready: they show for the lessons (the fight's actions are refused until the
// lessons end), and the potion step after them puts the fight's own view back.
void ShowHeroicCommands(Game& game) {
    if (!game.dungeon.fight.shown) return;
    game.dungeon.fight.heroicShown = true;
    game.port.Refresh(Display::DungeonFight);
}

// The castle steps point at a castle whose army may stand on it, and the army's picture would hide the
// castle: while such a step shows, that army is drawn small in the field's lower right corner, so the
// castle shows where the arrow aims and the army beside it. Any other step draws it whole again.
int CastleLordOf(int32_t step) {
    const std::string target = TutorialStepAt(step).target;
    const std::string prefix = "Castle_Player";
    if (target.rfind(prefix, 0) != 0 || target.size() != prefix.size() + 1) return 0;
    const int l = target.back() - '0';
    return World::IsLord(l) ? l : 0;
}

void ShowCastleOf(Game& game, int shownLord) {
    const World& w = game.world;
    bool changed = false;
    for (int l = 1; l <= kLordCount; ++l) {
        PlacedPicture& army = game.map.armies[static_cast<std::size_t>(l)];
        const int left = (w.armies[l][army::kX] - 1) * kMapField, top = (w.armies[l][army::kY] - 1) * kMapField;
        const bool onCastle =
            w.armies[l][army::kX] == w.lords[l][lord::kCastleX] && w.armies[l][army::kY] == w.lords[l][lord::kCastleY];
        const bool whole = army.size == kMapField && army.left == left && army.top == top;
        const bool aside = army.size == kArmyBesideCastle && army.left == left + kMapField - kArmyBesideCastle &&
                           army.top == top + kMapField - kArmyBesideCastle;
        if (l == shownLord && onCastle && whole) {
            army.left += kMapField - kArmyBesideCastle;
            army.top += kMapField - kArmyBesideCastle;
            army.size = kArmyBesideCastle;
            changed = true;
        } else if (l != shownLord && aside) {
            army.left = left;
            army.top = top;
            army.size = kMapField;
            changed = true;
        }
    }
    if (changed) game.port.Refresh(Display::Map);
}

void EndOfRun(Game& game) {
    World& w = game.world;
    const int l = w.currentLord;
    const int32_t honor = w.lords.get(l, lord::kHonor);
    game.tutorial.view.text = EndOfRunText(honor, w.hero(w.heroLord)[hero::kHealth]);
    w.lords.set(l, lord::kHonor, honor + 2);
    UpdateStatusPanel(game);
    RefreshTutorialDisplays(game);
}

}  // namespace

void DrawArmyWhole(Game& game) { ShowCastleOf(game, 0); }

void RefreshTutorialDisplays(Game& game) {
    for (Display d : kTutorialDisplays) game.port.Refresh(d);
}

void EnterTutorialStep(Game& game, int32_t step) {
    game.tutorial.step = step;
    ShowCastleOf(game, CastleLordOf(step));
    // Effects that come before the new panel.
    for (const TutorialSpawn& spawn : kTutorialSpawns)
        if (spawn.step == step) PlaceTutorialSpawn(game, spawn.slot, spawn.kind, spawn.x, spawn.y);
    switch (step) {
    case kTutorialBuildBarracksStep: TutorialResourceTopUp(game); break;
    case kTutorialHireStep: TutorialGoldTopUp(game); break;
    default: break;
    }
    if (game.tutorial.step != step) return;  // a dialog of the effect may have ended the tutorial

    if (step == kTutorialCampaignStep) {
        // Until the new game route reaches the campaign, this step points at the difficulty levels.
        HideStepView(game);
        TutorialView& view = game.tutorial.view;
        view.screen = TutorialScreen::Difficulty;
        view.pointer = kTutorialClickLeft;
        view.pointerTarget = "Level1";
        view.pointerOn = true;
        game.port.StartTimer(TimerId::TutorialPointer, kTutorialPointerMs);
        RefreshTutorialDisplays(game);
        return;
    }
    ShowStepView(game);
    switch (step) {
    case kTutorialDungeonHeroStep: PointAtHero(game); break;
    case kTutorialFirstRoomStep: PointAtNeighbour(game); break;
    case kTutorialItemStep: GiveItemOne(game); return;
    case kTutorialPotionStep:
    case kTutorialWinFightStep:
    case kTutorialFightWonStep: GiveTutorialPotion(game); break;
    case kTutorialStrikeStep:
    case kTutorialHealStep:
    case kTutorialRetreatStep: ShowHeroicCommands(game); break;
    case kTutorialRunEndedStep: EndOfRun(game); break;
    default: break;
    }
    RefreshTutorialDisplays(game);
}

bool TutorialHook(Game& game, int32_t step) {
    if (!Waits(game, step)) return false;
    EnterTutorialStep(game, step + 1);
    return true;
}

void TutorialBattleEnded(Game& game) {
    const int32_t step = game.tutorial.step;
    if (game.tutorial.running && step > kTutorialConquerStep && step <= kTutorialBattleStep)
        EnterTutorialStep(game, kTutorialLastStep);
}

void TutorialContinue(Game& game) {
    if (!game.tutorial.running) return;
    const int32_t step = game.tutorial.step;
    // The campaign's look panel before the actions step (the welcome and the new game screens) shows it.
    if (step >= kTutorialWelcomeStep && step <= kTutorialCampaignStep)
        return EnterTutorialStep(game, kTutorialActionsStep);
    switch (TutorialStepAt(step).panel) {
    case TutorialPanel::Look:
    case TutorialPanel::ItemKinds:
    case TutorialPanel::ItemScreen:
    case TutorialPanel::BattleOrders: break;
    default: return;  // a do panel waits for its action
    }
    if (step == kTutorialBattleStep) return HideStepView(game);  // the battle is fought; the step waits
    if (step == kTutorialLastStep) return ResetTutorial(game);
    EnterTutorialStep(game, step + 1);
}

void HideTutorialPanel(Game& game) {
    game.tutorial.view.panelHidden = true;
    RefreshTutorialDisplays(game);
}

void ShowTutorialPanel(Game& game) {
    game.tutorial.view.panelHidden = false;
    RefreshTutorialDisplays(game);
}

void OnTutorialPointerTick(Game& game) {
    TutorialView& view = game.tutorial.view;
    if (!game.tutorial.running) {
        game.port.StopTimer(TimerId::TutorialPointer);
        view.pointerOn = false;
        return RefreshTutorialDisplays(game);
    }
    view.pointerOn = !view.pointerOn && !view.pointer.empty();
    RefreshTutorialDisplays(game);
}

void TutorialReachedCampaign(Game& game) {
    if (!game.tutorial.running) return;
    game.tutorial.step = kTutorialCampaignStep;
    ShowStepView(game);
}

void TutorialBuildingTile(Game& game, int building) {
    if (building != 1) return;  // the barracks
    if (!TutorialHook(game, kTutorialBarracksStep)) TutorialHook(game, kTutorialBarracksAgainStep);
}

void TutorialSoldierHired(Game& game, int l) {
    if (!Waits(game, kTutorialSoldierStep)) return;
    if (game.world.armies.get(l, army::kSoldiers) < kTutorialSoldiersWanted) ShowNotice(game, kTutorialSoldierAgain);
    else EnterTutorialStep(game, kTutorialHireBackStep);
}

bool KeptTutorialSpawn(const Game& game, int slot) {
    if (!game.tutorial.running || slot < 1 || slot > kSpawnSlots) return false;
    const Record& r = game.world.spawns[slot];
    if (r[spawn::kActive] <= 0) return false;
    for (const TutorialSpawn& placed : kTutorialSpawns)
        if (r[spawn::kKind] == placed.kind && r[spawn::kX] == placed.x && r[spawn::kY] == placed.y) return true;
    return false;
}

void PlaceTutorialSpawn(Game& game, int slot, int32_t kind, int x, int y) {
    World& w = game.world;
    auto redraw = [&] {
        for (int s = 1; s <= kSpawnSlots; ++s) RefreshSpawnIcon(game, s);
        game.port.Refresh(Display::Map);
    };
    w.spawns[slot][spawn::kActive] = 0;
    for (int s = 1; s <= kSpawnSlots; ++s)
        if (w.spawns[s][spawn::kActive] > 0 && w.spawns[s][spawn::kX] == x && w.spawns[s][spawn::kY] == y)
            w.spawns[s][spawn::kActive] = 0;
    redraw();
    Record& r = w.spawns[slot];
    r[spawn::kActive] = 1;
    r[spawn::kKind] = kind;
    r[spawn::kX] = x;
    r[spawn::kY] = y;
    r[spawn::kTurnsLeft] = kScriptedTurnsLeft;
    redraw();
}

void GiveTutorialPotion(Game& game) {
    World& w = game.world;
    w.hero(w.heroLord)[hero::kHeroicReady] = 0;
    UpdateFightPictures(game);
    if (World::IsLord(w.heroLord)) {
        Record& slot = w.backpacks[static_cast<std::size_t>(w.heroLord)][backpack::kFirstSlotRecord + kPotionSlot];
        slot[backpack::kOccupied] = 1;
        slot[backpack::kItem] = kTutorialPotion;
    }
    UpdateHeroPanel(game);
}

const char* EndOfRunText(int32_t honor, int32_t heroHealth) {
    if (honor > 0) return kTutorialHonorEarned;
    return heroHealth <= 0 ? kTutorialHonorDied : kTutorialHonorLeft;
}

void TutorialResourceTopUp(Game& game) {
    World& w = game.world;
    const int l = w.currentLord;
    struct Need {
        int property;
        int32_t amount;
    };
    bool short_ = false;
    for (const Need n : {Need{lord::kGold, 1000}, Need{lord::kHonor, 1}, Need{lord::kWood, 2}, Need{lord::kIron, 2}}) {
        if (w.lords.get(l, n.property) >= n.amount) continue;
        w.lords.set(l, n.property, n.amount);
        short_ = true;
    }
    if (!short_) return;
    UpdateStatusPanel(game);
    ShowNotice(game, kTutorialTopUp);
}

void TutorialGoldTopUp(Game& game) {
    World& w = game.world;
    const int l = w.currentLord;
    if (w.lords.get(l, lord::kGold) >= 1000) return;
    w.lords.set(l, lord::kGold, w.lords.get(l, lord::kGold) + 1000);
    UpdateStatusPanel(game);
}

TutorialGridPointer DungeonGridPointer(int column, int row) {
    TutorialGridPointer at;
    at.rightPicture = column >= kRoomColumns;
    const int pointerColumn = at.rightPicture ? column - 1 : column + 1;
    at.left = (pointerColumn - 1) * kGridCellWidth + 22;
    at.top = (row - 1) * kGridCellHeight + 41;
    return at;
}

}  // namespace varnholt
