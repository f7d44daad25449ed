/*
 * Lists the site slots and edits the chosen one in a form below. The session's selection decides
 * which site is shown: a click in the list only asks the session to select, and Refresh then
 * brings list and form in line. Each form input stores a single property through Set, which goes
 * through the session's Edit, and the removal button does the same with RemoveSite. Refresh runs
 * on Changed and SelectionChanged and must not look like user input, so it blocks signals while it
 * writes to the list, the check box and the combo boxes.
 */
#include "editor/screens/site_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "display/map_display.h"
#include "editor/model/map_edits.h"
#include "editor/screens/editor_look.h"
#include "editor/screens/form_widgets.h"
#include "kit/flat_button.h"
#include "kit/look.h"
#include "world/picture_names.h"
#include "world/properties.h"

namespace varnholt::editor {
namespace {

// Bounds the city level, from 0 up, and the timer, which may also be negative, down to -1000000.
constexpr int kMaxNumber = 1000000;

// An unused slot returns early, so its leftover values are not shown. For a used one the parts are
// added as they apply: a site of kind 1 at (5, 7) with level 2 and no owner reads as its number,
// the kind's name, "at (5, 7)" and ", level 2", followed by "(inactive)" if it is out of play.
QString Describe(int number, const Record& site) {
    if (IsUnusedSite(site)) return QStringLiteral("%1   (unused)").arg(number);
    QString text = QStringLiteral("%1   %2 at (%3, %4)")
                       .arg(number)
                       .arg(SiteKindName(site[site::kKind]))
                       .arg(site[site::kX])
                       .arg(site[site::kY]);
    // Kind 1 is the one whose level counts; Refresh enables the level box by the same test, so the
    // two must change together.
    if (site[site::kKind] == 1) text += QStringLiteral(", level %1").arg(site[site::kCityLevel]);
    if (World::IsLord(site[site::kOwner])) text += QStringLiteral(", %1's").arg(LordColour(site[site::kOwner]));
    if (site[site::kActive] <= 0) text += QStringLiteral("  (inactive)");
    return text;
}

}  // namespace

SitePanel::SitePanel(EditorSession& session, ui::PictureCache& pictures, QWidget* parent)
    : QWidget(parent), session_(session), pictures_(pictures) {
    setObjectName(QStringLiteral("SitePanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("SiteList"));
    list_->setIconSize(QSize(22, 22));
    // Ten rows of 28 pixels and 10 spare, 290 in all, meant to hold the slots without scrolling.
    list_->setFixedHeight(10 * 28 + 10);
    // The rows are created empty once and kept. Refresh only changes their text and icon, and
    // relies on item(s - 1) being there for each site.
    for (int s = 1; s <= kSiteCount; ++s) list_->addItem(QString());
    column->addWidget(list_);
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        // Rows count from 0 and sites from 1, so row 2 selects site 3. A row of -1 means no
        // current row and is ignored, and a site that is already selected is not selected again.
        if (row >= 0 && row + 1 != session_.selection().site) session_.SelectSite(row + 1);
    });

    heading_ = Caption(QString(), 15, this, true);
    column->addWidget(heading_);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column->addLayout(form);

    active_ = new QCheckBox(QStringLiteral("Active (in play)"), this);
    active_->setObjectName(QStringLiteral("SiteActive"));
    form->addRow(QString(), active_);
    // clicked is emitted for the user's action but not by setChecked, so showing a site does not
    // write its state back.
    connect(active_, &QCheckBox::clicked, this,
            [this](bool on) { Set(site::kActive, on ? 1 : 0, QStringLiteral("active")); });

    kind_ = new QComboBox(this);
    kind_->setObjectName(QStringLiteral("SiteKind"));
    for (int kind : kSiteKinds) kind_->addItem(SiteKindName(kind), kind);
    form->addRow(QStringLiteral("Kind:"), kind_);
    connect(kind_, &QComboBox::activated, this,
            [this](int index) { Set(site::kKind, kind_->itemData(index).toInt(), QStringLiteral("kind")); });

    auto* place = new QWidget(this);
    auto* placeRow = new QHBoxLayout(place);
    placeRow->setContentsMargins(0, 0, 0, 0);
    x_ = new NumberBox(1, kMapSize, place);
    y_ = new NumberBox(1, kMapSize, place);
    x_->setObjectName(QStringLiteral("SiteX"));
    y_->setObjectName(QStringLiteral("SiteY"));
    placeRow->addWidget(new QLabel(QStringLiteral("x"), place));
    placeRow->addWidget(x_);
    placeRow->addWidget(new QLabel(QStringLiteral("y"), place));
    placeRow->addWidget(y_);
    placeRow->addStretch(1);
    form->addRow(QStringLiteral("Field:"), place);
    // x and y are committed one at a time, so moving a site along both axes takes two edits, each
    // of which writes one coordinate.
    connect(x_, &NumberBox::Committed, this, [this](int v) { Set(site::kX, v, QStringLiteral("field")); });
    connect(y_, &NumberBox::Committed, this, [this](int v) { Set(site::kY, v, QStringLiteral("field")); });

    level_ = new NumberBox(0, kMaxNumber, this);
    level_->setObjectName(QStringLiteral("SiteLevel"));
    form->addRow(QStringLiteral("City level:"), level_);
    connect(level_, &NumberBox::Committed, this,
            [this](int v) { Set(site::kCityLevel, v, QStringLiteral("city level")); });

    owner_ = new QComboBox(this);
    owner_->setObjectName(QStringLiteral("SiteOwner"));
    // Owner 0 stands for nobody. The entries carry the number as data, which is what gets stored
    // and what Refresh searches for.
    owner_->addItem(QStringLiteral("Nobody"), 0);
    for (int l = 1; l <= kLordCount; ++l) owner_->addItem(QStringLiteral("Lord %1 (%2)").arg(l).arg(LordColour(l)), l);
    form->addRow(QStringLiteral("Owner:"), owner_);
    connect(owner_, &QComboBox::activated, this,
            [this](int index) { Set(site::kOwner, owner_->itemData(index).toInt(), QStringLiteral("owner")); });

    timer_ = new NumberBox(-kMaxNumber, kMaxNumber, this);
    timer_->setObjectName(QStringLiteral("SiteTimer"));
    form->addRow(QStringLiteral("Timer:"), timer_);
    connect(timer_, &NumberBox::Committed, this, [this](int v) { Set(site::kTimer, v, QStringLiteral("timer")); });

    remove_ = new ui::FlatButton("Remove this site", this, 13);
    remove_->setObjectName(QStringLiteral("RemoveSite"));
    remove_->setFixedSize(170, 32);
    column->addWidget(remove_);
    connect(remove_, &QPushButton::clicked, this, [this] {
        // The site is read when the button is clicked, so the handler acts on what the form shows
        // then and not on the site current at construction.
        const int s = Current();
        session_.Edit(QStringLiteral("Remove site %1").arg(s), [&](ScenarioState& state) { RemoveSite(state.map, s); });
    });
    column->addStretch(1);

    connect(&session_, &EditorSession::Changed, this, &SitePanel::Refresh);
    connect(&session_, &EditorSession::SelectionChanged, this, &SitePanel::Refresh);
    Refresh();
}

// Prefers the session's selection. Without a valid one it falls back to the list's row: row 4
// gives site 5, and no row at all (-1) gives 0, which max lifts to 1. The result is thus at least
// 1 and at most kSiteCount, so it can index the site records directly.
int SitePanel::Current() const {
    const int s = session_.selection().site;
    return s >= 1 && s <= kSiteCount ? s : std::max(1, list_->currentRow() + 1);
}

// Writes one value of the current site's record. The site is resolved before the edit, so the
// label and the record written agree; for site 3 the label reads "Site 3: owner".
void SitePanel::Set(int property, int32_t value, const QString& what) {
    const int s = Current();
    session_.Edit(QStringLiteral("Site %1: %2").arg(s).arg(what),
                  [&](ScenarioState& state) { state.map.sites[s][static_cast<std::size_t>(property)] = value; });
}

void SitePanel::Refresh() {
    const scenario::MapRecords& map = session_.state().map;
    // All rows are redrawn, not just the current one, because an edit made elsewhere can touch any
    // site.
    for (int s = 1; s <= kSiteCount; ++s) {
        QListWidgetItem* item = list_->item(s - 1);
        const Record& site = map.sites[s];
        item->setText(Describe(s, site));
        item->setIcon(IsUnusedSite(site) ? QIcon() : QIcon(pictures_.Get(SiteIconName(site), QSize(35, 35))));
        item->setForeground(site[site::kActive] > 0 ? QColor(Qt::white) : QColor(140, 130, 118));
    }
    const int s = Current();
    {
        const QSignalBlocker quiet(list_);
        // Without the blocker this would emit currentRowChanged, and when the session has no site
        // selected, the handler would select one just because the form was refreshed.
        list_->setCurrentRow(s - 1);
    }
    const Record& site = map.sites[s];
    // These blockers last until the end of the function and so cover the later changes to the
    // check box and both combo boxes.
    const QSignalBlocker a(active_), k(kind_), o(owner_);
    active_->setChecked(site[site::kActive] > 0);
    int kindIndex = kind_->findData(site[site::kKind]);
    while (kind_->count() > static_cast<int>(std::size(kSiteKinds))) kind_->removeItem(kind_->count() - 1);
    if (kindIndex < 0) {
        kind_->addItem(SiteKindName(site[site::kKind]), site[site::kKind]);
        kindIndex = kind_->count() - 1;
    }
    kind_->setCurrentIndex(kindIndex);
    x_->Show(site[site::kX]);
    y_->Show(site[site::kY]);
    level_->Show(site[site::kCityLevel]);
    timer_->Show(site[site::kTimer]);
    const int ownerIndex = owner_->findData(site[site::kOwner]);
    // An owner without an entry is shown as the first one, "Nobody". That changes only the
    // display; the record keeps its number until the user chooses.
    owner_->setCurrentIndex(ownerIndex < 0 ? 0 : ownerIndex);
    const bool used = !IsUnusedSite(site);
    heading_->setText(used ? QStringLiteral("Site %1").arg(s)
                           : QStringLiteral("Site %1 is unused: place one with a site tool").arg(s));
    // An unused slot can be looked at but not edited or removed from here. The list stays enabled,
    // so another site can still be chosen.
    for (QWidget* w : std::initializer_list<QWidget*>{active_, kind_, x_, y_, owner_, timer_, remove_})
        w->setEnabled(used);
    // Needs both a used slot and kind 1, so changing the kind switches this box on or off at the
    // next refresh.
    level_->setEnabled(used && site[site::kKind] == 1);
}

}  // namespace varnholt::editor
