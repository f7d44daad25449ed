#pragma once
// The scenario's settings: its name, title and description, the theme (the scenario number), and the
// monster and item files its dungeons use.

#include <QWidget>

#include "editor/screens/editor_session.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace varnholt::editor {

class CommitTextEdit;

class ScenarioPanel : public QWidget {
    Q_OBJECT
public:
    explicit ScenarioPanel(EditorSession& session, QWidget* parent = nullptr);

    // Puts the focus on the part a finding of the check is about.
    void FocusTheme();
    void FocusSet(SetKind kind);
    void FocusTitle();

private:
    void Refresh();
    void FillSets(QComboBox* box, SetKind kind);

    EditorSession& session_;
    QLabel* name_;
    QLineEdit* title_;
    CommitTextEdit* description_;
    QComboBox* theme_;
    QComboBox* monsters_;
    QComboBox* items_;
    QLabel* summary_;
};

}  // namespace varnholt::editor
