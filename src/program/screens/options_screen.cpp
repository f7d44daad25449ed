#include "program/screens/options_screen.h"

#include <QLabel>

#include "core/game.h"
#include "program/options_menu.h"
#include "core/screens/flat_button.h"
#include "core/screens/look.h"
#include "core/screens/picture_cache.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 380;
constexpr int kHeight = 330;
constexpr QSize kButton(240, 40);
constexpr int kButtonsTop = 128;
constexpr int kButtonStep = 54;
// The hidden square: 25 x 25 pixels placed 8 pixels beyond the top-left corner, so 17 x 17 of it lie
// inside the window.
constexpr QRect kHiddenSquare(-8, -8, 25, 25);

// A click area that draws nothing.
class HiddenSquare : public QPushButton {
public:
    explicit HiddenSquare(QWidget* parent) : QPushButton(parent) {
        setFlat(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {}
};

}  // namespace

TFOptions::TFOptions(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::TFOptions, QSize(kWidth, kHeight), parent) {
    setWindowFlag(Qt::WindowStaysOnTopHint);
    AddTitle(QStringLiteral("Options:"), 26);

    auto* emblem = new QLabel(this);
    emblem->setObjectName(QStringLiteral("Emblem"));
    emblem->setGeometry((kWidth - 56) / 2, kFrameWidth + 50, 56, 56);
    emblem->setPixmap(context_.pictures.Get("m1_action_options.jpg", emblem->size())
                          .scaled(emblem->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    struct Entry {
        const char* name;
        const char* caption;
        void (*action)(Game&);
    };
    const Entry entries[] = {{"SaveLoad", "Save/Load game", OptionsSaveLoad},
                             {"ExitToMenu", "Exit to main menu", OptionsExitToMainMenu},
                             {"Back", "Back to the game", OptionsBack}};
    int y = kButtonsTop;
    for (const Entry& entry : entries) {
        auto* button = new FlatButton(entry.caption, this, 17);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setGeometry((kWidth - kButton.width()) / 2, y, kButton.width(), kButton.height());
        connect(button, &QPushButton::clicked, this, [this, action = entry.action] { action(context_.game); });
        y += kButtonStep;
    }

    auto* hidden = new HiddenSquare(this);
    hidden->setObjectName(QStringLiteral("CheatTrigger"));
    hidden->setGeometry(kHiddenSquare);
    connect(hidden, &QPushButton::clicked, this, [this] { OptionsHiddenTrigger(context_.game); });
}

}  // namespace varnholt::ui
