#include "app/application.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "app/rhombus_icon.h"
#include "numeric/locale_separator.h"

namespace rombalux {

namespace {

// The window was laid out in pixels for "MS Sans Serif" at 8 points. Where that
// face is missing, faces of similar width keep the texts inside their controls;
// the generic sans serif face of the system is the last resort.
QFont WindowFont() {
    const QString family = QStringLiteral("MS Sans Serif");
    QFont::insertSubstitutions(family, {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"),
                                        QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                                        QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);  // 8 points at 96 dots per inch, whatever the screen's resolution
    return font;
}

// Qt paints a window again when it gains or loses activation (a box opening over
// it) if its colours differ between the two states. A paint of the paint box
// plots anew, so the window looks the same either way, as the original's did.
QPalette SameWhenInactive(QPalette palette) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        if (colorRole != QPalette::NoRole)
            palette.setBrush(QPalette::Inactive, colorRole, palette.brush(QPalette::Active, colorRole));
    }
    return palette;
}

}  // namespace

void InitialiseApplication(QApplication& app) {
    QApplication::setApplicationName(QString::fromLatin1(kApplicationTitle));
    QApplication::setFont(WindowFont());
    QApplication::setPalette(SameWhenInactive(QApplication::palette()));
    app.setWindowIcon(RhombusIcon());
    ReadLocaleDecimalSeparator();
}

}  // namespace rombalux
