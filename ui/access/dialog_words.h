// Dialogs read out whole as they open.
#pragma once

#include <QStringList>

class QWidget;

namespace kestrune {

// Gives a dialog the accessible name of its title followed by `lines`, each
// said as a sentence. Orca reads a dialog as it opens by its name and by
// those of its labels that have three words or more and that the name does
// not already hold: so the dialog is read whole, each line once, where its
// short labels would be left out.
void NameDialogWithLines(QWidget& dialog, const QStringList& lines);

}  // namespace kestrune
