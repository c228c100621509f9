#pragma once

#include <QString>

namespace kestrune::history {

// The per-user data folder the history lives in: on Linux
// $XDG_DATA_HOME/kestrune (default ~/.local/share/kestrune), on Windows
// %APPDATA%\kestrune.
QString DefaultFolder();

// The history file in `folder`.
QString HistoryFileIn(const QString& folder);

}  // namespace kestrune::history
