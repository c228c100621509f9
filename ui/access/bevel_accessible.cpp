#include "ui/access/bevel_accessible.h"

#include <QAccessibleWidget>
#include <QFrame>

namespace kestrune {

QAccessibleInterface* CreateBevelAccessible(const QString& /*className*/, QObject* object) {
    if (object->metaObject() != &QFrame::staticMetaObject) return nullptr;
    return new QAccessibleWidget(static_cast<QFrame*>(object), QAccessible::Client);
}

}  // namespace kestrune
