#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>

namespace kestrune {

namespace {

// Qt 6.4 tells a name or description change without the new text, and Orca 43
// then tries to speak the object itself and fails (an IndexError in its log)
// when it is the focused one: such changes of the focus widget are kept off
// the bus. Orca reads names and descriptions afresh when it presents an
// object, and the announcer tells what changed.
void PassOnUnlessFocusChange(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if ((type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged) &&
        event->object() != nullptr && event->object() == QApplication::focusWidget())
        return;
    // Without a handler of ours, Qt delivers the event to the bus itself.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&PassOnUnlessFocusChange);
}

}  // namespace

Announcer::Announcer(QWidget* window) : QWidget(window) {
    static const bool installed = [] {
        QAccessible::installFactory(&Announcer::Create);
        QAccessible::installUpdateHandler(&PassOnUnlessFocusChange);
        return true;
    }();
    Q_UNUSED(installed);
    setFocusPolicy(Qt::NoFocus);
    hide();  // stays hidden when the window shows: nothing on the screen
}

void Announcer::Say(const QString& text) {
    if (text.isEmpty() || !QAccessible::isActive()) return;
    // Setting the name tells the bus that it changed, so that the screen
    // reader reads the new one rather than one it kept.
    setAccessibleName(text);
    QAccessibleEvent appeared(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&appeared);
}

QAccessibleInterface* Announcer::Create(const QString& /*className*/, QObject* object) {
    if (auto* announcer = qobject_cast<Announcer*>(object))
        return new QAccessibleWidget(announcer, QAccessible::Notification);
    return nullptr;
}

}  // namespace kestrune
