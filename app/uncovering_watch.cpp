#include "app/uncovering_watch.h"

#include <QEvent>
#include <QExposeEvent>
#include <QRegion>
#include <QWidget>
#include <QWindow>

namespace rombalux {

namespace {

// The region an expose event reports. Qt 6 deprecates its accessor but keeps
// the member for its widgets; a member pointer formed in a derived class reads
// it without the deprecated call.
class ExposedRegion : public QExposeEvent {
public:
    static const QRegion& Of(const QExposeEvent& event) { return event.*(&ExposedRegion::m_region); }
};

}  // namespace

UncoveringWatch::UncoveringWatch(QWidget& window, QWidget& paintBox) : window_(window), paintBox_(paintBox) {}

bool UncoveringWatch::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::Expose || watched == nullptr || watched != window_.windowHandle()) return false;
    const QRegion exposed = ExposedRegion::Of(static_cast<const QExposeEvent&>(*event));
    const QRegion onBox = exposed.translated(-paintBox_.mapTo(&window_, QPoint())) & paintBox_.rect();
    // Asked before Qt handles the event, so the paint joins the one Qt makes of
    // its own dirty widgets rather than following it.
    if (!onBox.isEmpty()) paintBox_.update(onBox);
    return false;
}

}  // namespace rombalux
