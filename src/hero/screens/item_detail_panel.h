#pragma once
// The lines that describe one item on the item and replace screens: full name, picture, kind, level,
// rarity (Epic and Rare large, Common smaller) and the four quality lines.

#include <QWidget>
#include <array>

class QLabel;

namespace varnholt {
class Game;
}

namespace varnholt::ui {

class PictureCache;

class ItemDetailPanel : public QWidget {
    Q_OBJECT
public:
    // A panel of `size`; the picture is a square of `pictureSide` at the left.
    ItemDetailPanel(PictureCache& pictures, QSize size, int pictureSide, QWidget* parent);
    void ShowItem(const Game& game, int item);

    QString nameText() const;
    QString qualityText(int line) const;
    QString rarityText() const;

private:
    PictureCache& pictures_;
    QLabel* name_;
    QLabel* picture_;
    QLabel* kind_;
    QLabel* level_;
    QLabel* rarityTitle_;
    QLabel* rarity_;
    std::array<QLabel*, 4> qualities_{};
};

}  // namespace varnholt::ui
