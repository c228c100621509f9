#pragma once

#include <QSqlDatabase>

#include "history/sql.h"

namespace kestrune::history {

// Marks a history file as Kestrune's (PRAGMA application_id), "KSTR".
inline constexpr int kApplicationId = 0x4B535452;
// The schema this program writes (PRAGMA user_version). 0 is a new, empty file.
inline constexpr int kSchemaVersion = 4;

// Brings a file of an older schema (0, a new file, up to kSchemaVersion - 1)
// to kSchemaVersion, in one transaction that also marks it as Kestrune's; the
// hands of an older file are judged again by the rules (history/older_history.h). The
// version is read again inside the transaction, so a second program that
// migrated the file meanwhile is noticed. On failure the file is unchanged.
Outcome Migrate(QSqlDatabase& db);

}  // namespace kestrune::history
