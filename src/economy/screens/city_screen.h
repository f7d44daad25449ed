#pragma once
// CityScreen: the city under the current lord's army, its status and garrison, and the buttons to
// attack, collect taxes, trade, buy hero items or leave. The tutorial's conquest step guides it.

#include "kit/screen_base.h"

class QLabel;

namespace varnholt::ui {

class FlatButton;
class TutorialSlot;

class CityScreen : public ScreenBase {
public:
    CityScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

protected:
    void OnOpening() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void RefreshCity();

    QLabel* title_ = nullptr;
    QLabel* soldiers_ = nullptr;
    QLabel* archers_ = nullptr;
    FlatButton* attack_ = nullptr;
    FlatButton* taxes_ = nullptr;
    FlatButton* trade_ = nullptr;
    FlatButton* buyItems_ = nullptr;
    FlatButton* leave_ = nullptr;
    TutorialSlot* tutorial_ = nullptr;
};

}  // namespace varnholt::ui
