/*
 * Describes one item as a picture with lines of text beside it, for screens that embed the panel.
 * The constructor creates the labels of both modes and hides the set that the chosen mode does not
 * use. ShowItem then fills them all in either mode, so the mode affects layout and visibility but
 * not which texts are fetched.
 */
#include "hero/screens/item_detail_panel.h"

#include <QLabel>
#include <string>

#include "context/game.h"
#include "hero/items.h"
#include "kit/look.h"
#include "kit/picture_cache.h"
#include "world/properties.h"

namespace varnholt::ui {
namespace {

constexpr int kLineHeight = 22;

QLabel* MakeLine(QWidget* parent, int pixelSize, bool bold = true) {
    auto* label = new QLabel(parent);
    StyleCaption(label, pixelSize);
    // StyleCaption is given no weight here, so the font that carries the bold flag is set after
    // it.
    label->setFont(SerifFont(pixelSize, bold));
    return label;
}

}  // namespace

// The panel keeps a reference to the picture cache and uses it in each ShowItem call, so the cache
// must outlive the panel.
ItemDetailPanel::ItemDetailPanel(PictureCache& pictures, QSize size, int pictureSide, QWidget* parent, ItemLines lines)
    : QWidget(parent), pictures_(pictures), lines_(lines) {
    resize(size);
    name_ = MakeLine(this, 19);
    name_->setObjectName(QStringLiteral("ItemName"));
    name_->setAlignment(Qt::AlignCenter);
    name_->setGeometry(0, 0, size.width(), 28);
    // MakeLine passes no colour, so the name is styled a second time to turn it gold.
    StyleCaption(name_, 19, kGold);

    picture_ = new QLabel(this);
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setStyleSheet(LookStyle("border: 2px solid @gold; background: rgb(20,18,16);"));
    picture_->setGeometry(0, 36, pictureSide, pictureSide);

    const int left = pictureSide + 18;
    const int width = size.width() - left;
    // y is the top of the next line. In detailed mode it runs 38 for the kind, 64 for the level
    // and 86 for the rarity, and the quality lines start at 120.
    int y = 38;
    kind_ = MakeLine(this, 16);
    kind_->setGeometry(left, y, width, kLineHeight);
    y += kLineHeight + 4;
    level_ = MakeLine(this, 15, false);
    level_->setGeometry(left, y, width, kLineHeight);
    y += kLineHeight;
    rarityTitle_ = MakeLine(this, 15, false);
    rarityTitle_->setText(QStringLiteral("Rarity:"));
    rarityTitle_->setGeometry(left, y + 4, 60, kLineHeight);
    rarity_ = MakeLine(this, 20);
    rarity_->setObjectName(QStringLiteral("ItemRarity"));
    rarity_->setGeometry(left + 62, y, width - 62, kLineHeight + 6);
    y += kLineHeight + 12;
    summary_ = MakeLine(this, 15);
    summary_->setObjectName(QStringLiteral("ItemSummary"));
    summary_->setWordWrap(true);
    summary_->setGeometry(left, 38, width, 2 * kLineHeight);
    const bool summary = lines_ == ItemLines::Summary;
    for (QLabel* detail : {kind_, level_, rarityTitle_, rarity_}) detail->setVisible(!summary);
    summary_->setVisible(summary);
    // The summary takes the place of the detail lines, two text lines high for wrapping, so the
    // quality lines move up to 38 + 44 + 8 = 90.
    if (summary) y = 38 + 2 * kLineHeight + 8;
    for (std::size_t i = 0; i < qualities_.size(); ++i) {
        qualities_[i] = MakeLine(this, 15, false);
        qualities_[i]->setObjectName(QStringLiteral("ItemQuality%1").arg(i + 1));
        qualities_[i]->setGeometry(left, y, width, kLineHeight);
        y += kLineHeight;
    }
}

// The parameter hides the item namespace, which is why the column names below need the varnholt::
// prefix.
void ItemDetailPanel::ShowItem(const Game& game, int item) {
    const World& world = game.world;
    name_->setText(FromGameText(world.itemTexts.get(item, varnholt::item::kNameText)));
    const std::string picture = std::string(world.itemTexts.get(item, varnholt::item::kPictureText)) += ".jpg";
    picture_->setPixmap(pictures_.Get(picture, picture_->size())
                            .scaled(picture_->size() - QSize(4, 4), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    kind_->setText(QString::fromLatin1(ItemKindText(world.items.get(item, varnholt::item::kKind))));
    level_->setText(QStringLiteral("Level: %1").arg(world.items.get(item, varnholt::item::kLevel)));
    const int32_t rarity = world.items.get(item, varnholt::item::kRarity);
    rarity_->setText(QString::fromLatin1(RarityText(rarity)));
    // Epic and Rare stand out; Common is written smaller.
    const bool special = rarity == 1 || rarity == 2;
    rarity_->setFont(SerifFont(special ? 20 : 14));
    // Rarity 1 is purple and 2 is gold, both at size 20; other values are white at 14. Size and
    // colour are set on each call because the panel is reused, and the last item's style would
    // otherwise remain.
    StyleCaption(rarity_, special ? 20 : 14, rarity == 1 ? QColor(214, 120, 255) : rarity == 2 ? kGold : Qt::white);
    summary_->setText(QString::fromStdString(ItemSummaryLine(world, item)));
    for (std::size_t i = 0; i < qualities_.size(); ++i)
        qualities_[i]->setText(QString::fromStdString(ItemQualityLine(world, item, static_cast<int>(i))));
}

QString ItemDetailPanel::nameText() const { return name_->text(); }
QString ItemDetailPanel::qualityText(int line) const {
    // Lines count from 0 to 3 here, although the object names count from 1. Any other number gives
    // an empty string instead of an index outside the array.
    return line >= 0 && line < 4 ? qualities_[static_cast<std::size_t>(line)]->text() : QString();
}
QString ItemDetailPanel::rarityText() const { return rarity_->text(); }
// The label is filled in detailed mode too, but hidden, so its text is reported only when it can
// be seen.
QString ItemDetailPanel::summaryText() const { return lines_ == ItemLines::Summary ? summary_->text() : QString(); }

}  // namespace varnholt::ui
