// Speaks news to a screen reader the moment it happens.
#pragma once

#include <QString>
#include <QWidget>

class QAccessibleInterface;

namespace kestrune {

// Tells a screen reader a short text, such as the card just dealt. It is the
// one place that does: Qt 6.8's QAccessibleAnnouncementEvent would replace it.
//
// With Qt 6.4 a name or description change says "this object changed" but not
// the new text, and Orca 43 presents such changes only for the focused object,
// failing on the missing text. What Orca does present is a notification
// appearing, read from the object itself. So the announcer is a child widget
// never shown on the screen, whose accessible role is a notification: each
// text becomes its name, and it "appears" again.
class Announcer : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* window);

    // Speaks the text, if an assistive tool listens and the text is not empty.
    void Say(const QString& text);

    // Creates the accessible notification for an Announcer; nothing for other objects.
    static QAccessibleInterface* Create(const QString& className, QObject* object);
};

}  // namespace kestrune
