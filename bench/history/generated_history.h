// Histories of many hands for the benchmarks, dealt and recorded through the
// game's own code.
#pragma once

#include <QString>

namespace kestrune::bench {

// The folder of a history of `hands` hands, in the folder named by
// $KESTRUNE_BENCH_HISTORY (else under the system's temporary folder). It is
// made the first time and kept: a later run takes it as it is while the
// recipe it was made by (the schema, the way of play, the hands) is the same.
QString GeneratedHistory(int hands);

// What a history file takes on disk with its write-ahead log, in bytes.
qint64 HistoryBytes(const QString& folder);

}  // namespace kestrune::bench
