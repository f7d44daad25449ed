#pragma once
// The dungeon screen's status column (name, portrait, level, health and experience vessels, gold
// and rations), its action row (Eat, Options, Leave) and the backpack row of five slots.

#include <QWidget>
#include <array>

#include "context/dungeon_view.h"
#include "dungeon/screens/dungeon_widgets.h"

class QLabel;

namespace varnholt {
class Game;
}

namespace varnholt::ui {

class HeroStatus : public QWidget {
    Q_OBJECT
public:
    HeroStatus(QWidget* parent, PictureCache& pictures, const ExplainHook& explain);
    void Draw(const HeroPanelView& panel);

private:
    PictureCache& pictures_;
    QLabel* name_ = nullptr;
    QLabel* portrait_ = nullptr;
    QLabel* level_ = nullptr;
    QLabel* health_ = nullptr;
    QLabel* experience_ = nullptr;
    std::array<QWidget*, 4> purse_{};  // gold icon and label, food icon and label
    QLabel* gold_ = nullptr;
    QLabel* rations_ = nullptr;
};

class ActionRow : public QWidget {
    Q_OBJECT
public:
    ActionRow(QWidget* parent, Game& game, PictureCache& pictures, const ExplainHook& explain);
};

class BackpackRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 464;

    BackpackRow(QWidget* parent, Game& game, PictureCache& pictures, const ExplainHook& explain);
    void Draw(const HeroPanelView& panel);

private:
    PictureCache& pictures_;
    std::array<QLabel*, 6> slots_{};  // 1..5
    std::array<QLabel*, 6> names_{};
};

}  // namespace varnholt::ui
