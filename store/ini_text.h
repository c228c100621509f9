#pragma once

#include <QByteArray>
#include <QVariantMap>

// The INI text of the settings file, read and written here in memory, in the
// form QSettings (IniFormat, Qt 6) gives it, so that files written by earlier
// versions of the game read the same and QSettings reads ours the same.
namespace kestrune {

// Every value of the text by full key ("Software/21/back"), as QSettings finds
// it: a string as a QString; anything else (a list, "@ByteArray(…)" and the
// other typed values) as a QByteArray holding its INI text, to be written back
// as it was. Keys come without stray slashes, as QSettings gives them.
QVariantMap ParseIniText(const QByteArray& text);

// The text of a file holding these values, as ParseIniText gives them.
QByteArray IniText(const QVariantMap& values);

}  // namespace kestrune
