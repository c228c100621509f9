#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <variant>

#include "history/sql.h"

namespace kestrune::history {

// The per-user data folder the history lives in: on Linux
// $XDG_DATA_HOME/kestrune (default ~/.local/share/kestrune), on Windows
// %APPDATA%\kestrune.
QString DefaultFolder();

// The history file, history.sqlite3 in its folder, on a database connection
// of its own. Opening it makes the folder and the file the first time, brings
// an older schema up to date, and moves a file that is damaged or someone
// else's aside, never writing over it.
class HistoryFile {
public:
    // An empty folder is DefaultFolder(), looked up when the file is opened.
    explicit HistoryFile(QString folder);
    ~HistoryFile();
    HistoryFile(const HistoryFile&) = delete;
    HistoryFile& operator=(const HistoryFile&) = delete;

    struct Opening {
        Outcome failure;      // why the history cannot be kept, if so
        QString movedAside;   // where a damaged or foreign file went
        bool foreign = false; // it was a database, but not a Kestrune history
    };
    Opening Open();
    bool IsOpen() const { return db_.isOpen(); }
    QSqlDatabase& Database() { return db_; }
    QString Path() const;

    // Closes the file and moves it, with its -wal and -shm files, to
    // <name>.damaged-<date>. Returns the new name, or nothing if it could not
    // be moved (and so stays where it is).
    std::optional<QString> MoveAside();

private:
    enum class Found { Ours, New, Damaged, Foreign, Newer };
    Outcome Connect();
    void Close();
    // What the file is, or why that cannot be told.
    std::variant<Found, SqlFailure> Inspect();
    static std::variant<Found, SqlFailure> InspectOpen(QSqlDatabase& db);
    Outcome Prepare();

    QString folder_;
    QString connectionName_;
    QSqlDatabase db_;
};

}  // namespace kestrune::history
