#pragma once
// Common body of the message dialogs: an optional picture, a title line, a word-wrapped text and a
// row of flat buttons. Every button plays the click, records its number as the result and closes.

#include <QLabel>
#include <string>
#include <vector>

#include "context/port.h"
#include "kit/flat_button.h"
#include "kit/screen_base.h"

namespace varnholt::ui {

struct MessageLayout {
    QSize size;
    bool hasPicture = true;
    bool pictureOnRight = false;  // the boss message shows its text left of the picture
    bool hasTitle = true;
    int buttons = 1;
    // Dialogs that cannot be closed except by a button (Escape and the window's close are refused).
    bool guarded = false;
};

class MessageScreen : public ScreenBase {
    Q_OBJECT
public:
    MessageScreen(ScreenContext context, Screen screen, const MessageLayout& layout, QWidget* parent);

    // Fills in the content of a request and clears the result, before the dialog is shown.
    virtual void Prepare(const DialogRequest& request);
    int result() const { return result_; }
    FlatButton* button(int number) const { return buttons_.at(static_cast<std::size_t>(number - 1)); }
    QString titleText() const { return title_ ? title_->text() : QString(); }
    QString bodyText() const { return text_->text(); }

protected:
    bool CanClose() override { return !layout_.guarded || answered_; }
    void OnOpening() override;
    void Answer(int number);
    void PlacePicture(QRect area);
    void PlaceButtonsAt(int y);

    MessageLayout layout_;
    QLabel* picture_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* text_ = nullptr;
    std::vector<FlatButton*> buttons_;
    int result_ = 0;
    bool answered_ = false;
};

}  // namespace varnholt::ui
