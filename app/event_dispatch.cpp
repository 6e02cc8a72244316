#include "app/event_dispatch.h"

#include <QScopedValueRollback>
#include <QTimer>
#include <exception>

#include "app/message_box.h"
#include "numeric/fault.h"

namespace rombalux {

bool EventDispatch::Run(const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const Fault& fault) {
        Report(QMessageBox::Critical, QString::fromLatin1(ErrorBoxText(fault)));
    } catch (const std::exception& flaw) {
        // Not a fault the program knows: a flaw of its own. Qt cannot unwind
        // through its event loop, so it is told like a fault and the program goes on.
        Report(QMessageBox::Critical, QString::fromLatin1(flaw.what()) + QLatin1Char('.'));
    }
    return false;
}

bool EventDispatch::RunPaint(const std::function<void()>& handler) {
    const QScopedValueRollback painting(painting_, true);
    return Run(handler);
}

void EventDispatch::ShowMessage(const QString& text) { Report(QMessageBox::NoIcon, text); }

void EventDispatch::ShowError(const QString& text) { Report(QMessageBox::Critical, text); }

void EventDispatch::Report(QMessageBox::Icon icon, const QString& text) {
    if (painting_ && paintReportsMuted_) return;
    paintReportsMuted_ = true;
    if (painting_) {
        // A modal box must not run its event loop inside a paint of the window.
        QTimer::singleShot(0, this, [this, icon, text] { Show(icon, text); });
        return;
    }
    Show(icon, text);
}

void EventDispatch::Show(QMessageBox::Icon icon, const QString& text) {
    const QScopedValueRollback open(reportOpen_, true);
    ShowBox(icon, text);
}

}  // namespace rombalux
