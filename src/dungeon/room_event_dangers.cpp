// The traps and dangers: pit, arrows, worms, the statue's eye and the chasm.

#include <string>

#include "context/dialogs.h"
#include "dungeon/room_event_steps.h"
#include "hero/items.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr const char* kDartsPicture = "m1_traps_poisondarts.jpg";
// The pit and the arrow trap both ask with this title and text, so the question's wording does not
// give away which of the two waits in the room.
constexpr const char* kDangerTitle = "Something is wrong...";
constexpr const char* kDangerText =
    "Entering this room you have a strange feeling of danger. You look around ready to defend yourself, but you do "
    "not notice anyone. Still, the feeling does not pass away. Continue?";
constexpr const char* kArrowHitText =
    "You step on a trapped floor tile and with a buzzing sound a couple of arrows hit you from a hidden device on "
    "one of the walls. Your whole body begins to feel leaden and numb. The arrows appear to have been poisened.";
// The message for a missing prize differs from the hit by one comma.
constexpr const char* kArrowNoPrizeText =
    "You step on a trapped floor tile and, with a buzzing sound, a couple of arrows hit you from a hidden device on "
    "one of the walls. Your whole body begins to feel leaden and numb. The arrows appear to have been poisened.";

// The wording of one danger's question. The enter text becomes button 1, the only answer
// FaceDanger takes as accepting, and leave becomes button 2, so swapping the two would turn
// refusals into risks.
struct Danger {
    const char* title;
    const char* text;
    const char* enter;
    const char* leave;
};

// The room's prize is drawn and the room counts as dealt with, unless the player turns back.
// Returns true when the player takes the risk; the event is then used up.
bool FaceDanger(Game& game, const Danger& danger) {
    Record& room = EventRoom(game);
    // Set before the question so that the room already counts as explored while the dialog is
    // open; GoBack takes it back on a refusal.
    room[room::kExplored] = 1;
    // Any answer other than 1 counts as turning back.
    if (AskEvent(game, kEventPicture, danger.title, danger.text, danger.enter, danger.leave) != 1) {
        GoBack(game);
        return false;
    }
    // Cleared before the caller rolls the risk, so the event is spent whether the trap strikes or
    // not. On a refusal this line is not reached and the event stays in the room.
    room[room::kEvent] = 0;
    return true;
}

// Random(100) >= threshold escapes; otherwise the trap strikes.
void Risk(Game& game, int threshold, const std::string& picture, const char* escapeTitle, const char* escapeText,
          const char* hitTitle, const char* hitText) {
    // The threshold is the chance of being hit in percent: with draws from 0 to 99 and a threshold
    // of 40, the values 0 to 39 strike and 40 to 99 escape.
    if (game.Random(100) >= threshold) {
        ShowPictureMessage(game, picture, escapeTitle, escapeText);
    } else {
        // TrapDamage shows the hit message itself and may end the run. Callers still go on to
        // Reward afterwards, which hands out nothing once the run has ended.
        TrapDamage(game, picture, hitTitle, hitText);
    }
}

}  // namespace

// The pattern for the dangers: draw the prize, ask, roll the risk, then pay out. The prize is
// drawn before the question, so a refusal leaves it in the room's record, and the next run of the
// event overwrites it with a new draw.
void RunPitTrap(Game& game) {
    DrawPrize(game);
    if (!FaceDanger(game, {kDangerTitle, kDangerText, "Enter the room", "Go back"})) return;
    Risk(game, 40, kEventPicture, "Pit!",
         "Just in time you notice a small difference in the floor tiles in front of you. Its a 10 foot deep pit! "
         "Carefully you walk around it.",
         "Pit!", "Right beneath your feet a panel opens and you fall into a 10 foot deep pit. You are seriously hurt.");
    Reward(game);
}

void RunArrowTrap(Game& game) {
    // A prize of 0 means that no present item has the hero's level, since EventItem weighs only
    // those. The level in the title therefore tells which one has no items. This message does no
    // damage, and the event goes on with the usual question.
    if (DrawPrize(game) == 0) {
        std::string title = "BUG! ";
        title += std::to_string(EventHero(game)[hero::kLevel]);
        ShowPictureMessage(game, kDartsPicture, title, kArrowNoPrizeText);
    }
    if (!FaceDanger(game, {kDangerTitle, kDangerText, "Enter the room", "Go back"})) return;
    Risk(game, 40, kDartsPicture, "Arrow trap!",
         "When one of the floor tiles beneath your feet suddenly gives way you know you are in serious trouble. With "
         "inhuman speed you jump to the side just in time to avoid a couple of arrows being shot from a hidden device.",
         "Arrow trap!", kArrowHitText);
    Reward(game);
}

// The lowest threshold of the dangers, 20, so about one attempt in five is bitten. The bag is
// handed out after a bite too, if the hero survives it.
void RunWormHole(Game& game) {
    DrawPrize(game);
    if (!FaceDanger(game, {"Worm hole",
                           "In the middle of the room you notice a bag lying in a shallow pit filled with slimy "
                           "creeping worms. Its disgusting! If you lunge for the bag you will have to dig your hand "
                           "into the worms.",
                           "Get the bag", "Leave"}))
        return;
    Risk(game, 20, kEventPicture, "Worm hole",
         "You are able to get the bag without being bitten (although your whole body trembles).", "Bitten!",
         "You curse everything as one of the worms bites you. Frighteningly fast your whole arm begins to swell and "
         "hurt.");
    Reward(game);
}

// Differs from the other dangers in its payout: a fixed 500 gold for the hero lord instead of
// Reward, added on either outcome of the risk.
void RunStatue(Game& game) {
    DrawPrize(game);
    if (!FaceDanger(game, {"Statue",
                           "You come to a small shrine. You see a small statue with one large emerald eye (500 gold) "
                           "in the head. Obviously someone worships this unknown god.",
                           "Steal emerald eye", "Leave"}))
        return;
    Risk(game, 40, kEventPicture, "Statue", "Nothing happens as you cut the emerald eye from the statue.", "Statue",
         "You try to cut the emerald from the statue. As you loosen it a poisonous gas flows through the empty socket "
         "seriously injuring your face.");
    // The eye is the prize here; the room's drawn item stays where it is.
    AddDungeonGold(game, game.world.heroLord, 500);
}

void RunChasm(Game& game) {
    DrawPrize(game);
    if (!FaceDanger(game, {"Chasm",
                           "A chasm divides the room. There is a small plank connecting both sides. On the other side "
                           "you see a small bag.",
                           "Use the plank", "Leave"}))
        return;
    // A threshold of 30 puts the plank between the worm hole at 20 and the pit, arrows and statue
    // at 40.
    Risk(game, 30, kEventPicture, "Chasm", "You make it across the chasm and open the bag.", "Chasm",
         "You slip on the deceptively wet plank and fall ten feet deep into the chasm. Ouch!");
    Reward(game);
}

}  // namespace varnholt
