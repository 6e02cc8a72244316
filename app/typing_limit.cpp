#include "app/typing_limit.h"

#include <QLineEdit>
#include <QObject>
#include <algorithm>

namespace rombalux {

namespace {

// QLineEdit::setMaxLength would also cut the texts the program sets.
class TypingLimit : public QObject {
public:
    TypingLimit(QLineEdit& edit, int maxChars)
        : QObject(&edit), edit_(edit), maxChars_(maxChars), before_(edit.text()) {
        // textEdited (the user's edits only) arrives before textChanged, so
        // before_ still holds the text the edit started from.
        connect(&edit, &QLineEdit::textEdited, this, &TypingLimit::Edited);
        connect(&edit, &QLineEdit::textChanged, this, [this] { before_ = edit_.text(); });
    }

private:
    // What does not fit is cut from the end of what was just typed or pasted.
    void Edited(const QString& text) {
        const qsizetype excess = text.size() - std::max<qsizetype>(maxChars_, before_.size());
        if (excess <= 0) return;
        const qsizetype cursor = edit_.cursorPosition() - excess;
        edit_.setText(text.left(cursor) + text.mid(cursor + excess));
        edit_.setCursorPosition(static_cast<int>(cursor));
    }

    QLineEdit& edit_;
    const int maxChars_;
    QString before_;
};

}  // namespace

void LimitTyping(QLineEdit& edit, int maxChars) { new TypingLimit(edit, maxChars); }

}  // namespace rombalux
