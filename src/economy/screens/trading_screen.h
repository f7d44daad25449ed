#pragma once
// TradingScreen: the trade offer's four resources, each with the lord's count, the price and a buy and a
// sell button.

#include <array>

#include "context/trade_offer.h"
#include "kit/screen_base.h"

class QLabel;

namespace varnholt::ui {

class FlatButton;

class TradingScreen : public ScreenBase {
public:
    TradingScreen(ScreenContext context, QWidget* parent);

protected:
    void OnOpening() override;

private:
    void RefreshRows();

    std::array<QLabel*, kTradedResources> held_{};
    std::array<QLabel*, kTradedResources> prices_{};
    std::array<FlatButton*, kTradedResources> buy_{};
};

}  // namespace varnholt::ui
