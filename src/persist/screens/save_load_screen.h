#pragma once
// SaveLoadScreen, the save / load screen: five rows, one per slot, each with its description and the
// buttons "Save" and "Load", and "Back" at the bottom between the two autosaves' "Load" buttons. It draws
// Game::saveScreen and calls the rules.

#include <QLabel>
#include <QLineEdit>
#include <array>

#include "kit/flat_button.h"
#include "kit/screen_base.h"

namespace varnholt::ui {

class SaveLoadScreen : public ScreenBase {
    Q_OBJECT
public:
    SaveLoadScreen(ScreenContext context, QWidget* parent);

    QLineEdit* description(int slot) const { return rows_[Index(slot)].description; }
    FlatButton* saveButton(int slot) const { return rows_[Index(slot)].save; }
    FlatButton* loadButton(int slot) const { return rows_[Index(slot)].load; }

protected:
    void OnOpening() override;

private:
    struct Row {
        QLineEdit* description = nullptr;
        FlatButton* save = nullptr;
        FlatButton* load = nullptr;
    };
    static std::size_t Index(int slot) { return static_cast<std::size_t>(slot - 1); }
    // Shows the rules' rows: descriptions and enabled buttons.
    void ShowRows();

    std::array<Row, 5> rows_{};
    std::array<FlatButton*, 2> autosaves_{};  // the newest and the previous autosave
};

}  // namespace varnholt::ui
