#pragma once
// A limit on what the user types into an edit field. Texts the program puts into
// the field are taken whole, even when longer (the list's header is), and the
// user may then shorten such a text but not lengthen it.

class QLineEdit;

namespace rombalux {

void LimitTyping(QLineEdit& edit, int maxChars);

}  // namespace rombalux
