#include "fuzz/ini_round_trip.h"

#include <QVariantMap>

#include "store/ini_text.h"

namespace kestrune::fuzz {

QString IniRoundTripFault(const QByteArray& text) {
    const QVariantMap read = ParseIniText(text);
    const QByteArray written = IniText(read);
    const QVariantMap readAgain = ParseIniText(written);
    if (readAgain != read) {
        for (auto it = read.cbegin(); it != read.cend(); ++it) {
            if (readAgain.value(it.key()) != *it) {
                return QStringLiteral("the value of '%1' changed from '%2' to '%3'")
                    .arg(it.key(), it->toString(), readAgain.value(it.key()).toString());
            }
        }
        return QStringLiteral("the keys changed");
    }
    if (IniText(readAgain) != written) return QStringLiteral("the writer wrote it otherwise");
    return {};
}

}  // namespace kestrune::fuzz
