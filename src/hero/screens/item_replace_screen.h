#pragma once
// ItemReplaceScreen: the found item beside the backpack, to choose the slot it takes ("Replace"), drink it
// at once ("Use now", potions only) or keep the backpack as it is ("Back").

#include <array>

#include "kit/flat_button.h"
#include "kit/picture_button.h"
#include "kit/screen_base.h"

class QFrame;

namespace varnholt::ui {

class ItemDetailPanel;

class ItemReplaceScreen : public ScreenBase {
    Q_OBJECT
public:
    ItemReplaceScreen(ScreenContext context, QWidget* parent);

    PictureButton* slotButton(int slot) const { return slots_[static_cast<std::size_t>(slot - 1)]; }
    FlatButton* replaceButton() const { return replace_; }
    FlatButton* useNowButton() const { return useNow_; }
    ItemDetailPanel* selectedDetail() const { return selected_; }
    ItemDetailPanel* foundDetail() const { return found_; }

protected:
    void OnOpening() override;

private:
    void ShowSelection();

    ItemDetailPanel* found_;
    ItemDetailPanel* selected_;
    std::array<PictureButton*, 5> slots_{};
    QFrame* marker_;
    FlatButton* replace_;
    FlatButton* useNow_;
    FlatButton* back_;
};

}  // namespace varnholt::ui
