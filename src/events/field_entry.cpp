#include "events/field_entry.h"

#include "battle/battle_end.h"
#include "battle/battle_rules.h"
#include "battle/battle_start.h"
#include "context/dialogs.h"
#include "context/sound.h"
#include "display/hover_help.h"
#include "display/map_display.h"
#include "events/sites.h"
#include "events/spawns.h"
#include "world/lookups.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr const char* kCastlePicture = "m1_castle.jpg";

struct Step {
    Game& game;
    World& w;
    int mover;
    int x, y;
    int holder;

    bool Human(int l) const { return w.lords.get(l, lord::kController) == lord::kHuman; }
    bool MoverHuman() const { return Human(mover); }
    Record& Army(int l) { return w.armies[l]; }
    bool Empty(int l) {
        const Record& a = Army(l);
        return a[army::kSoldiers] == 0 && a[army::kKnights] == 0 && a[army::kArchers] == 0 &&
               a[army::kCatapults] == 0 && a[army::kOtherTroops] == 0;
    }
    bool ArmyAt(int l, int fx, int fy) { return Army(l)[army::kX] == fx && Army(l)[army::kY] == fy; }
    bool IsCastleOf(int l) { return w.lords[l][lord::kCastleX] == x && w.lords[l][lord::kCastleY] == y; }

    void MoveOnto() {
        Record& a = Army(mover);
        a[army::kPreviousX] = a[army::kX];
        a[army::kPreviousY] = a[army::kY];
        a[army::kX] = x;
        a[army::kY] = y;
    }
    // Back to the field the army came from; an army that has no such field yet stays where it is.
    void FallBack() {
        Record& a = Army(mover);
        if (!World::OnMap(a[army::kPreviousX], a[army::kPreviousY])) return;
        a[army::kX] = a[army::kPreviousX];
        a[army::kY] = a[army::kPreviousY];
    }
    void TellMover(const std::string& text) {
        if (MoverHuman()) ShowNotice(game, text);
    }
    void WallsRefusal() {
        FallBack();
        if (MoverHuman())
            ShowPictureMessage(game, kCastlePicture, "Walls!",
                               "The enemy has build superior walls. You will need catapults to attack the castle!");
    }
    bool BlockedByWalls() { return w.lords[holder][lord::kWalls] != 0 && Army(mover)[army::kCatapults] == 0; }
};

// A castle taken without a battle: the conqueror hears the fanfare of the second channel, the
// very good one, as a castle won by a duel does.
void ConquerWithoutBattle(Step& s) {
    const std::string& house = s.w.factionNames[static_cast<std::size_t>(s.holder)];
    if (s.MoverHuman()) {
        PlayFanfareVeryGood(s.game);
        ShowPictureMessage(s.game, kCastlePicture, "Conquered!", "You have conquered the castle of the " + house + "!");
    }
    if (s.Human(s.holder)) {
        PlaySpecialFanfare(s.game);
        ShowPictureMessage(s.game, kCastlePicture, "No defenders!",
                           "Without defenders it is easy for the enemy to conquer your castle!");
    }
    if (s.MoverHuman()) {
        PlayFanfareVeryGood(s.game);
        ShowPictureMessage(s.game, FactionLogoName(s.holder), "Defeat!",
                           "The " + house + " has been defeated in the thornfeud!");
    }
    s.w.lords[s.holder][lord::kInPlay] = 0;
    s.Army(s.holder)[army::kInPlay] = 0;
    s.MoveOnto();
    s.w.field(s.x, s.y)[field::kOwner] = s.mover;
    CheckGameEnd(s.game);
    RedrawMap(s.game, true, true);
}

void Battle(Step& s) {
    s.Army(s.mover)[army::kMovesLeft] = 0;
    s.MoveOnto();
    if (s.MoverHuman()) StartBattle(s.game, s.mover, s.holder);
    else if (s.Human(s.holder)) StartBattle(s.game, s.holder, s.mover);
    else RunAutomaticBattle(s.game, s.mover, s.holder);
}

// The castle attack once the defender's army stands on it.
void AttackDefendedCastle(Step& s) {
    if (s.Empty(s.mover)) {
        s.FallBack();
        s.TellMover("Without soldiers you cannot attack a castle!");
    } else if (s.BlockedByWalls()) {
        s.WallsRefusal();
    } else if (s.Empty(s.holder)) {
        ConquerWithoutBattle(s);
    } else {
        Battle(s);
    }
}

void Decide(Step& s) {
    World& w = s.w;
    if (w.field(s.x, s.y)[field::kTerrainClass] <= 0) return;
    const int h = s.holder;
    if (h == s.mover || h == 0) {
        s.MoveOnto();
        w.field(s.x, s.y)[field::kOwner] = s.mover;
        if (s.MoverHuman()) RedrawMap(s.game, true, true);
        return;
    }
    if (!World::IsLord(h)) return;  // an owner no lord can be: nothing to decide
    const bool holderArmyHere = s.ArmyAt(h, s.x, s.y);
    const bool holderCastle = s.IsCastleOf(h);
    if (!holderArmyHere && !holderCastle) {
        s.MoveOnto();
        w.field(s.x, s.y)[field::kOwner] = s.mover;
        return;
    }
    if (holderCastle && !holderArmyHere) {
        if (s.Empty(s.mover)) {
            s.FallBack();
            s.TellMover("Without an army you cannot attack a castle!");
            return;
        }
        if (s.BlockedByWalls()) {
            s.WallsRefusal();
            return;
        }
        if (s.Human(h))
            ShowPictureMessage(s.game, kCastlePicture, "Under siege!",
                               "Your castle is under siege! You open a magic portal to bring your army home.");
        if (s.MoverHuman())
            ShowPictureMessage(s.game, kCastlePicture, "Siege!!",
                               "You set the enemy castle under siege. It does not take long until help arrives.");
        SendArmyHome(s.w, h);
    }
    if (holderCastle) {
        AttackDefendedCastle(s);
        return;
    }
    // The holder's army stands on open land.
    if (s.Empty(h) && !s.Empty(s.mover)) {
        s.TellMover(
            "Your scouts have found an enemy lord travelling without an escort! They chase him back to his "
            "castle!");
        if (s.Human(h))
            ShowNotice(s.game,
                       "Enemy scouts have found you! You are only just able to escape being taken prisoner "
                       "and return to your castle!");
        SendArmyHome(s.w, h);
    } else if (s.Empty(s.mover)) {
        s.FallBack();
        s.TellMover("You cannot attack without an army.");
    } else {
        Battle(s);
    }
}

}  // namespace

void EnterField(Game& game, int x, int y) {
    World& w = game.world;
    const int p = w.currentLord;
    if (!World::IsLord(p) || !World::OnMap(x, y)) return;
    Step s{game, w, p, x, y, w.field(x, y)[field::kOwner]};
    const Record& a = w.armies[p];
    if (StepDistance(a[army::kX], a[army::kY], x, y) > 1 ||
        StepDistance(w.lords[p][lord::kCastleX], w.lords[p][lord::kCastleY], x, y) > w.lords[p][lord::kCastleRange]) {
        s.TellMover(kOutOfRange);
        return;
    }
    w.armies[p][army::kMovesLeft] -= kStepCost;
    if (s.MoverHuman()) PlayMarch(game);

    Decide(s);

    if (BattleRunning(game)) return;
    EnterSiteField(game);
    EnterSpawnField(game);
    // A city attacked or a site's defender met on this field started the player's battle: the turn
    // goes on from the battle's end. A step that ended the game leaves the turn over for good.
    if (BattleRunning(game)) return;
    if (w.armies[p][army::kMovesLeft] < 1 && s.MoverHuman() && w.dungeonActive == 0 && !w.inDungeon)
        ChangeTurn(game, TurnEvent::MovesSpent);
    if (s.MoverHuman()) RedrawMap(game, true, true);
}

void MoveArmy(Game& game, int dx, int dy) {
    const World& w = game.world;
    const int p = w.currentLord;
    if (!World::IsLord(p)) return;
    // A step is a command like the others: the hints of the panels go.
    ResetHoverHelp(game);
    // With the moves spent the turn is handing on: a marker click or an arrow key that comes
    // before that is dropped, and never becomes a step beyond the turn's moves.
    if (w.armies[p][army::kMovesLeft] < 1) return;
    EnterField(game, w.armies[p][army::kX] + dx, w.armies[p][army::kY] + dy);
}

}  // namespace varnholt
