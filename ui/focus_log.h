// A note in the log each time a window of the program takes the keyboard.
#pragma once

namespace kestrune {

// From now on logs "focus window <id> <width>x<height> <title>" ("focus window
// 0" when none of the program's windows has it) under the category
// "kestrune.focus", off unless turned on
// with QT_LOGGING_RULES="kestrune.focus.debug=true". The line is written once
// the program has taken the focus change in, which the end-to-end tests wait
// for before they press keys: Qt matches a key's shortcuts as soon as it reads
// the key, ahead of a focus change read just before it and not yet handled.
// The id is the native window's: an X window id on X11, which the tests match;
// an HWND on Windows, which no X tool shows, so the tests under Wine match the
// size and title instead.
void LogFocusChanges();

}  // namespace kestrune
