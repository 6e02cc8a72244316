#pragma once
// Qt's PDF writer (6.4) puts the moment the document was made into its
// information dictionary and offers no way to leave it out. The program's
// pictures carry no time, so that the same options give the same bytes on any
// day and in any time zone.

#include <QByteArray>

namespace rombalux {

// Takes the /CreationDate entry out of the information dictionary, the first
// object Qt writes, and moves the byte offsets that the cross-reference table
// and startxref give for what follows. A document in any other form, or one
// whose table does not lead to its objects, is left as it is: a valid
// document with a date rather than a broken one.
void RemoveCreationDate(QByteArray& pdf);

}  // namespace rombalux
