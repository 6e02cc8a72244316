#pragma once
// What the program sets on the application before its first window.

class QApplication;

namespace rombalux {

// The program's title: on the task bar and the caption of every message box.
inline constexpr const char* kApplicationTitle = "Rombalux";

// Title, font, icon and the locale's decimal symbol.
void InitialiseApplication(QApplication& app);

}  // namespace rombalux
