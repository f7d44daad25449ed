/*
 * Shows the scenario's texts, theme number and set files in a form and writes each change back
 * through the session's Edit. The constructor ties each input to one value of the state, and
 * Refresh copies the state into the inputs when the session reports Changed. The combo boxes
 * listen to activated, which only the user's choice emits, so filling them from the state causes
 * no new edit. The two text inputs are left alone while they have the focus, so a refresh does not
 * overwrite what is being typed.
 */
#include "editor/screens/scenario_panel.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "editor/screens/editor_look.h"
#include "editor/screens/form_widgets.h"
#include "kit/look.h"
#include "world/properties.h"
#include "world/scenario_table.h"

namespace varnholt::editor {
namespace {

constexpr int kMaxText = 255;  // a record holds at most 255 bytes
constexpr int kScenarioNumber = 2;

// Takes a theme number from 1 to kScenarioCount; kThemes starts at 0, hence k - 1, while
// ScenarioAt takes the number itself. The last two texts go into one arg call, so a percent sign
// with a digit inside the caption is not taken for a place marker.
QString ThemeCaption(int k) {
    QString theme = QString::fromLatin1(kThemes[static_cast<std::size_t>(k - 1)].themeText);
    theme.remove(QStringLiteral("Theme: "));
    return QStringLiteral("%1  %2: %3").arg(k).arg(QString::fromLatin1(ScenarioAt(k).caption), theme);
}

// The handlers that store a set name and FillSets, which reads it, both find the text's slot here,
// so they cannot disagree. A kind other than Monsters gets the item slot.
int ModuleTextOf(SetKind kind) { return kind == SetKind::Monsters ? kModuleMonsterName : kModuleItemName; }

}  // namespace

ScenarioPanel::ScenarioPanel(EditorSession& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("ScenarioPanel"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 10, 10, 10);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(8);
    column->addLayout(form);

    name_ = new QLabel(this);
    name_->setObjectName(QStringLiteral("ScenarioName"));
    ui::StyleCaption(name_, 14, ui::kGold.lighter(125));
    form->addRow(QStringLiteral("Name:"), name_);

    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("Title"));
    title_->setMaxLength(kMaxText);
    form->addRow(QStringLiteral("Title:"), title_);
    // editingFinished comes on Return or when the focus leaves, so a title is stored as a whole
    // and not as one edit per key.
    connect(title_, &QLineEdit::editingFinished, this, [this] {
        const std::string text = ToGame(title_->text());
        session_.Edit(QStringLiteral("Title"), [&](ScenarioState& s) { s.module.texts[kModuleTitle] = text; });
    });

    description_ = new CommitTextEdit(this);
    description_->setObjectName(QStringLiteral("Description"));
    description_->setFixedHeight(110);
    form->addRow(QStringLiteral("Description:"), description_);
    connect(description_, &CommitTextEdit::Committed, this, [this](const QString& text) {
        std::string bytes = ToGame(text);
        // The size is checked after ToGame, on the bytes that get stored: 260 bytes lose their
        // last 5. The limit is enforced here because the text box, unlike the title line, is given
        // no maximum length.
        if (bytes.size() > kMaxText) {
            bytes.resize(kMaxText);
            session_.Tell(QStringLiteral("A description holds at most 255 characters; the rest was cut."));
        }
        session_.Edit(QStringLiteral("Description"),
                      [&](ScenarioState& s) { s.module.texts[kModuleDescription] = bytes; });
        // Puts the stored text back into the box, so a cut becomes visible, unless the box still
        // has the focus.
        Refresh();
    });

    theme_ = new QComboBox(this);
    theme_->setObjectName(QStringLiteral("Theme"));
    for (int k = 1; k <= kScenarioCount; ++k) theme_->addItem(ThemeCaption(k), k);
    form->addRow(QStringLiteral("Theme:"), theme_);
    connect(theme_, &QComboBox::activated, this, [this](int index) {
        // The number comes from the entry's data, not its position: position 0 holds theme 1, and
        // the extra entry that Refresh may add at the end holds a number outside the range.
        const int number = theme_->itemData(index).toInt();
        session_.Edit(QStringLiteral("Theme"),
                      [&](ScenarioState& s) { s.map.scenarioSettings[kScenarioNumber] = number; });
    });

    auto* themeNote = new QLabel(
        QStringLiteral("The theme is the scenario number: it picks the special events and which theme sites the map "
                       "needs. The game's own scenario with that number shows how they are used."),
        this);
    themeNote->setWordWrap(true);
    ui::StyleCaption(themeNote, 12, ui::kParchment);
    form->addRow(QString(), themeNote);

    monsters_ = new QComboBox(this);
    monsters_->setObjectName(QStringLiteral("MonsterFile"));
    form->addRow(QStringLiteral("Monsters:"), monsters_);
    items_ = new QComboBox(this);
    items_->setObjectName(QStringLiteral("ItemFile"));
    form->addRow(QStringLiteral("Items:"), items_);
    // One handler serves both boxes. It captures box and kind by value because these loop
    // variables are gone by the time the user chooses something.
    for (auto [box, kind] : {std::pair{monsters_, SetKind::Monsters}, std::pair{items_, SetKind::Items}}) {
        connect(box, &QComboBox::activated, this, [this, box, kind](int index) {
            // Uses the entry's data, which is the bare set name. The visible caption may carry a
            // remark in brackets that must not end up in the module's texts.
            const std::string name = ToGame(box->itemData(index).toString());
            session_.Edit(
                kind == SetKind::Monsters ? QStringLiteral("Monster file") : QStringLiteral("Item file"),
                [&](ScenarioState& s) { s.module.texts[static_cast<std::size_t>(ModuleTextOf(kind))] = name; });
        });
    }

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("Summary"));
    summary_->setWordWrap(true);
    ui::StyleCaption(summary_, 13);
    column->addSpacing(8);
    column->addWidget(summary_);
    column->addStretch(1);

    connect(&session_, &EditorSession::Changed, this, &ScenarioPanel::Refresh);
    Refresh();
}

// Rebuilds the list on each refresh, since the available sets, the name in use and the remark for
// the scenario's own set can all change with the document.
void ScenarioPanel::FillSets(QComboBox* box, SetKind kind) {
    const ScenarioDocument& document = session_.document();
    const QString named = FromGame(session_.state().module.texts[static_cast<std::size_t>(ModuleTextOf(kind))]);
    const QSignalBlocker quiet(box);
    box->clear();
    bool found = false;
    for (const std::string& set : document.AvailableSets(kind)) {
        const QString name = FromGame(set);
        // Only the set the module names can be marked as the scenario's own; other entries show
        // their plain name.
        const bool own = name == named && document.IsOwnSet(kind);
        box->addItem(own ? name + QStringLiteral("  (in this scenario's source)") : name, name);
        found = found || name == named;
    }
    // A name missing from the available sets still gets an entry, so the box shows what the module
    // really says and findData below has something to find.
    if (!found) box->addItem(named + QStringLiteral("  (not found)"), named);
    box->setCurrentIndex(box->findData(named));
}

void ScenarioPanel::Refresh() {
    const ScenarioState& state = session_.state();
    const std::string& name = session_.document().name();
    name_->setText(name.empty() ? QStringLiteral("(not saved yet)") : FromGame(name));
    // Writing into a focused line would replace a half-typed title and move the cursor, for
    // instance when an edit from another panel triggers this refresh.
    if (!title_->hasFocus()) title_->setText(FromGame(state.module.texts[kModuleTitle]));
    if (!description_->hasFocus()) description_->Show(FromGame(state.module.texts[kModuleDescription]));

    const int number = state.map.scenarioSettings[kScenarioNumber];
    {
        // The inner scope ends the blocking as soon as the theme box is done. Removing, adding and
        // choosing entries would otherwise emit index signals.
        const QSignalBlocker quiet(theme_);
        // A number without a theme gets an entry of its own while the map has it.
        while (theme_->count() > kScenarioCount) theme_->removeItem(kScenarioCount);
        // The extra entry of an earlier refresh is gone by now, so at most one exists. A number of
        // 0, for example, is added here with 0 as its data, and findData then selects it where it
        // would otherwise return -1 and leave the box blank.
        if (number < 1 || number > kScenarioCount)
            theme_->addItem(QStringLiteral("%1  (no theme)").arg(number), number);
        theme_->setCurrentIndex(theme_->findData(number));
    }
    FillSets(monsters_, SetKind::Monsters);
    FillSets(items_, SetKind::Items);

    int lords = 0, sites = 0;
    // Only values above 0 count, so four lords with 1, 1, 0 and -1 give 2 in play. Records are
    // numbered from 1, hence the loop's start.
    for (int l = 1; l <= kLordCount; ++l) lords += state.map.lords[l][lord::kInPlay] > 0 ? 1 : 0;
    for (int s = 1; s <= kSiteCount; ++s) sites += state.map.sites[s][site::kActive] > 0 ? 1 : 0;
    summary_->setText(QStringLiteral("Lords in play: %1 of 4.   Active sites: %2 of 10.").arg(lords).arg(sites));
}

void ScenarioPanel::FocusTheme() { theme_->setFocus(); }
void ScenarioPanel::FocusTitle() { title_->setFocus(); }
void ScenarioPanel::FocusSet(SetKind kind) { (kind == SetKind::Monsters ? monsters_ : items_)->setFocus(); }

}  // namespace varnholt::editor
