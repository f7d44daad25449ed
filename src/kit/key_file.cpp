/*
 * Binds the general key file code to Qt's key names. Reading passes NormalizedKeyName on as the
 * judge of names, and KeyMatches parses the bound names back into key sequences to compare them
 * with a key event.
 */
#include "kit/key_file.h"

#include <QKeySequence>

#include "files/atomic_file.h"

namespace varnholt::ui {

std::string NormalizedKeyName(std::string_view text) {
    const QKeySequence sequence = QKeySequence::fromString(
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QKeySequence::PortableText);
    // A sequence of several strokes such as "A, B" has a count of 2 and is refused, as is a name
    // Qt does not know.
    if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown || sequence[0].key() == 0) return {};
    return sequence.toString(QKeySequence::PortableText).toStdString();
}

// The qualification is needed: the function of the same name in this namespace hides the outer
// one.
KeyFileRead ParseKeyFile(std::string_view text) { return varnholt::ParseKeyFile(text, NormalizedKeyName); }

KeyFileRead ReadKeyFile(const std::filesystem::path& file) { return varnholt::ReadKeyFile(file, NormalizedKeyName); }

std::string WriteKeyFile(const std::filesystem::path& file, const KeyBindings& bindings) {
    return WriteFileAtomically(file, KeyFileText(bindings));
}

bool KeyMatches(const KeyBindings& bindings, KeyCommand command, const QKeyEvent& event) {
    if (event.isAutoRepeat()) return false;
    // The keypad flag is left out of this mask because it is checked one way below: a binding with
    // it demands the keypad, while a plain "8" accepts either key.
    const Qt::KeyboardModifiers relevant = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    for (const std::string& name : bindings.of(command)) {
        const QKeySequence sequence =
            QKeySequence::fromString(QString::fromStdString(name), QKeySequence::PortableText);
        if (sequence.count() != 1) continue;
        const QKeyCombination bound = sequence[0];
        if (bound.key() != event.key()) continue;
        if ((bound.keyboardModifiers() & relevant) != (event.modifiers() & relevant)) continue;
        if (bound.keyboardModifiers().testFlag(Qt::KeypadModifier) && !keypad) continue;
        return true;
    }
    return false;
}

}  // namespace varnholt::ui
