// The editor window's file commands: new, open, save, save as, test play, and the questions they ask.

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <cctype>

#include "editor/screens/editor_window.h"
#include "editor/screens/form_widgets.h"
#include "editor/screens/open_dialog.h"
#include "files/folders.h"
#include "files/scenario_files.h"
#include "scenario/source_tokens.h"

namespace varnholt::editor {
namespace {

// Used both to find the program and to name it in the error message.
constexpr const char* kGameProgram = "varnholt";

// A name to offer for a scenario that has none yet: the title's letters and digits, in lower case.
QString SuggestedName(const std::string& title) {
    // Works byte by byte and drops everything else, so "The Isle 2" becomes "theisle2". The casts
    // to unsigned char are needed because isalnum and tolower are undefined for negative values,
    // which a plain char may hold. A title with no usable character gives "myscenario", and the
    // result is cut to 40 characters.
    QString name;
    for (char c : title)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += QChar::fromLatin1(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return name.isEmpty() ? QStringLiteral("myscenario") : name.left(40);
}

}  // namespace

// Returns the position of the chosen button in `buttons`, whatever order the platform shows them
// in. The last entry must be the one that cancels: it gets the reject role, and Escape or closing
// the box counts as pressing it. With Save, Don't save and Cancel, the answers are 0, 1 and 2. The
// list must not be empty.
int EditorWindow::Ask(const QString& text, const QStringList& buttons) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Varnholt scenario editor"), text, QMessageBox::NoButton,
                    this);
    box.setObjectName(QStringLiteral("EditorQuestion"));
    std::vector<QPushButton*> pressed;
    for (int i = 0; i < buttons.size(); ++i)
        pressed.push_back(
            box.addButton(buttons[i], i + 1 == buttons.size() ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    box.setEscapeButton(pressed.back());
    box.exec();
    for (std::size_t i = 0; i < pressed.size(); ++i)
        if (box.clickedButton() == pressed[i]) return static_cast<int>(i);
    return static_cast<int>(pressed.size()) - 1;
}

void EditorWindow::ShowError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Varnholt scenario editor"), text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("EditorError"));
    box.exec();
}

// True means the caller may replace the current scenario. Choosing Save passes on the result of
// Save, so a save that fails or is cancelled also stops the caller and no change is lost.
bool EditorWindow::MaybeSave() {
    if (!session_.IsModified()) return true;
    const std::string& name = session_.document().name();
    const int answer = Ask(QStringLiteral("%1 has changes that are not saved. Save them first?")
                               .arg(name.empty() ? QStringLiteral("The new scenario")
                                                 : QStringLiteral("The scenario \"%1\"").arg(FromGame(name))),
                           {QStringLiteral("Save"), QStringLiteral("Don't save"), QStringLiteral("Cancel")});
    if (answer == 0) return Save();
    return answer == 1;
}

bool EditorWindow::NewScenario() {
    if (!MaybeSave()) return false;
    // Reset follows the change of the document, here as in Load, so that the session starts again
    // from the new scenario.
    session_.document().NewBlank();
    session_.Reset();
    ShowMessage(
        QStringLiteral("A new scenario: a meadow of 10 x 10 fields. Paint the sea, then place castles and sites."));
    return true;
}

bool EditorWindow::OpenWithDialog() {
    // The question comes before the dialog, so an author who cancels it is not asked to pick a
    // file first. Load does not ask, so each caller must.
    if (!MaybeSave()) return false;
    OpenScenarioDialog dialog(folders_, this);
    if (dialog.exec() != QDialog::Accepted) return false;
    return Load(dialog.path(), dialog.module());
}

bool EditorWindow::OpenFile(const QString& path, const QString& module) {
    if (!MaybeSave()) return false;
    return Load(path, module);
}

// The extension decides the way in: a compiled module is opened directly, anything else is read as
// a source. An empty `module` means that the author chooses if the source holds several.
bool EditorWindow::Load(const QString& path, const QString& module) {
    const std::filesystem::path file = path.toStdString();
    std::string error;
    bool opened = false;
    if (file.extension() == kModuleExtension) {
        opened = session_.document().OpenCompiled(file, error);
    } else {
        std::string chosen = ToGame(module);
        if (chosen.empty()) {
            const std::vector<std::string> modules = ScenarioDocument::ModulesIn(file, error);
            // With a single module `chosen` stays empty, and OpenSource then takes the first one.
            if (modules.size() > 1) {
                QStringList names;
                for (const std::string& m : modules) names << FromGame(m);
                bool ok = false;
                const QString picked = QInputDialog::getItem(
                    this, QStringLiteral("Open a scenario"),
                    QStringLiteral("This source holds several scenarios. Which one?"), names, 0, false, &ok);
                // Cancelling the choice is not an error, so no message appears, and the document
                // has not been touched yet.
                if (!ok) return false;
                chosen = ToGame(picked);
            }
        }
        // If listing the modules failed, `error` is already set and nothing is chosen; OpenSource
        // is skipped and that message is shown below.
        if (error.empty() || !chosen.empty()) opened = session_.document().OpenSource(file, chosen, error);
    }
    if (!opened) {
        ShowError(QStringLiteral("\"%1\" could not be opened:\n%2").arg(path, QString::fromStdString(error).trimmed()));
        return false;
    }
    session_.Reset();
    ShowMessage(QStringLiteral("Opened %1.").arg(path));
    return true;
}

bool EditorWindow::Save() {
    const std::string& name = session_.document().name();
    // A scenario that was never saved has no name, so the first save has to ask for one.
    if (name.empty()) return SaveAs();
    return SaveUnder(name);
}

bool EditorWindow::SaveAs() {
    const std::string& current = session_.document().name();
    bool ok = false;
    const QString name = QInputDialog::getText(
        this, QStringLiteral("Save as"),
        QStringLiteral("Name of the scenario's files (letters and digits, no blanks):"), QLineEdit::Normal,
        current.empty() ? SuggestedName(session_.state().module.texts[kModuleTitle]) : FromGame(current), &ok);
    if (!ok) return false;
    // Blanks around the name are dropped here; blanks inside it are left for the check in
    // SaveUnder to refuse.
    return SaveUnder(ToGame(name.trimmed()));
}

// Both save commands end here. The questions run from the state of the scenario to the files it
// would replace, and nothing is written until each has been agreed to, so cancelling at any point
// leaves the disk unchanged. The name is checked first, because the paths below are built from it.
bool EditorWindow::SaveUnder(const std::string& name) {
    ScenarioDocument& document = session_.document();
    if (!scenario::IsPlainName(name)) {
        ShowError(QStringLiteral("\"%1\" cannot be a scenario name: use a plain file name without blanks, quotes, '#', "
                                 "brackets or slashes.")
                      .arg(FromGame(name)));
        return false;
    }
    if (const int errors = session_.ErrorCount(); errors > 0) {
        const int answer = Ask(QStringLiteral("The check lists %1 error%2 (see the list under the map): the game may "
                                              "refuse the scenario or play it oddly. Save anyway?")
                                   .arg(errors)
                                   .arg(errors == 1 ? "" : "s"),
                               {QStringLiteral("Save anyway"), QStringLiteral("Cancel")});
        if (answer != 0) return false;
    }
    const std::filesystem::path user = folders_.user;
    // Agreement is remembered in replaceAgreed_, so later saves under the same name do not ask
    // again. Only this question is remembered; the others come back whenever their condition
    // holds.
    if (!FindFileIgnoringCase(folders_.data, name + kModuleExtension).empty() && !replaceAgreed_.count(name)) {
        const int answer =
            Ask(QStringLiteral("\"%1\" is the name of one of the game's own scenarios. Saved under this "
                               "name in your user folder, your version takes its place in the game "
                               "(and in the tutorial, if it is the first scenario). Save under this name?")
                    .arg(FromGame(name)),
                {QStringLiteral("Save under this name"), QStringLiteral("Cancel")});
        if (answer != 0) return false;
        replaceAgreed_.insert(name);
    }
    // Must be the same path as ScenarioDocument::SourceFile gives for this name, or the questions
    // would concern a different file from the one written.
    const std::filesystem::path source = user / (name + ".scn");
    std::error_code ec;
    // Saving again under the document's own name is no replacement and asks nothing. Otherwise a
    // source or a compiled module alone is enough to count as another scenario.
    const bool otherScenario =
        name != document.name() &&
        (std::filesystem::exists(source, ec) || !FindFileIgnoringCase(user, name + kModuleExtension).empty());
    if (otherScenario &&
        Ask(QStringLiteral("Your user folder already holds a scenario \"%1\". Replace it?").arg(FromGame(name)),
            {QStringLiteral("Replace"), QStringLiteral("Cancel")}) != 0)
        return false;
    // Asked even when the name is unchanged: a hand-written "isle.scn" that was opened and is now
    // saved as "isle" passes the question above but stops here. After that save the file starts
    // with the editor's mark, so the next one does not ask.
    if (IsHandWrittenSource(source) &&
        Ask(QStringLiteral("\"%1\" was written by hand. Saving replaces it with the editor's own layout, and its "
                           "comments are lost. Replace it?")
                .arg(QString::fromStdString(source.string())),
            {QStringLiteral("Replace"), QStringLiteral("Cancel")}) != 0)
        return false;

    std::string error;
    if (!document.SaveAs(name, error)) {
        ShowError(QString::fromStdString(error));
        return false;
    }
    // Reached only when the source was written and compiled; after a failure the session is not
    // marked as saved.
    session_.MarkSaved();
    ShowMessage(
        QStringLiteral("Saved %1 and compiled it into %2.")
            .arg(QString::fromStdString(document.SourceFile().string()), QString::fromStdString(user.string())));
    return true;
}

int EditorWindow::Difficulty() const { return difficulty_->currentData().toInt(); }

// Returns an empty string when the program is neither near the editor nor on the PATH; TestPlay
// checks for that.
QString EditorWindow::GameProgram() const {
    // Installed, the game lies beside the editor; in the build tree, one folder up.
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {here.filePath(QString::fromLatin1(kGameProgram)),
                                     here.filePath(QStringLiteral("../") + QString::fromLatin1(kGameProgram))})
        if (QFileInfo(candidate).isExecutable()) return QFileInfo(candidate).canonicalFilePath();
    return QStandardPaths::findExecutable(QString::fromLatin1(kGameProgram));
}

// The game gets folders and a name, not the scenario itself, so it plays the files last saved. The
// document must have a name by now.
QStringList EditorWindow::TestPlayArguments() const {
    return {QStringLiteral("--data"),       QString::fromStdString(folders_.data.string()),
            QStringLiteral("--home"),       QString::fromStdString(folders_.user.string()),
            QStringLiteral("--scenario"),   FromGame(session_.document().name()),
            QStringLiteral("--difficulty"), QString::number(Difficulty())};
}

// Saves first if there are changes or no name yet, because the game reads the compiled files. That
// way goes through SaveUnder, which asks about errors itself, so the question here is only for a
// scenario already saved and unchanged. A cancelled or failed save starts no game.
bool EditorWindow::TestPlay() {
    if (session_.IsModified() || session_.document().name().empty()) {
        if (!Save()) return false;
    } else if (const int errors = session_.ErrorCount(); errors > 0) {
        if (Ask(QStringLiteral("The check lists %1 error%2: the game may refuse the scenario or play it oddly. Play "
                               "anyway?")
                    .arg(errors)
                    .arg(errors == 1 ? "" : "s"),
                {QStringLiteral("Play anyway"), QStringLiteral("Cancel")}) != 0)
            return false;
    }
    const QString program = GameProgram();
    // The game runs detached, so it goes on if the editor is closed. Success here means only that
    // the process started, not that the game accepted the scenario.
    if (program.isEmpty() || !QProcess::startDetached(program, TestPlayArguments())) {
        ShowError(QStringLiteral("The game (%1) could not be started. It is looked for beside the editor and on the "
                                 "PATH.")
                      .arg(program.isEmpty() ? QString::fromLatin1(kGameProgram) : program));
        return false;
    }
    ShowMessage(QStringLiteral("The game starts \"%1\" at difficulty %2.")
                    .arg(FromGame(session_.document().name()), difficulty_->currentText()));
    return true;
}

}  // namespace varnholt::editor
