/*
 * Lays out the building tiles around the castle picture and runs the cost panel that opens beside
 * a chosen tile. Clicking a tile fills, places and shows the panel and records the building
 * number; the panel's build button passes that number to the economy rules. After a successful
 * build the tiles are refreshed and the panel is hidden, while a refusal leaves it open. The
 * number is 0 whenever the panel is hidden. Prices and built flags are read from the rules, not
 * stored here.
 */
#include "economy/screens/buildings_screen.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <algorithm>

#include "context/game.h"
#include "context/sound.h"
#include "context/tutorial_hooks.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "kit/picture_button.h"
#include "kit/picture_cache.h"
#include "kit/tutorial_slot.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 700;
constexpr int kHeight = 520;
constexpr QSize kTile(120, 96);
constexpr int kGridLeft = 30;
constexpr int kGridTop = 64;
constexpr int kColumnStep = 132;
constexpr int kRowStep = 116;
constexpr QSize kPanel(330, 286);

// Grid cell (column, row) of each building: down the left, along the bottom, down the right.
constexpr std::array<QPoint, kBuildingCount> kCells{{
    {0, 0},
    {0, 1},
    {0, 2},
    {1, 2},
    {2, 2},
    {3, 2},
    {4, 2},
    {4, 0},
    {4, 1},
}};

// A built building's emblem greys with its plate: the tile is no longer a choice.
QPixmap Greyed(const QPixmap& picture) {
    // In this format each pixel is one 32-bit QRgb value with unmultiplied alpha, which the cast
    // of the scan line below depends on.
    QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Darkens and lifts the grey value: white goes from 255 to 188 and black from 0 to 18.
            // Alpha is kept, so the emblem's outline stays the same.
            const int v = qGray(line[x]) * 2 / 3 + 18;
            line[x] = qRgba(v, v, v, qAlpha(line[x]));
        }
    }
    return QPixmap::fromImage(image);
}

// Cell (4, 2), for example, starts at x = 30 + 4 * 132 = 558 and y = 64 + 2 * 116 = 296.
QRect CellRect(QPoint cell) {
    return QRect(QPoint(kGridLeft + cell.x() * kColumnStep, kGridTop + cell.y() * kRowStep), kTile);
}

QLabel* Caption(const QString& text, QWidget* parent, int pixelSize, bool bold = true) {
    auto* label = new QLabel(text, parent);
    StyleCaption(label, pixelSize);
    label->setFont(SerifFont(pixelSize, bold));
    return label;
}

}  // namespace

BuildingsScreen::BuildingsScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::Buildings, QSize(kWidth, kHeight), parent) {
    AddTitle(QString::fromLatin1(kBuildingsHeading), 24);

    auto* castle = new QLabel(this);
    castle->setObjectName(QStringLiteral("Castle"));
    // Covers the middle three columns of the upper two rows with a 10 pixel margin left and right:
    // 364 by 212 pixels, starting at (172, 64).
    const QRect castleArea(kGridLeft + kColumnStep + 10, kGridTop, 3 * kColumnStep - kColumnStep + kTile.width() - 20,
                           kRowStep + kTile.height());
    castle->setGeometry(castleArea);
    // The picture below is scaled 4 pixels smaller each way to fit inside this 2 pixel border.
    castle->setStyleSheet(LookStyle("border: 2px solid @gold;"));
    castle->setPixmap(context_.pictures.Get("m1_castle.jpg", castleArea.size())
                          .scaled(castleArea.size() - QSize(4, 4), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    for (int b = 1; b <= kBuildingCount; ++b) {
        auto* tile = new PictureButton(PlayerBuilding(b)->name, this, 15);
        tile->setObjectName(QStringLiteral("Building%1").arg(b));
        tile->setProperty("emblem", QString::fromLatin1(PlayerBuilding(b)->emblem));
        tile->setGeometry(CellRect(kCells[static_cast<std::size_t>(b - 1)]));
        // The number is captured by value, because the loop variable is gone by the time a click
        // arrives.
        connect(tile, &QPushButton::clicked, this, [this, b] { SelectBuilding(b); });
        tiles_[static_cast<std::size_t>(b - 1)] = tile;
    }

    auto* back = new FlatButton("Back", this);
    back->setObjectName(QStringLiteral("Back"));
    back->setGeometry((kWidth - 150) / 2, kHeight - kFrameWidth - 46, 150, 32);
    connect(back, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        NotifyTutorial(context_.game, TutorialEvent::BuildingsLeft);
        close();
    });

    panel_ = new QFrame(this);
    panel_->setObjectName(QStringLiteral("Panel33"));
    panel_->resize(kPanel);
    // The selector names the panel itself. QLabel derives from QFrame, so a plain QFrame rule
    // would also draw the border and background on the labels inside.
    panel_->setStyleSheet(LookStyle("QFrame#Panel33 { background: rgb(28,24,20); border: 2px solid @gold; }"));
    name_ = Caption(QString(), panel_, 20);
    name_->setObjectName(QStringLiteral("BuildingName"));
    name_->setGeometry(12, 8, kPanel.width() - 24, 28);
    name_->setStyleSheet(QStringLiteral("color: rgb(241,194,89);"));
    description_ = Caption(QString(), panel_, 13, false);
    description_->setObjectName(QStringLiteral("Description"));
    description_->setWordWrap(true);
    description_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    description_->setGeometry(12, 40, kPanel.width() - 24, 78);

    Caption(QStringLiteral("Gold:"), panel_, 14)->setGeometry(12, 124, 70, 22);
    gold_ = Caption(QString(), panel_, 14);
    gold_->setObjectName(QStringLiteral("GoldCost"));
    gold_->setGeometry(84, 124, 90, 22);
    Caption(QStringLiteral("Honor:"), panel_, 14)->setGeometry(180, 124, 70, 22);
    honor_ = Caption(QString(), panel_, 14);
    honor_->setObjectName(QStringLiteral("HonorCost"));
    honor_->setGeometry(252, 124, 60, 22);
    // Three icon and amount pairs, 104 pixels apart, match the three cost slots of a BuildingInfo.
    // SelectBuilding hides the pairs a building does not use.
    for (int s = 0; s < 3; ++s) {
        auto* icon = new QLabel(panel_);
        icon->setGeometry(12 + s * 104, 156, 36, 36);
        auto* amount = Caption(QString(), panel_, 16);
        amount->setObjectName(QStringLiteral("SlotAmount%1").arg(s + 1));
        amount->setGeometry(54 + s * 104, 160, 50, 28);
        slotIcons_[static_cast<std::size_t>(s)] = icon;
        slotAmounts_[static_cast<std::size_t>(s)] = amount;
    }
    build_ = new FlatButton("Build", panel_);
    build_->setObjectName(QStringLiteral("Build"));
    // "Build" and "Back" stand at the panel's ends with room between them for the tutorial's pointer.
    build_->setGeometry(20, kPanel.height() - 52, 100, 32);
    connect(build_, &QPushButton::clicked, this, [this] { Build(); });
    auto* panelBack = new FlatButton("Back", panel_);
    panelBack->setObjectName(QStringLiteral("PanelBack"));
    panelBack->setGeometry(kPanel.width() - 120, kPanel.height() - 52, 100, 32);
    connect(panelBack, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        HidePanel();
    });
    HidePanel();
    tutorial_ = MakeTutorialSlot(this, context_, TutorialScreen::Buildings,
                                 QPoint(kWidth - kFrameWidth - 233, kHeight - kFrameWidth - 177));
}

// The current lord and the built flags may have changed since the last opening, so the tiles are
// compared again and a panel left open is closed.
void BuildingsScreen::OnOpening() {
    tutorial_->Refresh();
    RefreshTiles();
    HidePanel();
}

void BuildingsScreen::RefreshTiles() {
    const Game& game = context_.game;
    for (int b = 1; b <= kBuildingCount; ++b) {
        PictureButton* tile = tiles_[static_cast<std::size_t>(b - 1)];
        const bool built = IsBuilt(game.world, game.world.currentLord, b);
        const std::string name = built ? kBuildingPictureBuilt : kBuildingPicture;
        // The plate's name doubles as the record of the state drawn, so a tile whose built state
        // has not changed skips the picture work. Plate and emblem must therefore be changed
        // together.
        if (tile->pictureName() == name) continue;
        tile->SetPictureName(name);
        tile->SetPicture(context_.pictures.Get(name, tile->size()));
        // Each building's emblem over the plate the nine tiles share.
        const QPixmap emblem = context_.pictures.Get(PlayerBuilding(b)->emblem, QSize(128, 128));
        tile->SetEmblem(built ? Greyed(emblem) : emblem);
    }
}

void BuildingsScreen::SelectBuilding(int b) {
    const BuildingInfo* info = PlayerBuilding(b);
    if (!info) return;
    PlayClick(context_.game);
    // Set before the panel is shown; Build reads this number to know what was chosen.
    shown_ = b;
    name_->setText(QString::fromLatin1(info->name));
    description_->setText(FromGameText(info->description));
    gold_->setText(QString::fromLatin1(info->goldLabel));
    honor_->setText(QString::number(info->honor));
    for (std::size_t s = 0; s < 3; ++s) {
        const ResourceSlot& slot = info->costSlots[s];
        // Resource 0 marks an empty slot. The Barracks use two slots, so their third icon and
        // amount are hidden, which also clears what an earlier building showed there.
        const bool used = slot.resource != 0;
        slotIcons_[s]->setVisible(used);
        slotAmounts_[s]->setVisible(used);
        if (!used) continue;
        slotIcons_[s]->setPixmap(context_.pictures.Get(ResourceIcon(slot.resource), QSize(36, 36))
                                     .scaled(36, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        slotAmounts_[s]->setText(QString::number(slot.amount));
    }
    // A finished building can still be opened to read its description, but not built again.
    build_->setEnabled(!IsBuilt(context_.game.world, context_.game.world.currentLord, b));
    // Next to the tile, kept inside the frame.
    const QRect tile = CellRect(kCells[static_cast<std::size_t>(b - 1)]);
    // A tile in the left half gets the panel on its right, others on their left. The Barracks tile
    // ends at x = 149, so the panel starts at 159; the Guildhouse tile starts at 558, so the panel
    // starts at 558 - 10 - 330 = 218.
    QPoint at = tile.x() < kWidth / 2 ? QPoint(tile.right() + 10, tile.top())
                                      : QPoint(tile.left() - 10 - kPanel.width(), tile.top());
    // True for the bottom row alone, whose tiles start at y = 296 against a limit of 180. There
    // the panel is centred above the tile instead.
    if (tile.y() > kGridTop + kRowStep)
        at = QPoint(tile.center().x() - kPanel.width() / 2, tile.top() - 10 - kPanel.height());
    // Needed for the corners: above the bottom left tile the centred panel would start at x = 89 -
    // 165 = -76. The bounds must not cross, so the panel has to stay smaller than the area inside
    // the frame.
    at.setX(std::clamp(at.x(), kFrameWidth + 4, kWidth - kFrameWidth - 4 - kPanel.width()));
    at.setY(std::clamp(at.y(), kFrameWidth + 4, kHeight - kFrameWidth - 4 - kPanel.height()));
    panel_->move(at);
    panel_->show();
    // Brings the panel in front of its sibling widgets, which it overlaps.
    panel_->raise();
    NotifyTutorial(context_.game, TutorialEvent::BuildingTileChosen, b);
}

// Hiding and resetting the number belong together; a number left behind would let Build act on a
// panel no longer shown.
void BuildingsScreen::HidePanel() {
    panel_->hide();
    shown_ = 0;
}

void BuildingsScreen::Build() {
    PlayClick(context_.game);
    if (shown_ == 0) return;
    // On refusal the panel stays open with the same choice, and the tutorial is not told of a
    // build.
    if (!BuildForPlayer(context_.game, shown_)) return;
    RefreshTiles();
    HidePanel();
    NotifyTutorial(context_.game, TutorialEvent::BuildingBuilt);
}

// Handles the tutorial's display alone. Tiles are refreshed on opening and after a build, not from
// here.
void BuildingsScreen::RefreshDisplay(int display) {
    if (display == static_cast<int>(Display::TutorialBuildings)) tutorial_->Refresh();
}

}  // namespace varnholt::ui
