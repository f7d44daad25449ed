#pragma once
// The scenario editor's window: the tools, the map, the live check under it, and the panels of the
// scenario, its castles, sites and every raw value; New, Open, Save, Save as, Undo, Redo and Test play.
// The window title carries the unsaved-changes mark; closing with unsaved changes asks first.

#include <QStringList>
#include <QWidget>
#include <set>
#include <string>

#include "editor/screens/editor_session.h"
#include "kit/picture_cache.h"

class QComboBox;
class QLabel;
class QTabWidget;
class QTimer;
class QVBoxLayout;

namespace varnholt::ui {
class FlatButton;
}

namespace varnholt::editor {

class CastlePanel;
class MapCanvas;
class ProblemList;
class PropertyPanel;
class ScenarioPanel;
class SitePanel;
class ToolPalette;

class EditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit EditorWindow(const Folders& folders, QWidget* parent = nullptr);

    EditorSession& session() { return session_; }
    MapCanvas* canvas() const { return canvas_; }
    ProblemList* problems() const { return problems_; }
    QTabWidget* tabs() const { return tabs_; }

    // File commands. Each asks what it must (unsaved changes, replacing files, problems) and
    // reports failures in a message box; each returns whether it was done.
    bool NewScenario();
    // A source (*.scn; `module`: which of its modules, empty: ask when it holds several) or a module file.
    bool OpenFile(const QString& path, const QString& module = {});
    bool OpenWithDialog();
    bool Save();
    bool SaveAs();
    // Saves under `name` (a plain file name) into the user folder: the source and its compiled files.
    bool SaveUnder(const std::string& name);
    bool TestPlay();

    // How Test play starts the game: the program and its arguments.
    QString GameProgram() const;
    QStringList TestPlayArguments() const;
    int Difficulty() const;  // 1..7

    // Shows what a finding of the check is about.
    void ShowFinding(const scenario::Finding& finding);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildTopBar(QVBoxLayout* column);
    void UpdateTitle();
    void ShowHover(int x, int y);
    void ShowMessage(const QString& text);
    // Opens without asking about unsaved changes.
    bool Load(const QString& path, const QString& module);
    // Asks about unsaved changes; false when the author cancelled.
    bool MaybeSave();
    // A question in a message box; returns the index of the button pressed (the last one on Escape).
    int Ask(const QString& text, const QStringList& buttons);
    void ShowError(const QString& text);

    Folders folders_;
    ui::PictureCache pictures_;
    EditorSession session_;
    QLabel* caption_ = nullptr;
    ui::FlatButton* undo_ = nullptr;
    ui::FlatButton* redo_ = nullptr;
    QComboBox* difficulty_ = nullptr;
    ToolPalette* palette_ = nullptr;
    MapCanvas* canvas_ = nullptr;
    ProblemList* problems_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    ScenarioPanel* scenarioPanel_ = nullptr;
    CastlePanel* castlePanel_ = nullptr;
    SitePanel* sitePanel_ = nullptr;
    PropertyPanel* propertyPanel_ = nullptr;
    QLabel* status_ = nullptr;
    QTimer* messageTimer_ = nullptr;
    QString hoverText_;
    QPoint hovered_;     // the field the status line describes
    QPoint shownField_;  // the field under the mouse, if any
    // Names of the game's own scenarios the author agreed to save over, for this run.
    std::set<std::string> replaceAgreed_;
};

}  // namespace varnholt::editor
