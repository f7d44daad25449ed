#pragma once
// The combat panel that covers the floor during a fight: the opponent's box (name, picture, level,
// health), the big message, the three attacks and the three heroic actions with their cooldown
// hourglasses, the "N/A" box, and the hidden kill cheat in the box's corner.

#include <QWidget>
#include <array>

#include "context/dungeon_view.h"
#include "dungeon/screens/dungeon_widgets.h"

class QLabel;
class QPushButton;

namespace varnholt {
class Game;
}

namespace varnholt::ui {

class CombatPanel : public QWidget {
    Q_OBJECT
public:
    CombatPanel(QWidget* parent, Game& game, PictureCache& pictures, const ExplainHook& explain);
    void Draw(const FightView& fight);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    PictureCache& pictures_;
    QLabel* name_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* level_ = nullptr;
    QLabel* health_ = nullptr;
    QLabel* message_ = nullptr;
    std::array<QPushButton*, 6> buttons_{};  // Thrust, Slash, Smash, Strike, Heal, Retreat
    std::array<QLabel*, 6> captions_{};
    std::array<QLabel*, 6> overlays_{};
    QLabel* notAvailable_ = nullptr;
};

}  // namespace varnholt::ui
