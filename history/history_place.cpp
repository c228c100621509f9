#include "history/history_place.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace kestrune::history {

QString DefaultFolder() {
    // AppDataLocation ends in the application's name, "Kestrune" as the
    // windows show it; the folder is named like the settings' one.
    const QFileInfo appData(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return appData.path() + QStringLiteral("/kestrune");
}

QString HistoryFileIn(const QString& folder) { return folder + QStringLiteral("/history.sqlite3"); }

}  // namespace kestrune::history
