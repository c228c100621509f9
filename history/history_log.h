#pragma once

#include <QLoggingCategory>

namespace kestrune {

// Why the history could not be opened, read or written: a folder that cannot
// be made, a full disk, a damaged file moved aside. The player is told once
// that the history is not being kept; this log, on standard error, says why.
Q_DECLARE_LOGGING_CATEGORY(lcHistory)

}  // namespace kestrune
