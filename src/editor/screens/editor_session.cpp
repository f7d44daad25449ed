/*
 * Carries out the editor's changes to the scenario and tells the views about them. An edit runs
 * directly on the document's state; if the state then differs from a copy taken before, both go
 * into the undo history as one step. During a stroke the edits still apply and refresh the views
 * at once, but the step is pushed only when the stroke ends. After a change the findings are
 * computed again before Changed is emitted, so listeners read findings that match the state.
 */
#include "editor/screens/editor_session.h"

#include "editor/model/map_edits.h"
#include "world/properties.h"

namespace varnholt::editor {
namespace {

// One undo step: the whole state before and after. The state is a map's records and a module,
// about 70 kB, so a long history stays small.
class SnapshotCommand : public QUndoCommand {
public:
    // Keeps a reference to the session, which is sound because the command lives in the session's
    // own history.
    SnapshotCommand(EditorSession& session, ScenarioState before, ScenarioState after, const QString& what)
        : QUndoCommand(what), session_(session), before_(std::move(before)), after_(std::move(after)) {}
    void undo() override { session_.Restore(before_); }
    // QUndoStack::push calls redo() at once, which is why the first call must do nothing.
    void redo() override {
        // The edit was applied when it was made; only a redo after an undo applies it again.
        if (first_) first_ = false;
        else session_.Restore(after_);
    }

private:
    EditorSession& session_;
    ScenarioState before_;
    ScenarioState after_;
    bool first_ = true;
};

constexpr int kHistoryLimit = 500;

}  // namespace

EditorSession::EditorSession(Folders folders, QObject* parent) : QObject(parent), document_(std::move(folders)) {
    // Qt accepts an undo limit only while the stack is empty, so this belongs in the constructor.
    history_.setUndoLimit(kHistoryLimit);
    findings_ = document_.Check();
}

bool EditorSession::Edit(const QString& what, const std::function<void(ScenarioState&)>& change) {
    if (stroke_) {
        // Inside a stroke the copy only serves to detect a change; the undo step will use
        // strokeStart_ instead.
        const ScenarioState before = document_.state;
        change(document_.state);
        if (document_.state == before) return false;
        AfterChange();
        return true;
    }
    ScenarioState before = document_.state;
    change(document_.state);
    if (document_.state == before) return false;
    // Pushed before AfterChange, so that IsModified already reports the edit when listeners of
    // Changed ask.
    history_.push(new SnapshotCommand(*this, std::move(before), document_.state, what));
    AfterChange();
    return true;
}

void EditorSession::BeginStroke() {
    // A second call must not move the starting point, or undo would bring back only part of the
    // stroke.
    if (stroke_) return;
    stroke_ = true;
    strokeStart_ = document_.state;
}

void EditorSession::EndStroke(const QString& what) {
    if (!stroke_) return;
    stroke_ = false;
    // A stroke that ends in the state it began with leaves no step. Changed is not emitted here,
    // since each edit in the stroke already did so.
    if (document_.state == strokeStart_) return;
    history_.push(new SnapshotCommand(*this, std::move(strokeStart_), document_.state, what));
}

void EditorSession::Restore(const ScenarioState& state) {
    document_.state = state;
    AfterChange();
}

void EditorSession::AfterChange() {
    findings_ = document_.Check();
    emit Changed();
}

void EditorSession::Reset() {
    stroke_ = false;
    history_.clear();
    history_.setClean();
    selection_ = {};
    findings_ = document_.Check();
    emit Changed();
    emit SelectionChanged();
}

void EditorSession::MarkSaved() {
    history_.setClean();
    findings_ = document_.Check();
    emit Changed();
}

void EditorSession::SelectField(int x, int y) {
    if (!World::OnMap(x, y)) return;
    selection_.x = x;
    selection_.y = y;
    selection_.lord = CastleAt(document_.state.map, x, y);
    selection_.site = SiteAt(document_.state.map, x, y);
    emit SelectionChanged();
}

void EditorSession::SelectLord(int lord) {
    if (!World::IsLord(lord)) return;
    const Record& record = document_.state.map.lords[lord];
    // A lord whose castle is off the map keeps the previously selected field and site; only the
    // lord number changes.
    if (World::OnMap(record[lord::kCastleX], record[lord::kCastleY])) {
        selection_.x = record[lord::kCastleX];
        selection_.y = record[lord::kCastleY];
        selection_.site = SiteAt(document_.state.map, selection_.x, selection_.y);
    }
    selection_.lord = lord;
    emit SelectionChanged();
}

void EditorSession::SelectSite(int site) {
    if (site < 1 || site > kSiteCount) return;
    const Record& record = document_.state.map.sites[site];
    if (World::OnMap(record[site::kX], record[site::kY])) {
        selection_.x = record[site::kX];
        selection_.y = record[site::kY];
        selection_.lord = CastleAt(document_.state.map, selection_.x, selection_.y);
    }
    // Set last and in any case, so a site without a place on the map can still be picked from a
    // list.
    selection_.site = site;
    emit SelectionChanged();
}

void EditorSession::SetTool(const Tool& tool) {
    // Choosing the current tool again emits nothing, so a listener that sets the tool in response
    // cannot loop.
    if (tool == tool_) return;
    tool_ = tool;
    emit ToolChanged();
}

int EditorSession::ErrorCount() const {
    int errors = 0;
    for (const scenario::Finding& f : findings_) errors += f.error ? 1 : 0;
    return errors;
}

}  // namespace varnholt::editor
