#pragma once
// MainMenuScreen, the main menu: six buttons, the game's emblem, and the tutorial panel that greets the
// first starts in the emblem's place.

#include <QLabel>

#include "kit/flat_button.h"
#include "kit/screen_base.h"
#include "kit/tutorial_pointer.h"

namespace varnholt::ui {

class MainMenuScreen : public ScreenBase {
    Q_OBJECT
public:
    MainMenuScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

    QWidget* tutorialPanel() const { return tutorialPanel_; }
    QWidget* showTutorialButton() const { return showTutorial_; }
    QWidget* tutorialHand() const { return hand_; }
    QWidget* emblem() const { return emblem_; }

protected:
    // Escape asks before quitting; the Quit button does not.
    void keyPressEvent(QKeyEvent* event) override;

private:
    FlatButton* AddMenuButton(const char* name, const std::string& caption, int row, void (*action)(Game&));
    void BuildTutorialPanel();

    QWidget* tutorialPanel_ = nullptr;
    FlatButton* showTutorial_ = nullptr;
    TutorialPointer* hand_ = nullptr;
    QLabel* emblem_ = nullptr;  // the game's emblem on the right half
};

}  // namespace varnholt::ui
