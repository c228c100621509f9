// The language the windows are tested in.
#pragma once

namespace kestrune::testing {

// True when the session is Russian (LANG as language_main set it), the one
// language the program has a translation for; any other shows English.
bool RussianSession();

}  // namespace kestrune::testing
