#pragma once

#include <QSqlDatabase>

#include "history/sql.h"

namespace kestrune::history {

// A history of schema version 1 or 2 brought to the current version, inside
// the migration's transaction. Those versions kept each decision with its
// chances, a forced Stop (at 20 points or more) among them; versions 3 and on
// keep the cards alone, and the rules judge every hand again, so the forced
// Stops go and the totals, the mistakes, the games' counters and the blocks
// are worked out afresh, hand by hand, by the code that records a hand.

// First the older tables and indexes are set aside, out of the new ones' way...
Outcome SetOlderHistoryAside(QSqlDatabase& db);
// ...then, once the new tables are made, their games and hands are written
// into them, keeping their numbers, and the older tables are dropped.
Outcome RewriteOlderHistory(QSqlDatabase& db);

}  // namespace kestrune::history
