/*
 * Builds the cheat menu as a fixed-size dialog with one column of buttons. A local table pairs
 * each caption with a function from the cheat rules, and the constructor connects them, so the
 * screen itself changes no game values.
 */
#include "program/screens/cheats_screen.h"

#include <QLabel>

#include "context/game.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "program/options_cheats.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 380;
constexpr QSize kButton(220, 38);
constexpr int kButtonsTop = 70;
// Five buttons start at 70, 122, 174, 226 and 278; the last ends at 316, inside the height of 380.
constexpr int kButtonStep = 52;

QFont ButtonFont() {
    QFont font;
    // DejaVu Sans stands in where Verdana is not installed.
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(14);
    font.setBold(true);
    return font;
}

}  // namespace

CheatsScreen::CheatsScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::Cheats, QSize(kWidth, kHeight), parent) {
    // The one screen with the window's own border and title bar.
    setWindowFlags(Qt::Dialog);
    AddTitle(QStringLiteral("Cheats"), 26);

    enum class Reacts { Click, Press };
    struct Entry {
        const char* name;
        const char* caption;
        void (*action)(Game&);
        // Click acts when the mouse button is released over the button, Press as soon as it goes
        // down.
        Reacts reacts;
    };
    const Entry entries[] = {{"AddGold", "+ 1.000 gold", CheatAddGold, Reacts::Click},
                             {"Resources", "Some resources", CheatAddResources, Reacts::Click},
                             {"TakeGold", "-1000 gold", CheatTakeGold, Reacts::Press},
                             {"LordStatus", "Lord status report", CheatShowLordStatus, Reacts::Click},
                             {"Back", "Back to the game", CheatBack, Reacts::Click}};
    int y = kButtonsTop;
    for (const Entry& entry : entries) {
        auto* button = new FlatButton(entry.caption, this);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setFont(ButtonFont());
        button->setGeometry((kWidth - kButton.width()) / 2, y, kButton.width(), kButton.height());
        // The function pointer is captured by value because the table is gone once the constructor
        // returns.
        auto run = [this, action = entry.action] { action(context_.game); };
        if (entry.reacts == Reacts::Press) connect(button, &QPushButton::pressed, this, run);
        else connect(button, &QPushButton::clicked, this, run);
        y += kButtonStep;
    }
}

}  // namespace varnholt::ui
