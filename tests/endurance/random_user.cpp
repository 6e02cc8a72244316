#include "tests/endurance/random_user.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <array>
#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "app/exit_edit.h"
#include "app/form1.h"
#include "app/paint_box.h"
#include "app/vector_combo.h"
#include "form/plot_state.h"
#include "tests/support/window_session.h"

namespace rombalux {

namespace {

// A box or list that closes gives the activation back to the window it
// covered; the window system takes a moment to do it, and the user's next key
// comes after it.
bool KeysHaveAWindow() {
    const QWindow* window = QGuiApplication::focusWindow();
    return (window != nullptr && window->isVisible()) || QApplication::activePopupWidget() != nullptr;
}

// The offscreen platform, unlike a window system, activates no window when a
// menu opened from the menu bar's keys closes: Qt still holds the window the
// menu belongs to as the active one, and a window system would give it the
// keys; so does the user here, as a click on its title bar would.
void ActivateTheActiveWindow() {
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr || !active->isVisible()) return;
    active->activateWindow();
    const QDeadlineTimer patience(500);
    while (!KeysHaveAWindow() && !patience.hasExpired()) QTest::qWait(1);
}

bool WaitForFocusWindow() {
    constexpr int kPatienceMs = 2000;
    QCoreApplication::processEvents();
    const QDeadlineTimer patience(kPatienceMs);
    while (!KeysHaveAWindow() && !patience.hasExpired()) QTest::qWait(1);
    if (!KeysHaveAWindow()) ActivateTheActiveWindow();
    return KeysHaveAWindow();
}

// Keys go where the user's keys go: to the open popup, else to the focus.
void Send(Qt::Key key, const QString& text, Qt::KeyboardModifiers modifiers) {
    if (!WaitForFocusWindow()) {
        ADD_FAILURE() << "no window takes the keys";
        return;
    }
    QTest::sendKeyEvent(QTest::Click, static_cast<QWidget*>(nullptr), key, text, modifiers);
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Send(key, QTest::keyToAscii(key) ? QString(QChar::fromLatin1(QTest::keyToAscii(key))) : QString(), modifiers);
}

// The key that gives a character: its own key for the keys a keyboard has
// (Qt numbers them by their Latin-1 capitals), Enter, Tab and their kind for
// control characters, and no key at all for the rest.
Qt::Key KeyOf(QChar c) {
    switch (c.unicode()) {
        case u'\b': return Qt::Key_Backspace;
        case u'\t': return Qt::Key_Tab;
        case u'\n':
        case u'\r': return Qt::Key_Return;
        case 0x1b: return Qt::Key_Escape;
        case 0x7f: return Qt::Key_Delete;
        default: break;
    }
    const char16_t upper = c.toUpper().unicode();
    const bool onKeyboard = (upper >= 0x20 && upper < 0x7f) || (upper >= 0xa0 && upper <= 0xff);
    return onKeyboard ? static_cast<Qt::Key>(upper) : Qt::Key_unknown;
}

void Type(const QString& text) {
    for (const QChar c : text) Send(KeyOf(c), QString(c), Qt::NoModifier);
}

void Click(QWidget* control, QPoint at = {}) { QTest::mouseClick(control, Qt::LeftButton, {}, at); }

QString NameOf(const QWidget* control) { return control->objectName(); }

}  // namespace

QString RandomUser::Act() {
    using Action = QString (RandomUser::*)();
    static constexpr std::array<std::pair<Action, double>, 14> kActions = {{
        {&RandomUser::TypeIntoField, 20},
        {&RandomUser::EditLine, 14},
        {&RandomUser::PickLine, 4},
        {&RandomUser::StepThroughLines, 3},
        {&RandomUser::WheelOverLines, 2},
        {&RandomUser::OpenAndCloseList, 3},
        {&RandomUser::PressButton, 12},
        {&RandomUser::ToggleBox, 8},
        {&RandomUser::PressKey, 12},
        {&RandomUser::ClickAnywhere, 4},
        {&RandomUser::Resize, 6},
        {&RandomUser::Repaint, 3},
        {&RandomUser::OpenAbout, 0.5},
        {&RandomUser::ExplorePicture, 4},
    }};
    std::array<double, kActions.size()> weights{};
    for (std::size_t i = 0; i < kActions.size(); ++i) weights[i] = kActions[i].second;
    std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());

    QString done = (this->*kActions[pick(rng_)].first)();
    CloseStrayPopups();
    return done;
}

// Anything at all, or often a number near the field's range, so that the
// stars plotted change in size, phase and scale.
QString RandomUser::TypeIntoField() {
    const std::array<std::pair<QWidget*, std::function<QString()>>, 4> fields = {{
        {form_.edtNvect, [&] { return QString::number(Between(rng_, 0, 25)); }},
        {form_.edtPhase, [&] { return Decimal(rng_, 0.0, 1.0, 3); }},
        {form_.edtScale, [&] { return Decimal(rng_, 0.1, 7.0, 3); }},
        {form_.cmbVectors, [&] { return VectorLine(rng_, plotState.Nvect); }},
    }};
    const auto& [field, nearRange] = fields[Between(rng_, 0, 3)];
    return Enter(field, Chance(rng_, 0.4) ? RandomText{nearRange()} : AnyText(rng_));
}

QString RandomUser::EditLine() {
    QString done = PickLine();
    if (Chance(rng_, 0.15)) return done + QStringLiteral(", then ") + Enter(form_.cmbVectors, AnyText(rng_));
    return done + QStringLiteral(", then ") + Enter(form_.cmbVectors, {VectorLine(rng_, plotState.Nvect)}, true);
}

// The mouse into the field, then the text typed or pasted over what it held,
// or, unless it is to replace it, at its end.
QString RandomUser::Enter(QWidget* field, const RandomText& typed, bool replace) {
    Click(field);
    const bool over = replace || Chance(rng_, 0.7);
    if (typed.pasteOnly || Chance(rng_, 0.2)) {
        QApplication::clipboard()->setText(typed.text);
        if (over) Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_V, Qt::ControlModifier);
        return QStringLiteral("paste %1 %2 %3").arg(Shown(typed.text), over ? "over" : "into", NameOf(field));
    }
    if (over) {
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_Delete);
    } else {
        Press(Qt::Key_End);
    }
    Type(typed.text);
    return QStringLiteral("type %1 %2 %3").arg(Shown(typed.text), over ? "over" : "at the end of", NameOf(field));
}

bool RandomUser::OpenList() {
    Click(form_.cmbVectors);
    if (Chance(rng_, 0.5)) {
        Press(Qt::Key_F4);
    } else {
        Press(Qt::Key_Down, Qt::AltModifier);
    }
    return form_.cmbVectors->view()->isVisible();
}

QString RandomUser::PickLine() {
    if (!OpenList()) return QStringLiteral("open the list, which stayed shut");
    QAbstractItemView* list = form_.cmbVectors->view();
    const int line = Between(rng_, 0, form_.cmbVectors->count() - 1);
    if (Chance(rng_, 0.5)) {
        const QModelIndex item = list->model()->index(line, 0);
        list->scrollTo(item);
        Click(list->viewport(), list->visualRect(item).center());
        return QStringLiteral("pick line %1 with the mouse").arg(line);
    }
    const int steps = Between(rng_, 0, 25);
    for (int i = 0; i < steps; ++i) Press(Chance(rng_, 0.8) ? Qt::Key_Down : Qt::Key_Up);
    Press(Qt::Key_Return);
    return QStringLiteral("pick a line with %1 arrow keys and Enter").arg(steps);
}

QString RandomUser::StepThroughLines() {
    Click(form_.cmbVectors);
    const int steps = Between(rng_, 1, 6);
    const bool down = Chance(rng_, 0.5);
    for (int i = 0; i < steps; ++i) Press(down ? Qt::Key_Down : Qt::Key_Up);
    return QStringLiteral("%1 x %2 in the closed list").arg(steps).arg(down ? "Down" : "Up");
}

// The wheel turns over the combo without giving it the focus.
QString RandomUser::WheelOverLines() {
    VectorCombo* combo = form_.cmbVectors;
    const int notches = Chance(rng_, 0.5) ? 1 : -1;
    const QPointF at = combo->rect().center();
    QWheelEvent wheel(at, combo->mapToGlobal(at), {}, {0, 120 * notches}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &wheel);
    return QStringLiteral("turn the wheel %1 over the list").arg(notches > 0 ? "up" : "down");
}

QString RandomUser::OpenAndCloseList() {
    if (!OpenList()) return QStringLiteral("open the list, which stayed shut");
    Press(Qt::Key_Escape);
    return QStringLiteral("open the list and close it with Escape");
}

QString RandomUser::PressButton() {
    const std::array<QPushButton*, 3> buttons = {form_.btnPlotT, form_.btnPlotG, form_.btnDefault};
    QPushButton* button = buttons[Between(rng_, 0, 2)];
    Click(button);
    return QStringLiteral("press ") + NameOf(button);
}

QString RandomUser::ToggleBox() {
    const std::array<QAbstractButton*, 4> boxes = {form_.chkPhases, form_.chkCenter, form_.rbtWhite,
                                                   form_.rbtColor};
    QAbstractButton* box = boxes[Between(rng_, 0, 3)];
    Click(box);
    return QStringLiteral("click ") + NameOf(box);
}

QString RandomUser::PressKey() {
    static constexpr std::array<std::pair<Qt::Key, Qt::KeyboardModifier>, 22> kKeys = {{
        {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Enter, Qt::NoModifier},   {Qt::Key_Tab, Qt::NoModifier},
        {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Space, Qt::NoModifier},  {Qt::Key_Escape, Qt::NoModifier},
        {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},    {Qt::Key_Left, Qt::NoModifier},
        {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},     {Qt::Key_PageDown, Qt::NoModifier},
        {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},  {Qt::Key_F4, Qt::NoModifier},
        {Qt::Key_Down, Qt::AltModifier},     {Qt::Key_A, Qt::ControlModifier},  {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_X, Qt::ControlModifier},    {Qt::Key_V, Qt::ControlModifier},  {Qt::Key_Alt, Qt::NoModifier},
        {Qt::Key_H, Qt::AltModifier},
    }};
    const auto [key, modifiers] = kKeys[Between(rng_, 0, static_cast<int>(kKeys.size()) - 1)];
    QWidget* focus = QApplication::focusWidget();
    Press(key, modifiers);
    return QStringLiteral("key %1 in %2")
        .arg(QKeySequence(QKeyCombination(modifiers, key)).toString(),
             focus ? NameOf(focus) : QStringLiteral("nothing"));
}

QString RandomUser::ClickAnywhere() {
    QWidget* client = form_.centralWidget();
    const QPoint at(Between(rng_, 0, std::max(client->width() - 1, 0)),
                    Between(rng_, 0, std::max(client->height() - 1, 0)));
    QWidget* target = client->childAt(at);
    if (target == nullptr) target = client;
    Click(target, target->mapFrom(client, at));
    return QStringLiteral("click at (%1, %2) on %3").arg(at.x()).arg(at.y()).arg(NameOf(target));
}

// The mouse and the keys on the picture: a drag, with Shift held or not; the
// wheel at a point; a click on a tile, then Home or Escape.
QString RandomUser::ExplorePicture() {
    PaintBox* pct = form_.Pct;
    const auto anywhere = [&] {
        return QPoint(Between(rng_, 0, std::max(pct->width() - 1, 0)), Between(rng_, 0, std::max(pct->height() - 1, 0)));
    };
    const QPoint from = anywhere();
    const auto where = [](QPoint at) { return QStringLiteral("(%1, %2)").arg(at.x()).arg(at.y()); };
    switch (Between(rng_, 0, 3)) {
        case 0:
        case 1: {
            const QPoint to = anywhere();
            const Qt::KeyboardModifiers keys = Chance(rng_, 0.3) ? Qt::ShiftModifier : Qt::NoModifier;
            QTest::mousePress(pct, Qt::LeftButton, keys, from);
            QTest::mouseMove(pct, (from + to) / 2);
            QTest::mouseMove(pct, to);
            QTest::mouseRelease(pct, Qt::LeftButton, keys, to);
            return QStringLiteral("drag the picture%1 from %2 to %3")
                .arg(keys ? QStringLiteral(" with Shift") : QString(), where(from), where(to));
        }
        case 2: {
            const int notches = Between(rng_, 1, 3) * (Chance(rng_, 0.5) ? 1 : -1);
            QWheelEvent wheel(from, pct->mapToGlobal(from), {}, {0, 120 * notches}, Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(pct, &wheel);
            return QStringLiteral("turn the wheel %1 notches at %2 of the picture").arg(notches).arg(where(from));
        }
        default: {
            Click(pct, from);
            const bool home = Chance(rng_, 0.5);
            Press(home ? Qt::Key_Home : Qt::Key_Escape);
            return QStringLiteral("click the picture at %1, then %2").arg(where(from), home ? "Home" : "Escape");
        }
    }
}

QString RandomUser::Resize() {
    switch (Between(rng_, 0, 5)) {
        case 0:
            form_.showMaximized();
            return QStringLiteral("maximize the window");
        case 1:
            form_.showNormal();
            return QStringLiteral("restore the window");
        case 2:
            form_.resize(1, 1);
            return QStringLiteral("shrink the window as far as it goes");
        default: {
            const QSize size(Between(rng_, 100, 1800), Between(rng_, 60, 1300));
            form_.showNormal();
            form_.resize(size);
            return QStringLiteral("resize the window to %1 x %2").arg(size.width()).arg(size.height());
        }
    }
}

QString RandomUser::Repaint() {
    if (Chance(rng_, 0.5)) {
        form_.Pct->repaint();
        return QStringLiteral("paint the paint box at once");
    }
    form_.Pct->update();
    return QStringLiteral("ask for a paint of the paint box");
}

QString RandomUser::OpenAbout() {
    form_.menuInfo->trigger();
    return QStringLiteral("open Help > Info");
}

// A list or menu left open by a key is closed as the user would close it.
void RandomUser::CloseStrayPopups() {
    for (int tries = 0; QApplication::activePopupWidget() != nullptr && tries < 3; ++tries) Press(Qt::Key_Escape);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
}

}  // namespace rombalux
