// The table as a screen reader gets it.
#pragma once

#include <QAccessibleWidget>

namespace kestrune {

class TCardTable;

// The table's accessible interface: its name and description are the table
// in words (TableWords), worked out when asked. Qt creates it only while an
// assistive tool listens; TCardTable installs the factory.
class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(TCardTable* table);

    QString text(QAccessible::Text t) const override;

    // Creates the interface for a TCardTable; nothing for other objects.
    static QAccessibleInterface* Create(const QString& className, QObject* object);

    // After the table changed: once the program is back in its event loop,
    // sends a name and a description change for each that differs from what
    // was last sent, so that a screen reader hears the new card once, not each
    // step of a deal. Does nothing while no assistive tool listens.
    static void Announce(TCardTable& table);

private:
    TCardTable& Table() const;
    void SendChanges();

    QString toldName_;
    QString toldDescription_;
    bool announcing_ = false;  // a SendChanges is queued
};

}  // namespace kestrune
