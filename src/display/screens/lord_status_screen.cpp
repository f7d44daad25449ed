/*
 * Builds the status report window from fixed positions and fills its labels from
 * game.statusReport. The constructor creates the widgets and then calls Fill, which runs again
 * whenever RefreshDisplay is told that the status report changed. Choosing a lord goes the other
 * way: the selector calls SelectStatusLord, and the window does not alter its labels itself. The
 * labels and buttons are children of the window, so Qt deletes them with it.
 */
#include "display/screens/lord_status_screen.h"

#include <QComboBox>
#include <QLabel>

#include "context/game.h"
#include "context/sound.h"
#include "display/status_report.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "kit/picture_cache.h"

namespace varnholt::ui {
namespace {

constexpr int kWidth = 440;
constexpr int kHeight = 580;
constexpr int kLeft = kFrameWidth + 18;
constexpr int kColumn = 200;  // left edge of the second column
constexpr int kLineStep = 19;
constexpr int kLogoSize = 72;

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

LordStatusScreen::LordStatusScreen(ScreenContext context, QWidget* parent)
    : ScreenBase(context, Screen::LordStatus, QSize(kWidth, kHeight), parent) {
    AddTitle(QString::fromLatin1(kStatusReportTitle), 22);

    selector_ = new QComboBox(this);
    selector_->setObjectName(QStringLiteral("LordSelector"));
    for (int l = 1; l <= kLordCount; ++l) selector_->addItem(QString::fromLatin1(LordSelectorCaption(l)));
    selector_->setGeometry(kWidth - kFrameWidth - 18 - 150, kFrameWidth + 48, 150, 26);
    selector_->setFont(SerifFont(13));
    selector_->setStyleSheet(QStringLiteral(
        "QComboBox { background: #3a3632; color: white; border: 1px solid #c9a24a; padding-left: 6px; }"
        "QComboBox QAbstractItemView { background: #3a3632; color: white; selection-background-color: #7a1818; }"));
    // Qt emits activated for a choice by the user, even if the same entry is picked again. The
    // entries were added from lord 1 on, so index 0 stands for lord 1. While Fill sets the
    // selector, filling_ keeps a selection from being passed on.
    connect(selector_, &QComboBox::activated, this, [this](int index) {
        if (!filling_) SelectStatusLord(context_.game, index + 1);
    });

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("FactionLogo"));
    logo_->setGeometry(kLeft, kFrameWidth + 48, kLogoSize, kLogoSize);
    faction_ = AddLine(kLeft + kLogoSize + 12, kFrameWidth + 80, 220, 15, true);
    faction_->setObjectName(QStringLiteral("FactionName"));
    hero_ = AddLine(kLeft + kLogoSize + 12, kFrameWidth + 100, 150, 13, true);
    level_ = AddLine(kLeft + kLogoSize + 12 + 150, kFrameWidth + 100, 80, 13, true);

    int top = kFrameWidth + 140;
    AddLine(kLeft, top, 160, 15, true)->setText(QStringLiteral("Ressources:"));
    for (std::size_t i = 0; i < resources_.size(); ++i)
        resources_[i] = AddLine(kLeft, top + 22 + kLineStep * int(i), 160);
    AddLine(kColumn, top, 200, 15, true)->setText(QStringLiteral("Buildings:"));
    for (std::size_t i = 0; i < buildings_.size(); ++i) {
        buildings_[i] = AddLine(kColumn, top + 22 + kLineStep * int(i), 200);
        buildings_[i]->setObjectName(QStringLiteral("Building%1").arg(i + 1));
    }
    // Moves past the six resource lines: 22 + 19 * 6 + 12 = 148 pixels. The eight buildings reach
    // 22 + 19 * 8 = 174, beside the army in the second column, and end before the full-width order
    // section, which starts at 148 + 112 = 260.
    top += 22 + kLineStep * 6 + 12;
    AddLine(kLeft, top, 160, 15, true)->setText(QStringLiteral("Army:"));
    for (std::size_t i = 0; i < army_.size(); ++i) army_[i] = AddLine(kLeft, top + 22 + kLineStep * int(i), 160);

    top += 22 + kLineStep * 4 + 14;
    AddLine(kLeft, top, 200, 15, true)->setText(QStringLiteral("Last AI Order:"));
    advisor_ = AddLine(kLeft, top + 22, kWidth - 2 * kLeft, 13);
    advisor_->setObjectName(QStringLiteral("AdvisorLine"));
    advisor_->setWordWrap(true);
    // AddLine gives a 13 pixel text a height of 19, too little for wrapped text. With 36 the line
    // ends at top + 58, just above the destination at top + 64.
    advisor_->setFixedHeight(36);
    auto* destinationCaption = AddLine(kLeft, top + 64, 130, 13, true);
    destinationCaption->setText(QStringLiteral("Destination:"));
    destination_ = AddLine(kLeft + 100, top + 64, 200, 13);
    destination_->setObjectName(QStringLiteral("DestinationLine"));

    auto* close = new FlatButton("Close", this);
    close->setObjectName(QStringLiteral("Close"));
    close->setGeometry((kWidth - 150) / 2, kHeight - kFrameWidth - 46, 150, 32);
    // The explicit this-> is needed, because a plain close inside the lambda would find the button
    // variable and not the window's method.
    connect(close, &QPushButton::clicked, this, [this] {
        PlayClick(context_.game);
        this->close();
    });
    // Must come last, since Fill writes through the label pointers set above.
    Fill();
}

// The bold flag also picks the colour, a lightened gold for headings and white for values. The
// height is the text size plus 6, so a 13 pixel line takes 19 and just fits kLineStep; a larger
// step is needed if list lines grow.
QLabel* LordStatusScreen::AddLine(int left, int top, int width, int pixelSize, bool bold) {
    auto* label = new QLabel(this);
    StyleCaption(label, pixelSize, bold ? kGold.lighter(120) : Qt::white);
    label->setFont(SerifFont(pixelSize, bold));
    label->setGeometry(left, top, width, pixelSize + 6);
    return label;
}

void LordStatusScreen::RefreshDisplay(int display) {
    if (display == static_cast<int>(Display::StatusReport)) Fill();
}

// The label arrays set the loop bounds, so the view's arrays must have at least as many entries.
// An empty logo name leaves the previous logo in place.
void LordStatusScreen::Fill() {
    const StatusReportView& view = context_.game.statusReport;
    filling_ = true;
    // Lord numbers start at 1 and selector entries at 0; a selectorLord of 0 would give -1, which
    // Qt treats as nothing selected.
    selector_->setCurrentIndex(view.selectorLord - 1);
    filling_ = false;
    if (!view.factionLogo.empty())
        logo_->setPixmap(context_.pictures.Get(view.factionLogo, logo_->size())
                             .scaled(logo_->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    faction_->setText(Text(view.factionName));
    hero_->setText(Text(view.heroName));
    level_->setText(Text(view.heroLevel));
    for (std::size_t i = 0; i < resources_.size(); ++i) resources_[i]->setText(Text(view.resources[i]));
    for (std::size_t i = 0; i < army_.size(); ++i) army_[i]->setText(Text(view.army[i]));
    for (std::size_t i = 0; i < buildings_.size(); ++i) buildings_[i]->setText(Text(view.buildings[i]));
    advisor_->setText(Text(view.advisorLine));
    destination_->setText(Text(view.destinationLine));
}

}  // namespace varnholt::ui
