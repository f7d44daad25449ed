#pragma once
// The lines that describe one item on the item and replace screens: full name, picture, then either
// kind, level and rarity (Epic and Rare large, Common smaller) or the one summary line
// ("Rare - Level 3 - Primary weapon") the replace dialog uses, and the four quality lines.

#include <QWidget>
#include <array>

class QLabel;

namespace varnholt {
class Game;
}

namespace varnholt::ui {

class PictureCache;

enum class ItemLines { Detailed, Summary };

class ItemDetailPanel : public QWidget {
    Q_OBJECT
public:
    // A panel of `size`; the picture is a square of `pictureSide` at the left.
    ItemDetailPanel(PictureCache& pictures, QSize size, int pictureSide, QWidget* parent,
                    ItemLines lines = ItemLines::Detailed);
    void ShowItem(const Game& game, int item);

    QString nameText() const;
    QString qualityText(int line) const;
    QString rarityText() const;
    QString summaryText() const;

private:
    PictureCache& pictures_;
    ItemLines lines_;
    QLabel* name_;
    QLabel* picture_;
    QLabel* kind_;
    QLabel* level_;
    QLabel* rarityTitle_;
    QLabel* rarity_;
    QLabel* summary_;
    std::array<QLabel*, 4> qualities_{};
};

}  // namespace varnholt::ui
