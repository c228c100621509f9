// The table as a screen reader gets it.
#pragma once

#include <QAccessibleWidget>
#include <functional>

namespace kestrune {

struct TableWords;

// The table's accessible interface: a pane with no name of its own, so that a
// screen reader moving the focus between the buttons on it says no "panel";
// its description is the table in words (TableWords), worked out when asked.
// The news channel tells when it changed. Qt creates the interface only while
// an assistive tool listens.
class TableAccessible : public QAccessibleWidget {
public:
    TableAccessible(QWidget* table, std::function<TableWords()> words);

    QString text(QAccessible::Text t) const override;

private:
    std::function<TableWords()> words_;
};

}  // namespace kestrune
