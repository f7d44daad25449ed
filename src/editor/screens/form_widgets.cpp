/*
 * Input boxes that report a value once the author has finished with it, while values set through
 * Show are not reported: the number box blocks its signals, the text box compares with the text
 * last shown.
 */
#include "editor/screens/form_widgets.h"

#include <QSignalBlocker>

namespace varnholt::editor {

NumberBox::NumberBox(int lowest, int highest, QWidget* parent) : QSpinBox(parent) {
    setRange(lowest, highest);
    setKeyboardTracking(false);  // typed digits count once the author is done
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAccelerated(true);
    connect(this, &QSpinBox::valueChanged, this, [this](int value) { emit Committed(value); });
}

void NumberBox::Show(int value) {
    const QSignalBlocker quiet(this);
    setValue(value);
}

CommitTextEdit::CommitTextEdit(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

void CommitTextEdit::Show(const QString& text) {
    shown_ = text;
    // Setting equal text again would still reset the cursor, so it is skipped.
    if (toPlainText() != text) setPlainText(text);
}

void CommitTextEdit::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (toPlainText() != shown_) emit Committed(toPlainText());
}

// The length is passed along, so zero bytes inside a text survive.
QString FromGame(const std::string& text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

std::string ToGame(const QString& text) { return text.toLatin1().toStdString(); }

}  // namespace varnholt::editor
