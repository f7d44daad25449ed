#pragma once
// The battle panel of CampaignScreen: it covers the command panel while a battle runs. Coats of arms,
// health vessels and bonus icons for both sides, the battle options (Attack!, Flank!, Defend!,
// Modify.., Pause) and the heroic actions (Duel, Retreat) under their "N/A" chains until they are
// won. The army display it opens over the map shows a side's numbers.

#include <QHash>
#include <QLabel>
#include <QWidget>
#include <array>

#include "context/action.h"
#include "context/battle_state.h"
#include "kit/flat_button.h"
#include "kit/hover_start.h"
#include "kit/screen_context.h"

namespace varnholt::ui {

class BattlePanel : public QWidget {
    Q_OBJECT
public:
    // `screen` is the campaign screen: the panel and its army display are placed on it.
    BattlePanel(ScreenContext context, QWidget* screen);
    // Shows or hides the panel and draws what the battle rules chose.
    void Refresh();

    QWidget* armyDisplay() const { return armyDisplay_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    FlatButton* AddButton(const char* name, const char* caption, QRect geometry, Action action);
    QLabel* AddPicture(const char* name, QRect geometry, BattleControl control);
    QWidget* AddBonus(const char* name, int left, const char* icon, BattleControl control);
    void Explain(QWidget* widget, BattleControl control);
    void BuildArmyDisplay(QWidget* screen);
    void DrawArmyDisplay();
    void SetPicture(QLabel* label, const std::string& name);

    ScreenContext context_;
    QLabel* playerLogo_ = nullptr;
    QLabel* enemyLogo_ = nullptr;
    QLabel* playerHealth_ = nullptr;
    QLabel* enemyHealth_ = nullptr;
    std::array<QWidget*, 4> bonuses_{};  // player hero, player castle, enemy hero, enemy castle
    std::array<QLabel*, 4> bonusTexts_{};
    FlatButton* duel_ = nullptr;
    FlatButton* retreat_ = nullptr;
    std::array<FlatButton*, 3> commands_{};
    QLabel* pauseIcon_ = nullptr;
    FlatButton* pause_ = nullptr;
    std::array<QLabel*, 5> hourglasses_{};  // over Attack!, Flank!, Defend!, Duel, Retreat
    QWidget* chains_ = nullptr;
    QWidget* armyDisplay_ = nullptr;
    QLabel* armyTitle_ = nullptr;
    std::array<QLabel*, 5> armyCounts_{};
    QLabel* armyCommandPicture_ = nullptr;
    QLabel* armyCommandText_ = nullptr;
    QHash<QObject*, BattleControl> explained_;
    HoverStart hoverStart_;
};

}  // namespace varnholt::ui
