#pragma once
// Windows centred on the screen when they are shown: the program's boxes and
// the About dialog. Qt centres a dialog on its parent, and before the window
// manager has framed a window for the first time it guesses the frame.

class QWidget;

namespace rombalux {

// To be called from the window's showEvent, once its size is final: moves its
// frame to the middle of the screen's available area, and does so again when
// the window manager reports the real frame of a window shown for the first time.
void CentreOnScreen(QWidget& window);

}  // namespace rombalux
