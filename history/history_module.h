#pragma once

#include "history/hand_history.h"

// The history file is kept by a library of its own (kestrune_history_sql,
// which links Qt SQL), loaded when the history is first used, so that the
// game starts without Qt SQL. This is its one entry point: a new
// StoredHandHistory in the default folder, owned by the caller.
extern "C" kestrune::history::HandHistory* kestrune_open_history();

namespace kestrune::history {

// The library's file name without its platform's suffix, and the name of
// its entry point.
inline constexpr char kHistoryModule[] = "kestrune_history_sql";
inline constexpr char kOpenHistory[] = "kestrune_open_history";
using OpenHistory = decltype(&kestrune_open_history);

}  // namespace kestrune::history
