#pragma once
// WaitMessage, the wait screen shown while a dungeon floor is generated: a title and a growing row
// of dots. Its clocks are run by the rules.

#include <QLabel>

#include "kit/screen_base.h"

namespace varnholt::ui {

class WaitMessage : public ScreenBase {
    Q_OBJECT
public:
    WaitMessage(ScreenContext context, QWidget* parent);
    void RefreshDisplay(int display) override;
    QString dots() const { return dots_->text(); }

private:
    QLabel* dots_;
};

}  // namespace varnholt::ui
