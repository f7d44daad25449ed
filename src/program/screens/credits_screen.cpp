/*
 * Builds the credits window entirely in its constructor: title, version caption, rich-text body,
 * two web addresses and a button that closes it. The addresses are labels that handle the mouse
 * press themselves and hand their text to OpenGamePage, so they need no signal connection. The
 * child widgets belong to the window and go with it.
 */
#include "program/screens/credits_screen.h"

#include <QLabel>
#include <QMouseEvent>
#include <utility>

#include "context/game.h"
#include "context/game_page.h"
#include "context/sound.h"
#include "kit/flat_button.h"
#include "kit/look.h"

namespace varnholt::ui {
namespace {

constexpr const char* kIconSetAddress = "https://game-icons.net/";

// A web address: the whole label shows the hand cursor and opens the address when clicked.
class WebLink : public QLabel {
public:
    // The label keeps its own copy of the address but just a reference to the game, so the game
    // must outlive the label.
    WebLink(const QString& caption, QWidget* parent, Game& game, std::string address)
        : QLabel(caption, parent), game_(game), address_(std::move(address)) {
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Acts on the press, without waiting for the release; the other mouse buttons do nothing.
        if (event->button() == Qt::LeftButton) OpenGamePage(game_, address_);
    }

private:
    Game& game_;
    std::string address_;
};

// The parent owns the label; the pointer is returned so that the caller can still give it an
// object name.
QLabel* AddLink(QWidget* parent, Game& game, const QString& caption, const std::string& address, QRect where) {
    auto* link = new WebLink(caption, parent, game, address);
    StyleCaption(link, 13, QColor(0xe0, 0xc0, 0x80));
    link->setGeometry(where);
    link->setAlignment(Qt::AlignCenter);
    return link;
}

}  // namespace

CreditsScreen::CreditsScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::Credits, QSize(648, 468), parent) {
    AddTitle(QStringLiteral("Credits:"), 26);

    auto* version = new QLabel(QStringLiteral("Final 1.1"), this);
    StyleCaption(version, 11, kStoneLight);
    // The right edge ends 10 pixels inside the frame: 110 pixels back from it, less the width of
    // 100.
    version->setGeometry(width() - kFrameWidth - 110, kFrameWidth + 8, 100, 20);
    version->setAlignment(Qt::AlignRight);

    auto* body = new QLabel(this);
    body->setWordWrap(true);
    body->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    StyleCaption(body, 14);
    body->setText(QStringLiteral(
        "<p><b>Design &amp; production</b><br>The Varnholt team</p>"
        "<p><b>Art</b><br>Painted by the game's own art generator. Icons and portraits from the game-icons.net "
        "set by Lorc, Delapouite and contributors (CC BY 3.0), recoloured and converted to pictures.</p>"
        "<p><b>Music &amp; sound</b><br>Composed as note data and rendered by the game's own sound generator "
        "with the TimGM6mb soundfont.</p>"
        "<p><b>Varnholt</b> is made by a small band of developers who love castles, dungeons and long "
        "winter evenings.</p>"));
    // The text ends at 64 + 290 = 354, which leaves 6 pixels above the links at 360. A longer text
    // needs both moved.
    body->setGeometry(kFrameWidth + 30, 64, width() - 2 * (kFrameWidth + 30), 290);

    // The two links mirror each other in the 648 pixel width: 60 to 310 and 338 to 588, with 60
    // pixels free on either side.
    AddLink(this, context_.game, QStringLiteral("Our website"), context_.game.website, QRect(60, 360, 250, 24))
        ->setObjectName(QStringLiteral("WebsiteLink"));
    AddLink(this, context_.game, QStringLiteral("game-icons.net"), kIconSetAddress, QRect(338, 360, 250, 24))
        ->setObjectName(QStringLiteral("IconSetLink"));

    auto* back = new FlatButton("Back", this);
    back->setObjectName(QStringLiteral("Back"));
    back->setGeometry((width() - 150) / 2, height() - kFrameWidth - 50, 150, 32);
    connect(back, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        close();
    });
}

}  // namespace varnholt::ui
