#include "ui/access/table_accessible.h"

#include "ui/access/table_words.h"

namespace kestrune {

TableAccessible::TableAccessible(QWidget* table, std::function<TableWords()> words)
    : QAccessibleWidget(table, QAccessible::Pane), words_(std::move(words)) {}

QString TableAccessible::text(QAccessible::Text t) const {
    switch (t) {
        case QAccessible::Name:
            return {};
        case QAccessible::Description:
            return words_().description;
        default:
            return QAccessibleWidget::text(t);
    }
}

}  // namespace kestrune
