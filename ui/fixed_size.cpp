#include "ui/fixed_size.h"

#include <QEvent>
#include <QLayout>
#include <QResizeEvent>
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
        if (watched != &window_) return false;
        if (event->type() == QEvent::Show && !watching_ && window_.windowHandle() != nullptr) {
            connect(window_.windowHandle(), &QWindow::windowStateChanged, this,
                    &FixedSizeKeeper::StateChanged);
            watching_ = true;
        } else if (event->type() == QEvent::Resize && released_) {
            Resized(static_cast<QResizeEvent*>(event)->size());
        }
        return false;
    }

private:
    static constexpr Qt::WindowStates kWholeScreen = Qt::WindowMaximized | Qt::WindowFullScreen;

    // Asked for by the title bar, before the window system has answered:
    // from here on the window takes the size it is given.
    void StateChanged(Qt::WindowState state) {
        if (!(state & kWholeScreen) || released_) return;
        ownSize_ = window_.size();
        ownMaximum_ = window_.maximumSize();
        if (QLayout* layout = window_.layout()) {
            ownConstraint_ = layout->sizeConstraint();
            layout->setSizeConstraint(QLayout::SetNoConstraint);
        }
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        released_ = true;
    }

    void Resized(QSize size) {
        if (size != ownSize_) {
            // The window system has made it large: ask for it back, once the
            // resize is done.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (QWindow* handle = window_.windowHandle())
                        handle->setWindowStates(handle->windowStates() & ~kWholeScreen);
                },
                Qt::QueuedConnection);
            return;
        }
        // Back at its own size: fixed again.
        released_ = false;
        window_.setMaximumSize(ownMaximum_);
        if (QLayout* layout = window_.layout()) layout->setSizeConstraint(ownConstraint_);
    }

    QWidget& window_;
    bool watching_ = false;
    bool released_ = false;  // the size is not fixed now
    QSize ownSize_;
    QSize ownMaximum_;
    QLayout::SizeConstraint ownConstraint_ = QLayout::SetDefaultConstraint;
};

}  // namespace

void KeepFixedSizeWhenMaximized(QWidget& window) { new FixedSizeKeeper(window); }

}  // namespace kestrune
