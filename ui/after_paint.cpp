#include "ui/after_paint.h"

#include <QCoreApplication>
#include <QEvent>

namespace kestrune {
namespace {

const QEvent::Type kWork = static_cast<QEvent::Type>(QEvent::registerEventType());

class WorkEvent final : public QEvent {
public:
    explicit WorkEvent(std::function<void()> work) : QEvent(kWork), work_(std::move(work)) {}
    void Run() const { work_(); }

private:
    std::function<void()> work_;
};

// Receives the work posted for its parent, and dies with it.
class WorkRunner final : public QObject {
public:
    using QObject::QObject;
    bool event(QEvent* event) override {
        if (event->type() != kWork) return QObject::event(event);
        static_cast<WorkEvent*>(event)->Run();
        return true;
    }
};

}  // namespace

void RunAfterPaint(QObject* owner, std::function<void()> work) {
    auto* runner = owner->findChild<WorkRunner*>(QString(), Qt::FindDirectChildrenOnly);
    if (runner == nullptr) runner = new WorkRunner(owner);
    // Qt posts a window's update request at Qt::LowEventPriority.
    QCoreApplication::postEvent(runner, new WorkEvent(std::move(work)), Qt::LowEventPriority - 1);
}

}  // namespace kestrune
