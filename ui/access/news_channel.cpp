#include "ui/access/news_channel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMainWindow>
#include <QShortcut>
#include <QWidget>

namespace kestrune {

namespace {

#ifdef Q_OS_LINUX
// Orca says a frame's role each time the window comes back from a dialog
// ("Kestrune frame"), just before the news: as a filler, the main window is
// said by its title alone.
QAccessibleInterface* CreateWindowAccessible(const QString& /*className*/, QObject* object) {
    auto* window = qobject_cast<QMainWindow*>(object);
    if (window == nullptr) return nullptr;
    return new QAccessibleWidget(window, QAccessible::Client);
}
#endif

}  // namespace

NewsChannel::NewsChannel(QWidget& window, QWidget& table, std::function<SpokenTable()> read)
    : QObject(&window), window_(window), table_(table), read_(std::move(read)),
      announcer_(window) {
#ifdef Q_OS_LINUX
    static const bool installed = [] {
        QAccessible::installFactory(&CreateWindowAccessible);
        return true;
    }();
    Q_UNUSED(installed);
#endif
    auto* wholeKey = new QShortcut(QKeySequence(kWholeKey), &window);
    connect(wholeKey, &QShortcut::activated, this, &NewsChannel::TellWhole);
    window.installEventFilter(this);
}

bool NewsChannel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::ActivationChange &&
        window_.isActiveWindow())
        Queue();
    return false;
}

void NewsChannel::Queue() {
    if (queued_) return;
    queued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            queued_ = false;
            Tell();
        },
        Qt::QueuedConnection);
}

void NewsChannel::Tell() {
    // The news waits while a dialog is open: its command has not finished and
    // the table may be half-way (after "yes" to playing again, the hand is
    // already the player's while the computer's cards are still on it). It
    // waits, too, while the window is not active: the screen reader first
    // tells the dialog closing and the focus coming back, and would cut the
    // news short.
    if (QApplication::activeModalWidget() != nullptr || !window_.isActiveWindow()) return;
    const SpokenTable now = read_();
    Say(now.NewsSince(told_));
    if (now.table.description != told_.table.description) {
        QAccessibleEvent changed(&table_, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    told_ = now;
}

void NewsChannel::TellWhole() { Say(read_().Whole()); }

void NewsChannel::Say(const QString& text) {
    if (text.isEmpty()) return;
    emit Told(text);
    announcer_.Say(text);
}

}  // namespace kestrune
