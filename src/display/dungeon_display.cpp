/*
 * Fills the dungeon view from the world's records and asks the port to redraw it. DrawFloor
 * rebuilds the room grid, the doors and the directions open to the hero, then hands over to
 * UpdateHeroPanel, which can also be called alone when just the hero's figures change. The other
 * functions are pure lookups from numbers to picture names and texts. Both updates fill the view
 * before they call Refresh, so the redraw finds the new values.
 */
#include "display/dungeon_display.h"

#include <array>
#include <cstdint>

#include "world/lookups.h"
#include "world/properties.h"

namespace varnholt {
namespace {

// The three tables share one index and must keep the same order: index 1 is a step of (1, 0)
// through the east door. Rows grow southwards, so north is -1.
constexpr std::array<int, 4> kDx{0, 1, 0, -1};  // north, east, south, west
constexpr std::array<int, 4> kDy{-1, 0, 1, 0};
constexpr std::array<int, 4> kDoor{room::kDoorNorth, room::kDoorEast, room::kDoorSouth, room::kDoorWest};

const Record& Hero(const Game& game) { return game.world.hero(game.world.heroLord); }
bool InGrid(int x, int y) { return x >= 1 && x <= kRoomColumns && y >= 1 && y <= kRoomRows; }

}  // namespace

void DrawFloor(Game& game) {
    World& w = game.world;
    DungeonView& v = game.dungeon;
    const Record& h = Hero(game);
    const int hx = h[hero::kColumn];
    const int hy = h[hero::kRow];
    // Cleared first because the loop skips rooms that do not exist; their cells stay empty and
    // doors from an earlier call vanish.
    v.cells = {};
    v.doorsNorth = {};
    v.doorsEast = {};
    for (int x = 1; x <= kRoomColumns; ++x)
        for (int y = 1; y <= kRoomRows; ++y) {
            const Record& r = w.room(x, y);
            if (r[room::kExists] != 1) continue;
            // A room shows once explored, or while a door of the hero's room leads into it.
            bool seen = r[room::kExplored] == 1;
            for (std::size_t d = 0; d < 4; ++d)
                if (hx + kDx[d] == x && hy + kDy[d] == y && w.roomValue(hx, hy, kDoor[d]) == 1) seen = true;
            // An existing room that is not seen gets the black picture, unlike a missing one,
            // which gets no name at all.
            v.cells[DungeonView::Cell(x, y)] = seen ? RoomPictureBase(r[room::kType]) + "_sm.jpg" : "blackroom_sm.jpg";
            const bool explored = r[room::kExplored] == 1;
            // Each pair says whether the rooms on the two sides are explored, north before south
            // here and west before east below. Just these two walls are stored per room, as the
            // south wall of (x, y) is the north wall of (x, y + 1).
            if (r[room::kDoorNorth] == 1)
                v.doorsNorth[DungeonView::Cell(x, y)] = {w.roomValue(x, y - 1, room::kExplored) == 1, explored};
            if (r[room::kDoorEast] == 1)
                v.doorsEast[DungeonView::Cell(x, y)] = {explored, w.roomValue(x + 1, y, room::kExplored) == 1};
        }
    v.heroX = hx;
    v.heroY = hy;
    // InGrid comes first so that no door is looked up for a hero outside the grid; all four
    // directions are then closed.
    for (std::size_t d = 0; d < 4; ++d) v.moveFields[d] = InGrid(hx, hy) && w.roomValue(hx, hy, kDoor[d]) == 1;
    game.port.Refresh(Display::DungeonFloor);
    UpdateHeroPanel(game);
}

void UpdateHeroPanel(Game& game) {
    World& w = game.world;
    HeroPanelView& p = game.dungeon.panel;
    const Record& h = Hero(game);
    p.name = w.heroName(w.heroLord);
    // While heroFlash is set, the portrait in the view is left as it is, so a refresh of the
    // figures does not end the flash.
    if (!game.dungeon.heroFlash) p.portrait = PortraitName(h[hero::kPortrait]);
    p.level = h[hero::kLevel];
    p.healthPicture = HealthPictureName(h[hero::kHealth], MaxHealth(h));
    p.experiencePicture = ExperiencePictureName(h[hero::kExperience], h[hero::kExperienceNeeded]);
    p.gold = std::to_string(h[hero::kDungeonGold]) + " gold";
    p.rations = std::to_string(h[hero::kRations]) + " rations left";
    const auto& pack = w.backpacks[static_cast<std::size_t>(w.heroLord)];
    for (int s = 1; s <= backpack::kSlots; ++s) {
        // Slots count from 1 in the pack and in the view alike; entry 0 of the view is not filled
        // here.
        const Record& slot = pack[backpack::kFirstSlotRecord + s];
        BackpackSlotView& view = p.backpack[static_cast<std::size_t>(s)];
        if (slot[backpack::kOccupied] == 1) {
            view.picture = w.itemTexts.get(slot[backpack::kItem], item::kPictureText) + ".jpg";
            view.name = w.itemTexts.get(slot[backpack::kItem], item::kShortNameText);
        } else {
            view = {"blackroom_sm.jpg", ""};
        }
    }
    game.port.Refresh(Display::DungeonHeroPanel);
}

// Gives steps 0 to 9. Health 13 of 20 makes m = 2000, d = 250 and h = 1300; the first bound
// reached is 2000 - 3 * 250 = 1250, so the step is 6. In whole points an eighth would be cut to 2
// and the result would be 5.
std::string HealthPictureName(int32_t health, int32_t maximum) {
    // Hundredths keep the eighths exact for small maxima; 64 bits keep them from overflowing.
    const int64_t m = int64_t{100} * maximum;
    const int64_t h = int64_t{100} * health;
    const int64_t d = m / 8;
    int step = 1;
    if (h >= m) step = 9;
    else
        for (int k = 1; k <= 7; ++k)
            if (h >= m - k * d) {
                step = 9 - k;
                break;
            }
    // Comes last to override the steps above: with a maximum of 0, zero health would otherwise
    // count as full.
    if (h <= 0) step = 0;
    return "Health" + std::to_string(step) + ".jpg";
}

// Steps run from 1 to 10. With 100 needed, t is 10, and 35 points first reach 100 - 7 * 10 = 30,
// which gives step 4 and "XP04.jpg". The top step starts at 90, and below 10 the initial step 1
// remains.
std::string ExperiencePictureName(int32_t experience, int32_t needed) {
    const int32_t t = needed / 10;
    int step = 1;
    for (int k = 1; k <= 9; ++k)
        if (experience >= needed - k * t) {
            step = 11 - k;
            break;
        }
    std::string name = step == 10 ? "XP10" : "XP0" + std::to_string(step);
    return name.append(".jpg");
}

// Portraits 3 and 4 share one picture, and any number not listed falls back to the first hero.
std::string PortraitName(int32_t portrait) {
    if (portrait == 2) return "hero2.jpg";
    if (portrait == 3 || portrait == 4) return "m1_dwarf.jpg";
    return "hero1.jpg";
}

// Returns the name without size or extension; DrawFloor appends "_sm.jpg". Types without a case, 1
// and 7 among them, show the cave.
std::string RoomPictureBase(int32_t type) {
    switch (type) {
    case 2: return "m1_set1_corridornorthsouth";
    case 3: return "m1_set1_corridoreastwest";
    case 4: return "m1_set1_straw";
    case 5: return "m1_set1_restingroom";
    case 6: return "m1_set1_stairwayup";
    case 8: return "M1_set1_bones";
    case 9: return "m1_set1_junk";
    case 10: return "m1_set1_guardpost";
    case 11: return "m1_set1_formerstorage";
    default: return "m1_set1_cave";
    }
}

std::string RoomName(int32_t type) {
    switch (type) {
    case 1: return "Dungeon room";
    case 2:
    case 3: return "Corridor";
    case 4: return "Cave";
    case 5: return "Resting room";
    case 6: return "Stairway up";
    case 8: return "Bone room";
    case 9: return "Junk";
    case 10: return "Guard post";
    case 11: return "Former storage";
    default: return "Cave";
    }
}

// Type 6 has a name and a picture of its own but no text here, so the stairway gets the general
// description, as do type 1 and unknown types.
std::string RoomDescription(int32_t type) {
    switch (type) {
    case 2:
        return "The corridor leads from north to south. An unpleasant smell proves that some of the inhabitants also "
               "use it to relieve themselves.";
    case 3:
        return "The corridor leads from east to west. An unpleasant smell proves that some of the inhabitants also "
               "use it to relieve themselves.";
    case 4: return "This part of the dungeon has just been dug into the stone without supporting it with walls.";
    case 5:
        return "Someone ... or something ... must be living here. Carefully you look around ... wait ... have you "
               "just heard a noise?";
    case 8: return "The floor of the room is covered with bones - human bones. Some even appear to be gnawed at... ";
    case 9:
        return "This room is being used as a place to drop all the junk of the unpleasant inhabitants. It stinks and "
               "you begin to choke. You do not really wish to take a close look.";
    case 10:
        return "The room you just entered is definitely a guard post. The question is: Where is the guard? You hear "
               "a noise and turn around. You watch the dark. Is someone or something waiting for you in the "
               "darkness?";
    case 11:
        return "This room has not been used for storage for ages. The dust is as thick as a finger. You can see small "
               "spiders of all colors in their cobwebs.";
    default:
        return "You enter a dark room only lit by the light of your torch. The walls and floor are covered with moss "
               "and the air is very damp. In the distance you hear strange noises.";
    }
}

}  // namespace varnholt
