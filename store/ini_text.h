#pragma once

#include <QByteArray>
#include <QVariantMap>
#include <optional>

namespace kestrune {

// Every value QSettings reads from the text of an INI file, by full key as
// QSettings writes it (without stray slashes); nullopt when the text found no
// place to be parsed from, which is logged.
//
// QSettings only parses files, and keeps what it parsed and any change whose
// write failed in a cache for the whole process, by file name. So it never
// gets the settings file's own name, which it might write to or lock: it
// parses a copy in a file that has no name in any folder, so that a crash
// leaves no copy of the settings (player names and all) behind.
std::optional<QVariantMap> ParseIniText(const QByteArray& text);

}  // namespace kestrune
