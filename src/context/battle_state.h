#pragma once
// What a running battle keeps besides the two battle sides of the world: its clocks' counters and
// what the battle panel shows. The battle rules fill it; the campaign screen's battle panel draws it.

#include <array>
#include <cstdint>
#include <string>

namespace varnholt {

// The controls of the battle panel that explain themselves (right-click help, hover hints).
enum class BattleControl {
    Attack,
    Flank,
    Defend,
    Modify,
    Pause,
    Duel,
    Retreat,
    PlayerHealth,
    EnemyHealth,
    PlayerLogo,
    EnemyLogo,
    PlayerHeroBonus,
    EnemyHeroBonus,
    PlayerCastleBonus,
    EnemyCastleBonus,
};
inline constexpr int kBattleControls = static_cast<int>(BattleControl::EnemyCastleBonus) + 1;

// The small panel that shows one side's numbers while the mouse is over its coat of arms.
struct ArmyDisplay {
    bool visible = false;
    bool enemy = false;  // which side it shows
    std::array<int32_t, 5> counts{};
    std::string commandPicture = "m1_action_empty.jpg";
    std::string commandText = "(Paused)";
};

struct BattleView {
    std::string playerLogo;
    std::string enemyLogo;
    std::string playerHealth = "Health9.jpg";
    std::string enemyHealth = "Health9.jpg";
    std::string pausePicture = "m1_pause_g.jpg";
    // The hourglasses over Attack!, Flank!, Defend!, Duel and Retreat while the command delay runs.
    bool hourglassesShown = false;
    std::string hourglass = "hourglass_100of100_sm.jpg";
    bool commandsEnabled = true;  // Attack!, Flank!, Defend! and Retreat
    bool duelEnabled = true;
    bool heroicActionsShown = false;  // otherwise the "N/A" chain panel covers Duel and Retreat
    ArmyDisplay armyDisplay;
};

struct BattleState {
    int32_t enemyClockTicks = 0;
    int32_t commandDelayTicks = 0;
    bool enemyClockRunning = false;
    bool commandDelayRunning = false;
    int32_t lastHint = 0;         // the battle's hover hint shown last (its control + 1), 0 = none
    int32_t editorSelection = 0;  // the command chosen in the command editor, kept while the program runs
    BattleView view;
};

}  // namespace varnholt
