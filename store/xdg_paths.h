// The XDG base folders the game's files go in.
#pragma once

namespace kestrune {

// Unsets XDG_CONFIG_HOME and XDG_DATA_HOME where they hold a relative path:
// the XDG base directory rules call such a path invalid and say to ignore it,
// so the defaults (~/.config, ~/.local/share) apply instead of a folder below
// wherever the program was started. Called once at start-up, before anything
// looks a folder up.
void IgnoreRelativeXdgHomes();

}  // namespace kestrune
