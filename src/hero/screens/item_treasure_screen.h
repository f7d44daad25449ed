#pragma once
// ItemTreasureScreen: one item in detail. Found in the dungeon ("Treasure found!") it offers sell, keep
// and "Help?"; from the backpack ("Inventory:") or a shop ("You see:") only "Back".

#include "kit/flat_button.h"
#include "kit/screen_base.h"

class QLabel;

namespace varnholt::ui {

class TutorialSlot;

class ItemDetailPanel;

class ItemTreasureScreen : public ScreenBase {
    Q_OBJECT
public:
    ItemTreasureScreen(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;

    ItemDetailPanel* detail() const { return detail_; }
    QString captionText() const;

protected:
    void OnOpening() override;
    // A found item must be kept or sold first; the other views close freely.
    bool CanClose() override;

private:
    QLabel* caption_;
    ItemDetailPanel* detail_;
    FlatButton* sell_;
    FlatButton* keep_;
    FlatButton* help_;
    FlatButton* back_;
    TutorialSlot* tutorial_ = nullptr;  // the tutorial's panels and pointer
};

}  // namespace varnholt::ui
