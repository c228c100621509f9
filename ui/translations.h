#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace kestrune {

// The program's translation for a session, and the language it is in.
struct ProgramTranslation {
    std::unique_ptr<QTranslator> translator;  // null: the session gets English
    QString language;                         // as the session named it, e.g. "pl-PL"
};

// The translation (kestrune_<language>.qm in `folder`) of the first of the
// session's `languages`, best first, that the program speaks. English, or "C",
// ends the search with no translation. A language without one, or whose
// translation was built empty because it is incomplete, is passed over as a
// whole, so that no window mixes two languages.
ProgramTranslation FirstTranslation(const QStringList& languages, const QString& folder);

// Speaks the session's language (QLocale::system(), so LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG work as usual): installs the program's translation and
// Qt's own for the same language, for its standard dialogs and buttons.
// English needs neither, nor does a session whose languages the program does
// not speak: it shows English throughout, Qt's dialogs included.
void InstallTranslations();

// Where the session's language has no translation of the program, its texts
// are English, and those that show a count take their English plural forms
// ("1 hand", "2 hands") from a translation of their own. The windows that
// show counts install it when they are first built, so that start-up does
// not look for it. Does nothing after the first call.
void InstallEnglishPluralForms();

}  // namespace kestrune
