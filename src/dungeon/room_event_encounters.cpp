// The encounters: the insane wizard, the trader, the rotten corpse, the caged spirit and the two theme
// objects a sorcerer or a shrine on the map can use.

#include <algorithm>
#include <cstdint>
#include <string>

#include "context/dialogs.h"
#include "dungeon/room_event_steps.h"
#include "dungeon/room_events.h"
#include "hero/items.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr const char* kWizardPicture = "m1_sorcerer.jpg";
constexpr const char* kWizardTitle = "Insane wizard";
constexpr const char* kTraderTitle = "Trader";
constexpr const char* kHonorPicture = "honor.jpg";

// Returns a reference into the hero's record, so subtracting from the result really takes the gold
// away.
int32_t& DungeonGold(Game& game) { return EventHero(game)[hero::kDungeonGold]; }

// Brings a price worked out in 64 bits back into the range of a gold amount. Four times
// 600,000,000 is 2,400,000,000, which is more than an int32_t can hold, so it becomes INT32_MAX
// instead of wrapping to a negative price.
int32_t Saturate(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX)); }

}  // namespace

// Sells the drawn prize unseen for one and a half times its sell price. Being too poor leaves the
// event in the room, while either answer to the offer uses it up.
void RunInsaneWizard(Game& game) {
    DrawPrize(game, 2);
    Record& room = EventRoom(game);
    room[room::kExplored] = 1;
    ShowPictureMessage(game, kWizardPicture, kWizardTitle,
                       "As you enter the room you see an old man sitting on the bare floor reading a very old book. He "
                       "looks up and begins to giggle. You prepare to defend yourself.");
    // Widened to 64 bits before the sum below, which could otherwise overflow.
    const int64_t sellPrice = PrizePrice(game);
    // The half is rounded down: a sell price of 75 gives 75 + 37 = 112. Without a prize the price
    // is 0.
    const int32_t price = Saturate(sellPrice + sellPrice / 2);
    // Holding exactly the price is enough. This test also keeps the subtraction further down from
    // taking the gold below zero.
    if (DungeonGold(game) < price) {
        ShowPictureMessage(game, kWizardPicture, kWizardTitle,
                           "\"Too bad you are broke\" he shouts and before you can take any action he disappears.");
        room[room::kExplored] = 0;  // the wizard waits for a richer visit
        return;
    }
    std::string offer =
        "\"Hold on,\" he says still giggling. \"I do have something here for you,\" he grins. \"Lets play a game. You "
        "pay me ... lets say ... ";
    offer += std::to_string(price);
    offer += " gold and you get my treasure. No, I will not show it to you before you have made your decision.\"";
    const int answer = AskEvent(game, kWizardPicture, kWizardTitle, offer, "Make the deal", "Refuse");
    // Cleared before the answer is looked at, so a refusal ends the event just as a deal does.
    room[room::kEvent] = 0;
    if (answer == 1) {
        // The wizard is paid before Reward hands out the prize that DrawPrize left in the room.
        DungeonGold(game) -= price;
        ShowPictureMessage(game, kWizardPicture, kWizardTitle,
                           "\"Good, good,\" giggles the wizard and disappears. On the ground you find a small bag - "
                           "curiously you take a look.");
        Reward(game);
    } else {
        ShowPictureMessage(game, kWizardPicture, kWizardTitle,
                           "The wizard shrugs. \"Your decision,\" he whispers and before you can take any action he "
                           "disappears.");
    }
}

// Sells the prize openly for four times its sell price. Unlike the wizard, the trader does not
// wait: the event is used up by a deal, by a refusal and by a lack of gold alike.
void RunTrader(Game& game) {
    const int32_t prize = DrawPrize(game, 2);
    Record& room = EventRoom(game);
    room[room::kExplored] = 1;
    ShowPictureMessage(game, kEventPicture, kTraderTitle,
                       "\"A customer! You are welcome,\" shouts a small fat man with bald head as you enter the room. "
                       "You watch him suspicously and he almost jumps praising his goods to you. There appears to be "
                       "only one thing you might be interested in buying.");
    // The item is shown before the price is checked, so a hero who cannot pay sees it too. A prize
    // of 0 is no item and has nothing to show.
    if (prize > 0) ShowItem(game, prize);
    // The cast makes the multiplication run in 64 bits, and Saturate then limits the result. A
    // sell price of 75 becomes 300.
    const int32_t price = Saturate(4 * static_cast<int64_t>(PrizePrice(game)));
    if (DungeonGold(game) < price) {
        // The hero stays in the room with the event gone and the room still explored, so coming
        // back with more gold does not bring the trader back.
        room[room::kEvent] = 0;
        ShowPictureMessage(
            game, kEventPicture, kTraderTitle,
            "Unfortunately you do not have enough money to pay the price he demands. You think about "
            "taking it by force, but then you notice the crossbow in the hands of the trader. \"I do not "
            "do business with beggars,\" he shouts.");
        return;
    }
    std::string offer = "\"A wise choice, Sire, its yours for just ";
    offer += std::to_string(price);
    offer += " gold. An insignificant sum for such an important lord as you.\"";
    const int answer = AskEvent(game, kEventPicture, kTraderTitle, offer, "Make the deal", "Reject");
    room[room::kEvent] = 0;
    if (answer == 1) {
        // The gold was compared with this same price above, so the balance cannot become negative
        // here.
        DungeonGold(game) -= price;
        ShowPictureMessage(game, kEventPicture, kTraderTitle,
                           "\"Perfect,\" he says counting the gold you gave him. You get the item, say goodbye and "
                           "leave the room.");
        Reward(game);
    } else {
        ShowPictureMessage(game, kEventPicture, kTraderTitle,
                           "You see the disappointment on his face. For a second you think about taking it by force, "
                           "but then you notice the crossbow in the hands of the trader. \"Leave, foolish scum, I do "
                           "not do business with beggars,\" he shouts.");
    }
}

// A choice between the prize for 2 honor and 2 honor without the prize. There is no way to turn
// back, so the event is spent before the question is asked.
void RunRottenCorpse(Game& game) {
    DrawPrize(game);
    Record& room = EventRoom(game);
    room[room::kEvent] = 0;
    room[room::kExplored] = 1;
    // The limit equals the cost of searching, so LoseHonor takes the full 2 points and its floor
    // at zero does not come into play.
    const bool searchAllowed = game.world.lords[game.world.heroLord][lord::kHonor] >= 2;
    // The last argument names the button to disable: 1 blocks the search when honor is too low, 0
    // leaves both open.
    const int answer = AskEvent(game, kEventPicture, "Rotten corpse",
                                "On the ground you find a half-rotten human corpse. It appears to have been an "
                                "unlucky adventurer.",
                                "Search him (-2 honor)", "Say a prayer (+2 honor)", searchAllowed ? 0 : 1);
    // The permission is tested again along with the answer, so a search that is not allowed ends
    // in the prayer branch, as does any answer other than 1.
    if (answer == 1 && searchAllowed) {
        LoseHonor(game, 2);
        ShowPictureMessage(game, kHonorPicture, "Lost honor!", "You lose two honor points...");
        ShowPictureMessage(game, kEventPicture, "Rotten corpse",
                           "Its a filthy and disgusting job. Finally, though, you find something valuable.");
        Reward(game);
    } else {
        GainHonor(game, 2);
        ShowPictureMessage(game, kHonorPicture, "Honor!", "You gain two honor points...");
        ShowPictureMessage(game, kEventPicture, "Rotten corpse",
                           "You pray to the gods for the peace of this tormented soul. Somehow you feel as if your "
                           "prayers have been noticed.");
    }
}

// Mirrors the corpse with the buttons the other way round: here the second button costs honor and
// brings the prize, while the first gains honor. The event is again spent before the question.
void RunCagedSpirit(Game& game) {
    DrawPrize(game);
    Record& room = EventRoom(game);
    room[room::kEvent] = 0;
    room[room::kExplored] = 1;
    // Rejecting costs 1 honor, so at least 1 is required; with less, button 2 is disabled.
    const bool rejectAllowed = game.world.lords[game.world.heroLord][lord::kHonor] >= 1;
    const int answer =
        AskEvent(game, kEventPicture, "Caged spirit",
                 "There is a small flask on a gallery. Inside you notice a tiny figure shimmering "
                 "golden. Its a caged spirit! \"Please free me,\" it whispers. You can hear its voice in "
                 "your head.",
                 "Accept (+1 honor)", "Reject (-1 honor)", rejectAllowed ? 0 : 2);
    // Everything except a permitted rejection frees the spirit, so an unexpected answer gains
    // honor and never costs any.
    if (answer == 2 && rejectAllowed) {
        LoseHonor(game, 1);
        ShowPictureMessage(game, kEventPicture, "Lost honor!", "You lose one honor point...");
        ShowPictureMessage(game, kEventPicture, "Caged spirit",
                           "\"Please,\" it pleads. \"In return for this favor I will summon you a fine item to help "
                           "you on your path.\" Finally you agree and receive a treasure...");
        Reward(game);
    } else {
        GainHonor(game, 1);
        ShowPictureMessage(game, kEventPicture, "Honor!", "You gain one honor point...");
        ShowPictureMessage(game, kEventPicture, "Caged spirit",
                           "\"I bless you my friend,\" the creature whispers before it disappears.");
    }
}

// Gives the lord the doll or the dust without a question or a risk. Only the doll's code is
// tested, so any other code would give the dust; RunRoomEvent calls this with just those two.
void RunThemeObject(Game& game, int code) {
    DrawPrize(game);  // drawn like every event's prize, but the object is the find
    Record& room = EventRoom(game);
    room[room::kEvent] = 0;
    room[room::kExplored] = 1;
    // The find is kept on the lord's record, not the hero's. It is a flag set to 1 and not a
    // count, and ChooseRoomEvent reads it so as not to offer an object the lord already holds.
    Record& lordRecord = game.world.lords[game.world.heroLord];
    if (code == kEventVoodooDoll) {
        lordRecord[lord::kVoodooDoll] = 1;
        ShowPictureMessage(game, kEventPicture, "Voodoo doll",
                           "On the ground you find a strange voodoo doll. If you could find an evil sorcerer he might "
                           "be able to curse someone with this artefact for you. You take it with you.");
    } else {
        lordRecord[lord::kMagicDust] = 1;
        ShowPictureMessage(game, kEventPicture, "Magic dust",
                           "On the ground you find a small pouch. It contains a white powder that is glittering "
                           "strangely. You remember a rumor you heard. Such dust scattered on a shrine shall reveal a "
                           "treasure.");
    }
}

}  // namespace varnholt
