// The game's files in the browser: kept in IndexedDB between visits.
#pragma once

namespace kestrune::web {

// Mounts the browser's storage (Emscripten's IDBFS) over the home folder,
// where the settings (~/.config/kestrune), the high scores and the history
// (~/.local/share/kestrune) live, and reads back what an earlier visit kept.
// From then on every change to a file there is written through to IndexedDB
// as soon as the program returns to the browser. Called first in main(),
// before anything looks a file up; returns once the files are in place.
//
// Only one tab keeps files: a second tab of the game plays with what was kept
// when it opened but keeps nothing, and the page says so (the first tab's
// history is never written over by an older copy).
void MountBrowserStorage();

}  // namespace kestrune::web
