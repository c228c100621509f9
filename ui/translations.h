#pragma once

namespace kestrune {

// Speaks the session's language (QLocale::system(), so LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG work as usual): installs the program's translation and
// Qt's own, for its standard dialogs and buttons, where there are ones for
// that language. English needs neither.
void InstallTranslations();

// Where the session's language has no translation of the program, its texts
// are English, and those that show a count take their English plural forms
// ("1 hand", "2 hands") from a translation of their own. The windows that
// show counts install it when they are first built, so that start-up does
// not look for it. Does nothing after the first call.
void InstallEnglishPluralForms();

}  // namespace kestrune
