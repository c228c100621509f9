#include "ui/fixed_size.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace kestrune {

namespace {

// Watches one window, from its first showing on.
class FixedSizeKeeper final : public QObject {
public:
    explicit FixedSizeKeeper(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Show && handle_ == nullptr) {
            handle_ = window_.windowHandle();
            if (handle_ == nullptr) return false;
            handle_->installEventFilter(this);
            connect(handle_, &QWindow::windowStateChanged, this, &FixedSizeKeeper::AskedFor);
            // A window shown again with a new native window, after the old one
            // went while maximized: fixed again, or restored first.
            Given(handle_->windowStates());
        } else if (watched == handle_ && event->type() == QEvent::WindowStateChange) {
            // Only the window system sends this: the state it has put the window in.
            Given(handle_->windowStates());
        }
        return false;
    }

private:
    static constexpr Qt::WindowStates kWholeScreen = Qt::WindowMaximized | Qt::WindowFullScreen;

    // Asked for by the title bar, before the window system has answered:
    // from here on the window takes the size it is given.
    void AskedFor(Qt::WindowState state) {
        if (!(state & kWholeScreen) || released_) return;
        ownMaximum_ = window_.maximumSize();
        if (QLayout* layout = window_.layout()) {
            ownConstraint_ = layout->sizeConstraint();
            layout->setSizeConstraint(QLayout::SetNoConstraint);
        }
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        released_ = true;
    }

    void Given(Qt::WindowStates states) {
        if (!released_) return;
        if (states & kWholeScreen) {
            // Made large: ask for the window back, once the resize is done. The
            // request goes with the native window if that is destroyed first.
            QWindow* handle = handle_;
            QMetaObject::invokeMethod(
                handle, [handle] { handle->setWindowStates(handle->windowStates() & ~kWholeScreen); },
                Qt::QueuedConnection);
            return;
        }
        // Restored to its own size: fixed again.
        released_ = false;
        window_.setMaximumSize(ownMaximum_);
        if (QLayout* layout = window_.layout()) layout->setSizeConstraint(ownConstraint_);
    }

    QWidget& window_;
    QPointer<QWindow> handle_;
    bool released_ = false;  // the size is not fixed now
    QSize ownMaximum_;
    QLayout::SizeConstraint ownConstraint_ = QLayout::SetDefaultConstraint;
};

}  // namespace

void KeepFixedSizeWhenMaximized(QWidget& window) { new FixedSizeKeeper(window); }

}  // namespace kestrune
