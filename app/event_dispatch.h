#pragma once
// The one place where a fault that leaves an event handler of the window ends:
// the handler stops there, what it stored stays, and the error box tells the
// user. The handlers' own messages pass through here too, so that a paint of the
// paint box can report without the report repeating without end.

#include <QMessageBox>
#include <QObject>
#include <QString>
#include <functional>

namespace rombalux {

class EventDispatch : public QObject {
public:
    // Runs a handler of the window; true when it ran to its end.
    bool Run(const std::function<void()>& handler);
    // Runs the paint box's handler. Its report opens once the paint is over; after
    // it no paint reports again until the user acts on the window.
    bool RunPaint(const std::function<void()>& handler);

    // A plain message box: no icon, one OK button.
    void ShowMessage(const QString& text);
    // A failure of the program's own work (a file that could not be written),
    // shown with the error box's icon.
    void ShowError(const QString& text);

    // While a report is open, paints show the picture as it stands.
    bool ReportOpen() const { return reportOpen_; }
    // A key or a mouse button pressed in the window.
    void UserActed() { paintReportsMuted_ = false; }

private:
    void Report(QMessageBox::Icon icon, const QString& text);
    void Show(QMessageBox::Icon icon, const QString& text);

    bool painting_ = false;
    bool reportOpen_ = false;
    // The user has seen a report since last acting on the window: the paints that
    // follow it (uncovering, resizing) would only tell the same again.
    bool paintReportsMuted_ = false;
};

}  // namespace rombalux
