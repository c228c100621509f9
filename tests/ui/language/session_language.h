// The language the windows are tested in.
#pragma once

#include <QString>

namespace kestrune::testing {

// The session's language as language_main set LANG: "en" for "C", else the
// language part of LANG ("ru", "uk", "pl", "de", "cs").
QString SessionLanguage();

}  // namespace kestrune::testing
