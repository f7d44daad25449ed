/*
 * Picks the help text for a control of the campaign panels and shows it. ShowControlHelp uses the
 * control's numeric value as an index into a fixed table, with one exception: Move switches to a
 * scouting text once the current lord has a scout camp. The chosen text passes through WithKey
 * together with the key of the control before it is displayed.
 */
#include "campaign/campaign_help.h"

#include "context/dialogs.h"
#include "files/key_commands.h"
#include "world/properties.h"

#include <array>

namespace varnholt {
namespace {

// Holds plain pointers to string literals, which live as long as the program, so entries can be
// constant and need no cleanup.
struct HelpEntry {
    const char* picture;
    const char* title;
    const char* text;
};

// Shared by the entries that have no picture of their own; the first two rows show the hero
// instead.
constexpr const char* kHelpPicture = "m1_action_help.jpg";

// Rows are found by position, so their order must match CampaignControl: value 0 gives the first
// row, "Your hero". A new control needs its row at the same place, or those after it show the
// wrong help. Too many rows do not compile, but missing ones are filled with null pointers at the
// end. Neighbouring literals are joined without a separator, so the blank at the end of a piece is
// needed.
constexpr std::array<HelpEntry, kCampaignControls> kHelp{{
    {"hero1.jpg", "Help mode: Your hero", "This is the picture of the hero or lord that you are playing in this game."},
    {"hero1.jpg", "Help mode: Your hero level",
     "This is your hero level. The higher the level the more experienced your hero is. You can rise in level "
     "by "
     "gathering experience points in dungeons. There are up to 8 hero levels."},
    {kHelpPicture, "Help mode: Time",
     "This displays the moves left until your turn is completed. You may move one field or until a special "
     "event "
     "happens."},
    {kHelpPicture, "Help mode: Hire troops",
     "If you click on this button a new window will pop up allowing you to hire troops. To hire troops you "
     "first "
     "need to build the specific buildings (e.g. barracks for hiring soldiers)."},
    {kHelpPicture, "Help mode: Build", "In this menu you can build new buildings and upgrade your castle."},
    {kHelpPicture, "Help mode: Portal",
     "This will allow you to open a magic portal to your castle. It is very useful if an enemy has come "
     "close to your "
     "castle and you want to return fast."},
    {kHelpPicture, "Help mode: Options",
     "In this menu you can save your game or load one you saved before. You can also leave the current game "
     "and "
     "return to the main menu."},
    {kHelpPicture, "Help mode: Move",
     "Your army moves one field a turn: click on one of the highlighted fields next to it, or press an arrow "
     "key. Fields beyond your castle range can only be reached once you have built a keep."},
    {kHelpPicture, "Help mode: Skip turn",
     "It is not recommended to spend even a single turn uselessly, but if you wish to do so, you can click "
     "on this "
     "button."},
    {kHelpPicture, "Help mode: Money",
     "This is the amount of money (\"gold\", \"gold pieces\", \"gp\") you have in your treasury."},
    {kHelpPicture, "Help mode: Honor",
     "This is the amount of honor you have. You need honor for specific actions during the game. It can be "
     "gathered "
     "by honorful deeds and mostly by completing dungeons."},
    {kHelpPicture, "Help mode: Wood",
     "This displays the amount of wood you have. Wood can be used to make money by trading (buying cheap and "
     "selling "
     "high) or to build buildings."},
    {kHelpPicture, "Help mode: Iron",
     "This displays the amount of iron you have. Iron can be used to make money by trading (buying cheap and "
     "selling "
     "high) or to build buildings."},
    {kHelpPicture, "Help mode: Stones",
     "This displays the amount of stones you have. Stones can be used to make money by trading (buying cheap "
     "and "
     "selling high) or to build buildings."},
    {kHelpPicture, "Help mode: Gems",
     "This displays the amount of gems you have. Gems can be used to make money by trading (buying cheap and "
     "selling "
     "high) or to build buildings."},
    {kHelpPicture, "Help mode: Soldiers", "Soldiers are the workhorses of every army and the first to take damage."},
    {kHelpPicture, "Help mode: Knights",
     "They are formidable melee units however the real strength of the knight - like all fast melee units - "
     "is to "
     "be able to flank melee units and attack range units directly."},
    {kHelpPicture, "Help mode: Archers",
     "Archers can hit every unit on the battlefield, but they cannot take much damage."},
    {kHelpPicture, "Help mode: Catapults",
     "Catapults can cause much damage on the battlefield and are required to attack castles with walls. They "
     "are "
     "long-range units and are the very last to take damage in a battle."},
}};

}  // namespace

// The Move button reads "Scout" once the lord has a scout camp.
constexpr HelpEntry kScoutHelp{
    kHelpPicture, "Help mode: Scout",
    "Your scouts report on the enemy: right-click on an enemy army to learn its strength, or on an enemy castle "
    "to learn its gold and buildings. Your army still moves by a click on one of the highlighted fields next to "
    "it."};

void ShowControlHelp(Game& game, CampaignControl control) {
    // Both parts must hold: the control is Move and the current lord's scout camp value is not
    // zero. With a camp value of 1, Move gives the scouting text while Build still gives its own
    // row.
    const bool scout =
        control == CampaignControl::Move && game.world.lords.get(game.world.currentLord, lord::kScoutCamp) != 0;
    // The table is indexed without a range check, so the control must be a real one, below
    // kCampaignControls.
    const HelpEntry& entry = scout ? kScoutHelp : kHelp[static_cast<std::size_t>(control)];
    // A null title marks a row that was left out of the table; such a control shows nothing
    // instead of passing null pointers on.
    if (!entry.title) return;
    // The key is looked up for the control itself, so Move keeps the same key under either text.
    ShowHelp(game, entry.picture, entry.title, WithKey(entry.text, game.keys, KeyOfControl(control)));
}

}  // namespace varnholt
