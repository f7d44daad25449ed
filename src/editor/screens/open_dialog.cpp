/*
 * Lets the author pick a scenario from a catalogue read once when the dialog is built, or any file
 * through a file dialog. List rows carry an index into that catalogue, and headings carry none.
 * Both ways of choosing fill the path and module before accepting, so the caller reads them after
 * the dialog is accepted.
 */
#include "editor/screens/open_dialog.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QVBoxLayout>

#include "editor/screens/editor_look.h"
#include "editor/screens/form_widgets.h"
#include "kit/flat_button.h"
#include "kit/look.h"

namespace varnholt::editor {

OpenScenarioDialog::OpenScenarioDialog(const Folders& folders, QWidget* parent)
    : QDialog(parent), entries_(ScenarioCatalogue(folders)) {
    setObjectName(QStringLiteral("OpenScenarioDialog"));
    setWindowTitle(QStringLiteral("Open a scenario"));
    setFont(EditorFont());
    setStyleSheet(EditorStyleSheet());
    resize(540, 540);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->addWidget(Caption(QStringLiteral("Open a scenario"), 20, this, true));

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ScenarioList"));
    // Headings are ordinary rows without flags, so they cannot be selected, and without data, so
    // Choose passes over them.
    auto heading = [&](const QString& text) {
        auto* item = new QListWidgetItem(text, list_);
        item->setFlags(Qt::NoItemFlags);
        item->setForeground(QColor(231, 196, 110));
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    };
    // True until the first of the game's entries is met. The single pass needs the catalogue to
    // list the author's scenarios before the game's.
    bool users = true;
    heading(QStringLiteral("Your scenarios (in %1)").arg(QString::fromStdString(folders.user.string())));
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const CatalogueEntry& entry = entries_[i];
        if (users && !entry.users) {
            // The very first entry is already one of the game's, so the author has none.
            if (i == 0) heading(QStringLiteral("    (none yet: Save puts them there)"));
            users = false;
            heading(QStringLiteral("The game's scenarios"));
        }
        const QString title = entry.title.empty() ? QStringLiteral("(no title)") : FromGame(entry.title);
        auto* item = new QListWidgetItem(QStringLiteral("    %1   -   %2").arg(title, FromGame(entry.name)), list_);
        // Headings shift the rows: the first of the author's scenarios stands in row 1 but has
        // index 0, so the row number cannot serve as index.
        item->setData(Qt::UserRole, static_cast<int>(i));
    }
    // No entry of the game's was met, so its heading is still due. With an empty catalogue the
    // list shows both headings and the note between them.
    if (users) {
        if (entries_.empty()) heading(QStringLiteral("    (none yet: Save puts them there)"));
        heading(QStringLiteral("The game's scenarios"));
    }
    column->addWidget(list_, 1);
    connect(list_, &QListWidget::itemDoubleClicked, this, &OpenScenarioDialog::Choose);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    auto* file = new ui::FlatButton("Other file...", this, 14);
    file->setObjectName(QStringLiteral("OtherFile"));
    auto* open = new ui::FlatButton("Open", this, 14);
    open->setObjectName(QStringLiteral("OpenChosen"));
    auto* cancel = new ui::FlatButton("Cancel", this, 14);
    for (ui::FlatButton* b : {file, open, cancel}) b->setFixedSize(140, 36);
    buttons->addWidget(file);
    buttons->addStretch(1);
    buttons->addWidget(open);
    buttons->addWidget(cancel);
    connect(file, &QPushButton::clicked, this, &OpenScenarioDialog::ChooseFile);
    connect(open, &QPushButton::clicked, this, &OpenScenarioDialog::Choose);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void OpenScenarioDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    ui::PaintStoneFrame(p, rect());
}

void OpenScenarioDialog::Choose() {
    const QListWidgetItem* item = list_->currentItem();
    // With nothing chosen, or a heading, the dialog simply stays open.
    if (!item || !item->data(Qt::UserRole).isValid()) return;
    const CatalogueEntry& entry = entries_[static_cast<std::size_t>(item->data(Qt::UserRole).toInt())];
    path_ = QString::fromStdString(entry.file.string());
    module_ = FromGame(entry.name);
    accept();
}

void OpenScenarioDialog::ChooseFile() {
    const QString file = QFileDialog::getOpenFileName(
        this, QStringLiteral("Open a scenario source or module"), QString(),
        QStringLiteral("Scenarios (*.scn *.mod);;All files (*)"), nullptr, QFileDialog::DontUseNativeDialog);
    // Cancelling the file dialog returns here, with the list still open to choose from.
    if (file.isEmpty()) return;
    path_ = file;
    // A module name from an earlier choice must not go along with this file.
    module_.clear();
    accept();
}

}  // namespace varnholt::editor
