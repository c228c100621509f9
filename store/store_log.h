#pragma once

#include <QLoggingCategory>

namespace kestrune {

// Why the settings could not be read or written: a lock not had, a full disk,
// a refused write. The player sees one message whatever the cause
// ("Failed to set data for '…'"); this log, on standard error, says which it
// was, so that it can be reported.
Q_DECLARE_LOGGING_CATEGORY(lcStore)

}  // namespace kestrune
