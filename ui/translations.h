#pragma once

namespace kestrune {

// Speaks the session's language (QLocale::system(), so LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG work as usual): installs the program's translation and
// Qt's own, for its standard dialogs and buttons, where there are ones for
// that language. English needs neither.
void InstallTranslations();

}  // namespace kestrune
