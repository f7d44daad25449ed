#pragma once
// BuyItemsScreen: a city's adventurer guild with three hero items for honor.

#include <array>

#include "kit/flat_button.h"
#include "kit/picture_button.h"
#include "kit/screen_base.h"

class QLabel;

namespace varnholt::ui {

class BuyItemsScreen : public ScreenBase {
    Q_OBJECT
public:
    BuyItemsScreen(ScreenContext context, QWidget* parent);
    FlatButton* buyButton(int offer) const { return buy_[static_cast<std::size_t>(offer - 1)]; }

protected:
    void OnOpening() override;

private:
    std::array<PictureButton*, 3> pictures_{};
    std::array<QLabel*, 3> names_{};
    std::array<FlatButton*, 3> buy_{};
    QLabel* honor_;
    FlatButton* back_;
};

}  // namespace varnholt::ui
