// Work that waits until the window has painted what it was asked to.
#pragma once

#include <QObject>
#include <functional>

namespace kestrune {

// Runs `work` from the event loop once the paints already asked for are
// done: it is posted below the priority of Qt's update requests. Dropped if
// `owner` is gone by then.
void RunAfterPaint(QObject* owner, std::function<void()> work);

}  // namespace kestrune
