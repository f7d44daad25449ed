#pragma once
// ScenarioChoiceScreen, the scenario selection: twelve scenarios on the first page, the bonus scenario and
// the custom scenario box on the second, a legend of the button pictures, and an invisible corner
// that unlocks everything.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QStringListModel>
#include <array>

#include "kit/flat_button.h"
#include "kit/picture_button.h"
#include "kit/screen_base.h"
#include "world/scenario_table.h"

namespace varnholt::ui {

class TutorialSlot;

class ScenarioChoiceScreen : public ScreenBase {
    Q_OBJECT
public:
    ScenarioChoiceScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

    PictureButton* scenarioButton(int k) const { return scenarios_[static_cast<std::size_t>(k - 1)]; }
    QWidget* page(int number) const { return number == 1 ? page1_ : page2_; }

protected:
    void OnOpening() override;
    bool CanClose() override;

private:
    void BuildLegend();
    void BuildCustomBox();
    // The scenarios of the user folder, in the list under the custom box and the box's completion.
    void ListCustomScenarios();
    // Shows the page, the page button's caption and every button picture as the rules have them.
    void ShowState();

    std::array<PictureButton*, kScenarioCount> scenarios_{};
    QWidget* page1_ = nullptr;
    QWidget* page2_ = nullptr;
    QLineEdit* customName_ = nullptr;
    QListWidget* customList_ = nullptr;
    QStringListModel* customNames_ = nullptr;
    FlatButton* pageButton_ = nullptr;
    TutorialSlot* tutorial_ = nullptr;  // the tutorial's panels and pointer
};

}  // namespace varnholt::ui
