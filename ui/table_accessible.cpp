/*
 * Gives the card table its screen-reader name and description, taken afresh from Table().Words()
 * each time they are asked for. Announce queues at most one SendChanges at a time, flagged by
 * announcing_. SendChanges compares the current words with those last told and sends a change
 * event for each that differs.
 */
#include "ui/table_accessible.h"

#include <QMetaObject>

#include "ui/card_table.h"
#include "ui/table_words.h"

namespace kestrune {

// Seeds what was last told with the table as it is now, so a later SendChanges reports only what
// changed after the interface was made.
TableAccessible::TableAccessible(TCardTable* table) : QAccessibleWidget(table, QAccessible::Pane) {
    const TableWords words = table->Words();
    toldName_ = words.name;
    toldDescription_ = words.description;
}

TCardTable& TableAccessible::Table() const { return *static_cast<TCardTable*>(widget()); }

QString TableAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return Table().Words().name;
        case QAccessible::Description:
            return Table().Words().description;
        default:
            return QAccessibleWidget::text(t);
    }
}

QAccessibleInterface* TableAccessible::Create(const QString& /*className*/, QObject* object) {
    if (auto* table = qobject_cast<TCardTable*>(object)) return new TableAccessible(table);
    return nullptr;
}

void TableAccessible::Announce(TCardTable& table) {
    if (!QAccessible::isActive()) return;
    auto* spoken = dynamic_cast<TableAccessible*>(QAccessible::queryAccessibleInterface(&table));
    // While a call is queued, another Announce adds nothing: that call reads the words as they are
    // when it runs.
    if (spoken == nullptr || spoken->announcing_) return;
    spoken->announcing_ = true;
    // The table owns the queued call: it is dropped if the table, and with it
    // this interface, is gone first.
    QMetaObject::invokeMethod(
        &table,
        [spoken] {
            // Cleared first, so an Announce made during the send queues a new call.
            spoken->announcing_ = false;
            spoken->SendChanges();
        },
        Qt::QueuedConnection);
}

void TableAccessible::SendChanges() {
    const TableWords words = Table().Words();
    if (words.name != toldName_) {
        toldName_ = words.name;
        QAccessibleEvent event(widget(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (words.description != toldDescription_) {
        toldDescription_ = words.description;
        QAccessibleEvent event(widget(), QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace kestrune
