/*
 * Lets the user pick one record of the scenario in a combo box and edit its values in a
 * three-column table. Shown turns the combo's index into a record reference, and for the field
 * entry it adds the coordinates from the session's selection. Refresh fills the rows from the
 * session's state when the combo, the state or the selection changes, while Commit carries an
 * edited cell back through the session's Edit. Both meet in the table's itemChanged signal, so
 * filling_ marks the changes that Refresh makes itself and that Commit must ignore.
 */
#include "editor/screens/property_panel.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>
#include <limits>

#include "editor/screens/editor_look.h"
#include "editor/screens/form_widgets.h"
#include "kit/look.h"

namespace varnholt::editor {
namespace {

constexpr int kSelectedField = -1;  // the combo's data for "the selected field"

// The combo's entries: the selected field, lords, sites, then the scenario-wide records.
struct Entry {
    QString caption;
    RecordRef ref;
};

// The order here is the order of the combo, and Shown and ShowRecord use a combo index directly as
// an index into this list. With 4 lords and 10 sites, lord 1 is entry 1, site 1 is entry 5 and the
// scenario settings are entry 15. The field entry carries no coordinates of its own.
std::vector<Entry> Entries() {
    std::vector<Entry> entries;
    entries.push_back({QStringLiteral("The selected field"), {RecordKind::Field}});
    for (int l = 1; l <= kLordCount; ++l)
        entries.push_back({QStringLiteral("Lord %1 (%2)").arg(l).arg(LordColour(l)), {RecordKind::Lord, l}});
    for (int s = 1; s <= kSiteCount; ++s) entries.push_back({QStringLiteral("Site %1").arg(s), {RecordKind::Site, s}});
    entries.push_back({QStringLiteral("Scenario settings"), {RecordKind::ScenarioSettings}});
    entries.push_back({QStringLiteral("Module values"), {RecordKind::ModuleValues}});
    entries.push_back({QStringLiteral("Module texts"), {RecordKind::ModuleTexts}});
    return entries;
}

}  // namespace

PropertyPanel::PropertyPanel(EditorSession& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("PropertyPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    auto* note =
        new QLabel(QStringLiteral("Every value of the scenario's files. Double click a value to change it."), this);
    note->setWordWrap(true);
    ui::StyleCaption(note, 12, ui::kParchment);
    column->addWidget(note);

    record_ = new QComboBox(this);
    record_->setObjectName(QStringLiteral("RecordChoice"));
    const std::vector<Entry> entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i) record_->addItem(entries[i].caption, static_cast<int>(i));
    column->addWidget(record_);
    // Connected only once the entries are in: adding the first one makes it current and emits this
    // signal, and Refresh would then use table_ before it is created.
    connect(record_, &QComboBox::currentIndexChanged, this, &PropertyPanel::Refresh);

    table_ = new QTableWidget(0, 3, this);
    table_->setObjectName(QStringLiteral("PropertyTable"));
    table_->setHorizontalHeaderLabels({QStringLiteral("No."), QStringLiteral("Meaning"), QStringLiteral("Value")});
    table_->verticalHeader()->hide();
    table_->setAlternatingRowColors(true);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    table_->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Interactive);
    table_->setColumnWidth(2, 110);
    table_->verticalHeader()->setDefaultSectionSize(22);
    column->addWidget(table_, 1);
    connect(table_, &QTableWidget::itemChanged, this, &PropertyPanel::Commit);

    connect(&session_, &EditorSession::Changed, this, &PropertyPanel::Refresh);
    connect(&session_, &EditorSession::SelectionChanged, this, &PropertyPanel::Refresh);
    Refresh();
}

// The coordinates are read anew on each call, so the result follows the selection and may lie off
// the map when no field is selected. Refresh checks for that.
RecordRef PropertyPanel::Shown() const {
    static const std::vector<Entry> entries = Entries();
    // A combo without a current entry reports -1, which max turns into 0, the selected field.
    RecordRef ref = entries[static_cast<std::size_t>(std::max(0, record_->currentIndex()))].ref;
    if (ref.kind == RecordKind::Field) {
        ref.x = session_.selection().x;
        ref.y = session_.selection().y;
    }
    return ref;
}

// Finds the first entry that matches the kind and, except for a field, the number as well. A
// reference that matches no entry leaves the combo and the selection as they were.
void PropertyPanel::ShowRecord(const RecordRef& ref) {
    static const std::vector<Entry> entries = Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].ref.kind == ref.kind && (ref.kind == RecordKind::Field || entries[i].ref.number == ref.number)) {
            // The selection moves before the combo does, so the Refresh started by the new index
            // already reads the right coordinates. If the field entry was current before,
            // setCurrentIndex emits nothing and the update comes from SelectionChanged alone.
            if (ref.kind == RecordKind::Field) session_.SelectField(ref.x, ref.y);
            record_->setCurrentIndex(static_cast<int>(i));
            return;
        }
}

void PropertyPanel::Refresh() {
    const RecordRef ref = Shown();
    const ScenarioState& state = session_.state();
    const bool noField = ref.kind == RecordKind::Field && !World::OnMap(ref.x, ref.y);
    // Without a field on the map, last becomes first - 1. The row count is then 0 and the loop
    // below does nothing, so no value is read with coordinates off the map.
    const int first = FirstIndex(ref.kind), last = noField ? first - 1 : LastIndex(ref.kind);
    // Set before the first change to the table, since setText, setFlags and setData on an item can
    // each emit itemChanged, and Commit would take that for user input.
    filling_ = true;
    table_->setRowCount(last - first + 1);
    for (int index = first; index <= last; ++index) {
        const int row = index - first;
        // Reuses the item already in the cell and creates one only where the row is new. Flags are
        // set on each pass because the same item may have served another record, or the hint row,
        // with different rights.
        auto cell = [&](int column, const QString& text, bool editable) {
            QTableWidgetItem* item = table_->item(row, column);
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(row, column, item);
            }
            if (item->text() != text) item->setText(text);
            item->setFlags(editable ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                    : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // Rows start at 0 but values at first, so Commit takes the value's index from here and
            // not from the row.
            item->setData(Qt::UserRole, index);
            return item;
        };
        cell(0, QString::number(index), false)->setForeground(ui::kGold.lighter(125));
        const char* name = ValueName(ref.kind, index);
        QTableWidgetItem* meaning = cell(1, name ? QString::fromLatin1(name) : QString(), false);
        meaning->setForeground(ui::kParchment);
        meaning->setToolTip(meaning->text());
        // Module texts are strings and go through FromGame; the other kinds hold numbers and are
        // shown in decimal.
        const QString value = ref.kind == RecordKind::ModuleTexts ? FromGame(ReadText(state, index))
                                                                  : QString::number(ReadValue(state, ref, index));
        // The map file always takes the scenario's name when saved: not edited here.
        const bool editable = !(ref.kind == RecordKind::ModuleTexts && index == kModuleMapName);
        cell(2, value, editable);
    }
    if (noField) {
        // The single row gets new items in all three columns. setItem deletes the item it
        // replaces, so nothing of an earlier record remains, and the flags leave out editing, so a
        // double click opens no editor here.
        table_->setRowCount(1);
        auto* hint = new QTableWidgetItem(QStringLiteral("Click a field on the map to see its values."));
        hint->setFlags(Qt::ItemIsEnabled);
        table_->setItem(0, 1, hint);
        for (int column : {0, 2}) table_->setItem(0, column, new QTableWidgetItem);
        table_->item(0, 0)->setFlags(Qt::ItemIsEnabled);
        table_->item(0, 2)->setFlags(Qt::ItemIsEnabled);
    }
    filling_ = false;
}

void PropertyPanel::Commit(QTableWidgetItem* item) {
    // Only the value column is editable, so a change in another column is no input to store.
    if (filling_ || item->column() != 2) return;
    const RecordRef ref = Shown();
    const int index = item->data(Qt::UserRole).toInt();
    const QString what = QStringLiteral("%1, value %2").arg(QString::fromStdString(RecordTitle(ref))).arg(index);
    if (ref.kind == RecordKind::ModuleTexts) {
        std::string text = ToGame(item->text());
        // The limit counts the bytes after conversion, not the characters typed: 300 bytes are cut
        // to the first 255, and the user is told before the shortened text is stored.
        if (text.size() > 255) {
            text.resize(255);
            session_.Tell(QStringLiteral("A text holds at most 255 characters; the rest was cut."));
        }
        session_.Edit(what, [&](ScenarioState& s) { WriteText(s, index, text); });
    } else {
        bool ok = false;
        const qlonglong value = item->text().trimmed().toLongLong(&ok);
        // The text is parsed as 64 bits first, so a number just too large is noticed and not
        // wrapped by the cast below: 2147483648 parses but exceeds the 32-bit maximum of
        // 2147483647 and is refused. Empty text fails to parse and is refused too, while spaces
        // around a number are trimmed.
        if (!ok || value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
            session_.Tell(QStringLiteral("\"%1\" is not a whole number.").arg(item->text()));
        } else {
            session_.Edit(what, [&](ScenarioState& s) { WriteValue(s, ref, index, static_cast<int32_t>(value)); });
        }
    }
    Refresh();  // shows the value as stored (or the old one after a refusal)
}

}  // namespace varnholt::editor
