#pragma once
// The decimal symbol of the system's default locale.

namespace rombalux {

// The current decimal symbol; '.' until it has been read, and when it cannot be.
char LocaleDecimalSeparator();

// Reads it again from the system's default locale (at start-up, and whenever
// the system announces that its settings have changed).
void ReadLocaleDecimalSeparator();

}  // namespace rombalux
