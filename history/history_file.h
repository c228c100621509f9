#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <variant>

#include "history/history_place.h"
#include "history/sql.h"

namespace kestrune::history {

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
        Outcome failure;       // why the history cannot be kept, if so
        QString movedAside;    // where a damaged or foreign file went
        bool foreign = false;  // it was a database, but not a Kestrune history
        bool newer = false;    // a newer Kestrune's history: left as it is, unopened
    };
    // A history this program may not write (a folder or file of someone
    // else's, a read-only disk) is opened to be read only: no failure, and
    // ReadOnly() is true.
    Opening Open();
    bool IsOpen() const { return db_.isOpen(); }
    bool ReadOnly() const { return readOnly_; }
    QSqlDatabase& Database() { return db_; }
    QString Path() const;

    // Closes the file and moves it, with its -wal and -shm files, to
    // <name>.damaged-<date>. Returns the new name, or nothing if it could not
    // be moved (and so stays where it is).
    std::optional<QString> MoveAside();

    // What became of a file found damaged.
    struct Recovery {
        bool mended = false;  // only its indexes were: rebuilt, it stays open
        QString movedAside;   // otherwise where it went; empty if it could not be moved
    };
    // Damage SQLite found may be only in an index: the indexes are rebuilt
    // and the whole file checked; a file that is still damaged, or whose
    // values are, is moved aside (closed; Open starts a new one).
    Recovery Recover(const SqlFailure& damage);

private:
    enum class Found { Ours, New, Damaged, Foreign, Newer };
    enum class Access {
        ReadWrite,
        Read,
        ReadUnchanging,  // as a file nobody changes: needs no -shm file
    };
    Outcome Connect(Access access = Access::ReadWrite);
    // Opens a history of ours that may not be written, to be read only.
    Outcome ConnectToRead();
    // After `opening` failed for want of writing: opens the file to be read,
    // and then it failed no more.
    void OpenToRead(Opening& opening);
    void Close();
    // What the file is, or why that cannot be told.
    std::variant<Found, SqlFailure> Inspect();
    static std::variant<Found, SqlFailure> InspectOpen(QSqlDatabase& db);
    Outcome Prepare();
    // REINDEX, then true when integrity_check finds the file whole.
    bool Mend();

    QString folder_;
    QString connectionName_;
    QSqlDatabase db_;
    bool readOnly_ = false;
};

}  // namespace kestrune::history
