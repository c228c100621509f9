#pragma once

#include <QByteArray>
#include <QString>

namespace kestrune::fuzz {

// What the INI reader makes of `text`, written by the writer and read again,
// is what it made the first time, and the writer writes it the same again.
// Empty when so; otherwise what differs.
QString IniRoundTripFault(const QByteArray& text);

}  // namespace kestrune::fuzz
