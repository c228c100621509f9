#include "ui/access/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace kestrune {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Announcer::Announcer(QWidget& window) : window_(window) {}

void Announcer::Say(const QString& text) {
    if (text.isEmpty() || !QAccessible::isActive()) return;
    QAccessibleAnnouncementEvent announcement(&window_, text);
    QAccessible::updateAccessibility(&announcement);
}

#else

namespace {

// The notification no one sees.
class HiddenNotice : public QWidget {
public:
    explicit HiddenNotice(QWidget& window) : QWidget(&window) {
        setObjectName(QStringLiteral("news"));
        setFocusPolicy(Qt::NoFocus);
        hide();  // stays hidden when the window shows: nothing on the screen
    }
};

QAccessibleInterface* CreateNotice(const QString& /*className*/, QObject* object) {
    if (auto* notice = dynamic_cast<HiddenNotice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget& window) : notice_(new HiddenNotice(window)) {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateNotice);
        return true;
    }();
    Q_UNUSED(installed);
}

void Announcer::Say(const QString& text) {
    if (text.isEmpty() || !QAccessible::isActive()) return;
    // Setting the name tells the bus that it changed, so that the screen
    // reader reads the new one rather than one it kept.
    notice_->setAccessibleName(text);
    QAccessibleEvent appeared(notice_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

#endif

}  // namespace kestrune
