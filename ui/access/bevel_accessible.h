// The bevels as a screen reader gets them.
#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace kestrune {

// A plain QFrame here is a bevel drawn round other controls, with nothing of
// its own to read. Qt gives it the role "frame", which Orca's flat review
// reads out as the word "frame"; as a nameless filler it is passed over, while
// the controls round which it is drawn are read as before. Nothing for other
// objects, QFrame's subclasses (labels and the like) included.
QAccessibleInterface* CreateBevelAccessible(const QString& className, QObject* object);

}  // namespace kestrune
