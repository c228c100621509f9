// Speaks news to a screen reader the moment it happens.
#pragma once

#include <QString>
#include <QtGlobal>

class QWidget;

namespace kestrune {

// Tells a screen reader a short text, such as the card just dealt: the main
// window's news (NewsChannel) and the Practice window's verdicts.
//
// Qt 6.8 has an announcement event for this, which the window sends. Older Qt
// has none, and there a name or description change says "this object changed"
// without the new text, which Orca 43 presents only for the focused object.
// What Orca does present is a notification appearing, read from the object
// itself. So with older Qt the window gets a child widget never shown on the
// screen, named "news", whose accessible role is a notification: each text
// becomes its name, and it "appears" again.
class Announcer {
public:
    explicit Announcer(QWidget& window);

    // Speaks the text, if an assistive tool listens and the text is not empty.
    void Say(const QString& text);

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWidget& window_;
#else
    QWidget* notice_;  // the hidden notification, owned by the window
#endif
};

}  // namespace kestrune
