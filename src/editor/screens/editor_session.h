#pragma once
// The editor's working state shared by its window and panels: the document, the undo history, the
// selection, the current tool and the findings of the live check. Every change of the scenario goes
// through Edit (one undo step) or a stroke (many changes, one step); every view refreshes on Changed.

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <vector>

#include "editor/model/scenario_document.h"

namespace varnholt::editor {

// What a click on the map does.
struct Tool {
    enum Kind { Select, Terrain, Castle, Site };
    Kind kind = Select;
    char brush = '.';  // Terrain: a grid character
    int lord = 1;      // Castle
    int siteKind = 1;  // Site
    bool operator==(const Tool&) const = default;
};

// What the panels show in detail: a field, and the lord or site picked on it or in a list.
struct Selection {
    int x = 0;  // 0: no field
    int y = 0;
    int lord = 0;
    int site = 0;
};

class EditorSession : public QObject {
    Q_OBJECT
public:
    explicit EditorSession(Folders folders, QObject* parent = nullptr);

    ScenarioDocument& document() { return document_; }
    const ScenarioDocument& document() const { return document_; }
    const ScenarioState& state() const { return document_.state; }
    QUndoStack& history() { return history_; }

    // Runs `change` on the scenario; when it changed anything that is one undo step named `what`.
    // Returns whether anything changed.
    bool Edit(const QString& what, const std::function<void(ScenarioState&)>& change);
    // Painting with the mouse held down: the changes between the two calls are one undo step.
    void BeginStroke();
    void EndStroke(const QString& what);
    bool InStroke() const { return stroke_; }

    // The document was replaced (new, opened): a fresh history, nothing selected.
    void Reset();
    // The document was saved (which may rename its map): the history's clean point is here.
    void MarkSaved();
    bool IsModified() const { return !history_.isClean(); }

    const Selection& selection() const { return selection_; }
    void SelectField(int x, int y);  // with the lord and site that stand there
    void SelectLord(int lord);
    void SelectSite(int site);

    const Tool& tool() const { return tool_; }
    void SetTool(const Tool& tool);

    const std::vector<scenario::Finding>& findings() const { return findings_; }
    int ErrorCount() const;

    // Replaces the state without a history step (undo and redo).
    void Restore(const ScenarioState& state);
    // A short message for the status line.
    void Tell(const QString& text) { emit Message(text); }

signals:
    void Changed();
    void SelectionChanged();
    void ToolChanged();
    void Message(const QString& text);

private:
    void AfterChange();

    ScenarioDocument document_;
    QUndoStack history_;
    Selection selection_;
    Tool tool_;
    std::vector<scenario::Finding> findings_;
    bool stroke_ = false;
    ScenarioState strokeStart_;
};

}  // namespace varnholt::editor
