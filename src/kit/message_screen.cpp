/*
 * Lays out a message dialog once, from its MessageLayout, and fills it anew for a request. The
 * constructor creates the widgets the layout asks for, Prepare puts in texts, picture and button
 * states, and a click goes through Answer, which records the number and closes. answered_ links
 * the clicks to CanClose: a guarded dialog refuses to close until it is set.
 */
#include "kit/message_screen.h"

#include <QPainter>
#include <algorithm>

#include "context/dialogs.h"
#include "context/game.h"
#include "context/sound.h"
#include "kit/look.h"
#include "kit/picture_cache.h"

namespace varnholt::ui {
namespace {
constexpr int kMargin = kFrameWidth + 14;
constexpr int kPictureSide = 200;
constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 32;

// The emblem of what shows a shared picture: a medallion over the picture's lower right corner,
// large enough to tell the kinds apart at a glance, leaving the picture itself in view.
void DrawEmblem(QPixmap& picture, const QPixmap& emblem) {
    // Just over half of the shorter side: a picture of 196 by 196 gets an emblem of 107 with a
    // margin of 8, placed at 81.
    const int side = std::min(picture.width(), picture.height()) * 11 / 20;
    const int margin = std::max(4, side / 12);
    const QRect box(picture.width() - side - margin, picture.height() - side - margin, side, side);
    QPainter p(&picture);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));  // a soft shadow lifts the medallion off the picture
    p.drawEllipse(QRectF(box).translated(side / 28.0 + 1, side / 28.0 + 1));
    p.drawPixmap(box, emblem);
}

}  // namespace

MessageScreen::MessageScreen(ScreenContext context, Screen screen, const MessageLayout& layout, QWidget* parent)
    : ScreenBase(context, screen, layout.size, parent), layout_(layout) {
    const int width = layout.size.width();
    const int height = layout.size.height();
    int top = kMargin;
    if (layout.hasTitle) {
        title_ = AddTitle(QString());
        top = title_->geometry().bottom() + 8;
    }
    // Space is taken from the bottom up: at a height of 400 the buttons start at 342 and the text
    // ends 12 above them, at 330.
    const int textBottom = height - kMargin - kButtonHeight - 12;
    QRect textArea(kMargin, top, width - 2 * kMargin, textBottom - top);
    if (layout.hasPicture) {
        picture_ = new QLabel(this);
        picture_->setObjectName(QStringLiteral("Picture"));
        picture_->setAlignment(Qt::AlignCenter);
        picture_->setStyleSheet(LookStyle("border: 2px solid @gold; background: rgb(20,18,16);"));
        const int x = layout.pictureOnRight ? width - kMargin - kPictureSide : kMargin;
        PlacePicture(QRect(x, top, kPictureSide, std::min(kPictureSide, textBottom - top)));
        // The text gives up the picture's column and a gap of 16; with the picture on the left it
        // starts at 26 + 200 + 16 = 242.
        if (layout.pictureOnRight) textArea.setRight(x - 16);
        else textArea.setLeft(x + kPictureSide + 16);
    }
    text_ = new QLabel(this);
    text_->setWordWrap(true);
    text_->setAlignment(layout.hasPicture ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
    StyleCaption(text_, 15);
    text_->setGeometry(textArea);
    for (int i = 1; i <= layout.buttons; ++i) {
        auto* b = new FlatButton("", this);
        b->setObjectName(QStringLiteral("Button%1").arg(i));
        // i is captured by value, so the button keeps its own number, counted from 1.
        connect(b, &QPushButton::clicked, this, [this, i] { Answer(i); });
        buttons_.push_back(b);
    }
    PlaceButtonsAt(height - kMargin - kButtonHeight);
}

void MessageScreen::PlacePicture(QRect area) {
    if (picture_) picture_->setGeometry(area);
}

void MessageScreen::PlaceButtonsAt(int y) {
    const int count = static_cast<int>(buttons_.size());
    const int gap = 16;
    // Gaps lie between buttons, hence one fewer than buttons: two take 316 pixels, so at a width
    // of 640 they start at 162 and 328.
    const int total = count * kButtonWidth + (count - 1) * gap;
    int x = (width() - total) / 2;
    for (auto* b : buttons_) {
        b->setGeometry(x, y, kButtonWidth, kButtonHeight);
        x += kButtonWidth + gap;
    }
}

void MessageScreen::Prepare(const DialogRequest& request) {
    result_ = 0;
    answered_ = false;
    // title_ and picture_ stay null when the layout leaves them out, whatever the request holds.
    if (title_) title_->setText(CaptionText(request.title));
    text_->setText(FromGameText(request.text));
    if (picture_ && request.picture.empty()) {
        picture_->clear();
    } else if (picture_) {
        QPixmap pixmap = context_.pictures.Get(request.picture, picture_->size())
                             .scaled(picture_->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!request.emblem.empty()) DrawEmblem(pixmap, context_.pictures.Get(request.emblem, QSize(128, 128)));
        picture_->setPixmap(pixmap);
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        // A request may name fewer captions than the layout has buttons; the rest read kContinue.
        buttons_[i]->SetCaption(i < request.buttons.size() ? request.buttons[i] : std::string(kContinue));
        const int number = static_cast<int>(i) + 1;
        buttons_[i]->setEnabled(number != request.disabledButton && number != request.alsoDisabledButton);
    }
}

// Withdraws the answer of an earlier showing, so that a guarded dialog shown again needs a new
// click. result_ is left alone here.
void MessageScreen::OnOpening() { answered_ = false; }

void MessageScreen::Answer(int number) {
    PlayClick(context_.game);
    result_ = number;
    // Must come before close(), because CanClose() refuses a guarded dialog while this is false.
    answered_ = true;
    close();
}

}  // namespace varnholt::ui
