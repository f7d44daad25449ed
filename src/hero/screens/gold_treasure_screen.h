#pragma once
// GoldTreasureScreen: the gold a room held, with its title, picture, amount and text.

#include "kit/flat_button.h"
#include "kit/screen_base.h"

class QLabel;

namespace varnholt::ui {

class GoldTreasureScreen : public ScreenBase {
    Q_OBJECT
public:
    GoldTreasureScreen(ScreenContext context, QWidget* parent);
    QString amountText() const;

protected:
    void OnOpening() override;

private:
    QLabel* title_;
    QLabel* picture_;
    QLabel* amount_;
    QLabel* text_;
    FlatButton* continue_;
};

}  // namespace varnholt::ui
