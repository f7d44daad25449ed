// The dwarves (scenario 3): their village trades axemen and magic items for dark iron, and their
// mines yield the dark iron ore (the theme counter) by the lord's mining skill.

#include <algorithm>
#include <string>

#include "context/dialogs.h"
#include "display/map_display.h"
#include "events/sites.h"
#include "events/theme_tokens.h"
#include "hero/items.h"
#include "world/properties.h"

namespace varnholt {
namespace {

constexpr int32_t kAxemen = 3;
constexpr int32_t kAxemenUnitType = 6;
constexpr int32_t kAxemenUnitClass = 1;
// The step is in the percent points that the mine's texts show.
constexpr int32_t kSkillStep = 5;

constexpr const char* kVillageTitle = "Dwarves:";
constexpr const char* kVillageText =
    "A patrol of dwarven axemen escorts you to their village. At the council of the eldest you may express your "
    "wish.";
constexpr const char* kHireAxemen = "Hire dwarven axemen (3 batallions, 500 gold, 20 dark iron)";
constexpr const char* kAskForItem = "Ask them for a magic item (20 dark iron)";
constexpr const char* kAskForWeapon = "Ask them for a magic weapon (20 dark iron)";
constexpr const char* kAxemenJoin =
    "In exchange for the dark iron ingots three batallions of dwarven axemen join your army (Melee units, extremly "
    "sturdy armor)";
constexpr const char* kItemCrafted =
    "In exchange for the dark iron ingots the dwarves craft you a special magic item. Proudly one of them hands it "
    "over to you...";

constexpr const char* kMinesTitle = "Dwarven mines:";
constexpr const char* kMineEntrance = "Hidden in the shadow you find the entrance to a dwarven mine. ";

// The village's price, paid before either service.
void PayDwarves(World& w, int site, int l) {
    // The caller must have tested gold and dark iron, since nothing is checked here and both would
    // drop below zero. The price is the same for axemen and for an item.
    w.sites[site][site::kTimer] = kSiteClosedTurns;
    w.lords[l][lord::kThemeCounter] -= kDwarfServiceIron;
    w.lords[l][lord::kGold] -= kDwarfServiceGold;
}

// Only the troops are added. Payment comes first through PayDwarves, and for a human lord
// EnterDwarvenVillage updates the panel afterwards.
void HireAxemen(World& w, int l) { AddOtherTroops(w, l, kAxemen, kAxemenUnitType, kAxemenUnitClass); }

// After a visit to a mine the skill may rise by one step, never above the top.
bool PractiseMining(Game& game, Record& miner) {
    int32_t& skill = miner[lord::kMiningSkill];
    const int32_t draw = game.Random(100);
    // The skill rises only if the draw from 0 to 99 lies above it, so learning slows down with
    // skill: at 20 the 79 values from 21 to 99 succeed, at 80 only the 19 from 81 to 99.
    if (skill >= draw || skill >= kTopMiningSkill) return false;
    // The cap shortens the last step: a skill 3 points below the top gains 3, not 5.
    skill = std::min(skill + kSkillStep, kTopMiningSkill);
    return true;
}

std::string MineText(const Record& miner, int32_t timer) {
    std::string text = kMineEntrance;
    // A timer above 0 means the mine is closed, which matches the disabled button in
    // EnterDwarvenMine; both must use the same limit or text and button would disagree.
    if (timer > 0) text += "The mine is closed (for " + std::to_string(timer) + " turns). ";
    else text += "You can mine dark iron ore here. ";
    text += "Your mining skill is at " + std::to_string(miner[lord::kMiningSkill]) + "% of 100%. You have " +
            std::to_string(miner[lord::kThemeCounter]) + " dark iron ore and " +
            std::to_string(miner[lord::kDarkIronIngots]) + " dark iron ingots.";
    return text;
}

}  // namespace

void EnterDwarvenVillage(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    // This refers to the same record that PayDwarves changes through w.lords[l], so the tests on
    // gold and iron have to come before the payment.
    Record& visitor = w.lords[l];
    const int32_t timer = w.sites[site][site::kTimer];
    if (IsComputerLord(w, l)) {
        // A computer lord who can pay takes the axemen each time; it never asks for an item.
        if (visitor[lord::kGold] >= kDwarfServiceGold && visitor[lord::kThemeCounter] >= kDwarfServiceIron &&
            timer < 1) {
            PayDwarves(w, site, l);
            HireAxemen(w, l);
        }
        return;
    }
    if (!IsHumanLord(w, l)) return;
    const bool open = timer < 1;
    // While the timer runs, the last two arguments are 1 and 2, the numbers of the two services,
    // instead of 0 and 0. "Leave" is button 3 and stays out of this.
    const int choice =
        AskSiteDialog(game, Dialog::Choice, "m1_dwarf.jpg", kVillageTitle, kVillageText,
                      {kHireAxemen, open ? kAskForItem : kAskForWeapon, "Leave"}, open ? 0 : 1, open ? 0 : 2);
    if (choice != 1 && choice != 2) return;
    // Gold is tested before dark iron, and both before PayDwarves, so a refusal costs nothing and
    // does not start the timer.
    if (visitor[lord::kGold] < kDwarfServiceGold) return ShowNotice(game, kNotEnoughGold);
    if (visitor[lord::kThemeCounter] < kDwarfServiceIron)
        return ShowPictureMessage(
            game, "m1_dwarf.jpg", "Dark iron required",
            "The dwarves agree to help you. However to craft the weapons for their men they need 20 units of dark "
            "iron ingots (you have " +
                std::to_string(visitor[lord::kThemeCounter]) +
                "). You can get them by mining ore in the \"dark mines\".");
    PayDwarves(w, site, l);
    if (choice == 1) HireAxemen(w, l);
    // The update waits until payment and troops are both settled, so one call covers either
    // service.
    UpdateStatusPanel(game);
    if (choice == 1) return ShowPictureMessage(game, "m1_dwarf.jpg", "Dwarfs", kAxemenJoin);
    ShowPictureMessage(game, "m1_dwarf.jpg", "Dwarfs", kItemCrafted);
    // The item depends on the level of the visitor's hero. It is drawn after the message about the
    // craft and handed over last, with heroLord already set to the visitor.
    const int item = DwarvenItem(game, visitor[lord::kHeroLevel]);
    w.heroLord = l;
    ItemFound(game, l, item);
}

void EnterDwarvenMine(Game& game, int site) {
    World& w = game.world;
    const int l = w.currentLord;
    Record& miner = w.lords[l];
    // Unlike in the village this is a reference, so the assignments below write straight into the
    // site and close the mine.
    int32_t& timer = w.sites[site][site::kTimer];
    if (IsComputerLord(w, l)) {
        if (timer >= 1) return;
        timer = kMineClosedTurns;
        // The ore is reckoned with the skill as it stands before practice, so a rise in skill pays
        // off only on the next visit.
        miner[lord::kThemeCounter] += MiningGain(miner[lord::kMiningSkill]);
        PractiseMining(game, miner);
        return;
    }
    if (!IsHumanLord(w, l)) return;
    const bool open = timer < 1;
    if (AskSiteDialog(game, Dialog::TwoChoice, "m1_book.jpg", kMinesTitle, MineText(miner, timer),
                      {"Mine for ore", "Leave"}, open ? 0 : 1) != 1)
        return;
    // The mine closes before the yield is known, for human and computer lords alike, so each visit
    // costs the waiting time however little it brings.
    timer = kMineClosedTurns;
    const int32_t gain = MiningGain(miner[lord::kMiningSkill]);
    miner[lord::kThemeCounter] += gain;
    ShowNotice(game, "You mine " + std::to_string(gain) +
                         " iron ore (Total now: " + std::to_string(miner[lord::kThemeCounter]) + ")");
    // The second notice appears only if the skill rose, and it reads the value that PractiseMining
    // has just stored.
    if (PractiseMining(game, miner))
        ShowNotice(game, "Your mining skill has increased to " + std::to_string(miner[lord::kMiningSkill]) +
                             " of 100%. The higher the more ore you can mine.");
}

}  // namespace varnholt
