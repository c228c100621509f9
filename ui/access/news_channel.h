// The one channel that tells a screen reader what changed in the main window.
#pragma once

#include <QObject>
#include <functional>

#include "ui/access/announcer.h"
#include "ui/access/table_news.h"

class QWidget;

namespace kestrune {

// Tells a screen reader the news of the main window once each, with one
// memory of what it told: after a change, once the window is active again and
// no dialog is open, it says what changed since it last told (SpokenTable)
// and lets the table's description follow.
//
// The whole window is one key away: F2 says it all again. Orca's "where am I"
// reads the focused button, and it reads the same that the focus reads when
// it moves, so the buttons carry no description: a Tab says the button alone.
class NewsChannel : public QObject {
    Q_OBJECT

public:
    // `window` is the main window, `table` the table on it; `read` says what
    // the window shows now.
    NewsChannel(QWidget& window, QWidget& table, std::function<SpokenTable()> read);

    // After a change: tells it once the program is back in its event loop.
    void Queue();

    // The key that says the whole window.
    static constexpr int kWholeKey = Qt::Key_F2;

signals:
    // Each text told, as the announcer speaks it when an assistive tool listens.
    void Told(const QString& text);

protected:
    // Queues the news when the window becomes active again.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Tell();
    void TellWhole();
    void Say(const QString& text);

    QWidget& window_;
    QWidget& table_;
    std::function<SpokenTable()> read_;
    Announcer announcer_;
    SpokenTable told_;     // the window as the screen reader was last told it
    bool queued_ = false;  // a Tell is queued
};

}  // namespace kestrune
