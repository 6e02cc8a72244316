#include "app/screen_centred.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace rombalux {

namespace {

void MoveFrameToScreenCentre(QWidget& window) {
    const QRect frame = window.frameGeometry();
    window.move(window.screen()->availableGeometry().center() - (frame.center() - frame.topLeft()));
}

// Waits for the first event after which the frame is known (larger than the
// window), centres the window again and goes. A window manager that frames the
// window where it was asked to moves nothing: the window is shown (exposed)
// with its frame. The user cannot have moved the window before: it has no
// frame to drag until then.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
        if (QWindow* platformWindow = window.windowHandle()) platformWindow->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::Hide) {
            deleteLater();
        } else if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose) &&
                   window_.frameGeometry().size() != window_.size()) {
            MoveFrameToScreenCentre(window_);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
    MoveFrameToScreenCentre(window);
    if (window.frameGeometry().size() == window.size()) new FrameWatch(window);
}

}  // namespace rombalux
