#include "ui/screens/placeholder_screen.h"

#include "ui/screens/flat_button.h"
#include "ui/screens/look.h"
#include "ui/sound.h"

namespace varnholt::ui {

PlaceholderScreen::PlaceholderScreen(ScreenContext context, Screen screen, const QString& role, QWidget* parent)
    : ScreenBase(context, screen, QSize(480, 200), parent) {
    AddTitle(role);
    auto* back = new FlatButton("Back", this);
    back->setObjectName(QStringLiteral("Back"));
    back->setGeometry((width() - 150) / 2, height() - kFrameWidth - 52, 150, 32);
    connect(back, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        close();
    });
}

}  // namespace varnholt::ui
