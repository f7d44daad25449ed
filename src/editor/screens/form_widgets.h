#pragma once
// Small input widgets of the editor's forms. Each reports a value once the author is done with it
// (Return, focus leaving, a step of the arrows), so that one change is one undo step.

#include <QPlainTextEdit>
#include <QSpinBox>
#include <string>

namespace varnholt::editor {

// A whole number box; `Committed` when its value was changed by the author.
class NumberBox : public QSpinBox {
    Q_OBJECT
public:
    NumberBox(int lowest, int highest, QWidget* parent);
    // Shows a value without reporting it.
    void Show(int value);

signals:
    void Committed(int value);
};

// A text of several lines, reported when the focus leaves it.
class CommitTextEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit CommitTextEdit(QWidget* parent);
    void Show(const QString& text);

signals:
    void Committed(const QString& text);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString shown_;
};

// Game texts are bytes (shown as Latin-1): conversions both ways.
QString FromGame(const std::string& text);
std::string ToGame(const QString& text);

}  // namespace varnholt::editor
