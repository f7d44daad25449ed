#pragma once
// LordChoiceScreen, the lord choice: the chosen scenario's picture, title, description and theme, and for
// each lord a hero picture, the coat of arms in the lord's colour, the faction and hero name boxes
// and the "Play this faction" button.

#include <QLabel>
#include <QLineEdit>
#include <array>

#include "kit/flat_button.h"
#include "kit/picture_button.h"
#include "kit/screen_base.h"

namespace varnholt::ui {

class TutorialSlot;

class LordChoiceScreen : public ScreenBase {
    Q_OBJECT
public:
    LordChoiceScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

    QLineEdit* factionBox(int lord) const { return rows_[Index(lord)].faction; }
    QLineEdit* heroBox(int lord) const { return rows_[Index(lord)].hero; }
    ChoiceButton* choiceButton(int lord) const { return rows_[Index(lord)].choice; }
    QLabel* heroPicture(int lord) const { return rows_[Index(lord)].picture; }
    QLabel* coatOfArms(int lord) const { return rows_[Index(lord)].arms; }

protected:
    void OnOpening() override;
    bool CanClose() override;

private:
    struct LordRow {
        QLabel* picture = nullptr;
        QLabel* arms = nullptr;
        QLineEdit* faction = nullptr;
        QLineEdit* hero = nullptr;
        ChoiceButton* choice = nullptr;
    };
    static std::size_t Index(int lord) { return static_cast<std::size_t>(lord - 1); }

    void BuildScenarioPart();
    void BuildLordRows();
    QPixmap ScenarioPicture(const std::string& name, QSize size);
    // The selection and the hero pictures as the rules have them.
    void ShowChoice();

    QLabel* picture_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* description_ = nullptr;
    std::array<QLabel*, 3> themePictures_{};
    std::array<QLabel*, 3> themeTexts_{};
    std::array<LordRow, 4> rows_{};
    FlatButton* start_ = nullptr;
    TutorialSlot* tutorial_ = nullptr;  // the tutorial's panels and pointer
};

}  // namespace varnholt::ui
