#include "history/history_file.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QUrl>
#include <QVariant>
#include <atomic>

#include "history/history_log.h"
#include "history/history_place.h"
#include "history/schema.h"
#include "store/private_files.h"

namespace kestrune::history {
namespace {

// How long a write waits for another game's write before it gives up.
constexpr int kBusyTimeoutMs = 5000;

// A connection name no other history object of this process uses.
QString NewConnectionName() {
    static std::atomic<int> count = 0;
    return QStringLiteral("kestrune.history.%1").arg(++count);
}

std::variant<int, SqlFailure> FirstValue(QSqlDatabase& db, const QString& statement) {
    QSqlQuery query(db);
    if (!query.exec(statement)) return FailureOf(query);
    if (!query.next()) return SqlFailure{statement + QStringLiteral(" gave no value")};
    return query.value(0).toInt();
}

std::variant<int, SqlFailure> PragmaValue(QSqlDatabase& db, const QString& pragma) {
    return FirstValue(db, QStringLiteral("PRAGMA ") + pragma);
}

}  // namespace

HistoryFile::HistoryFile(QString folder)
    : folder_(std::move(folder)), connectionName_(NewConnectionName()) {}

HistoryFile::~HistoryFile() { Close(); }

QString HistoryFile::Path() const { return HistoryFileIn(folder_); }

void HistoryFile::Close() {
    readOnly_ = false;
    if (!db_.isValid()) return;
    TakeDamage(db_);  // a later connection may get the same driver's address
    db_.close();
    db_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(connectionName_);
}

Outcome HistoryFile::Connect(Access access) {
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs);
    if (access == Access::ReadWrite) {
        db_.setDatabaseName(Path());
    } else {
        options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db_.setDatabaseName(Path());
        if (access == Access::ReadUnchanging) {
            // In a folder where SQLite may not make the -shm file, a WAL
            // file can only be read as one nobody changes meanwhile.
            options += QStringLiteral(";QSQLITE_OPEN_URI");
            db_.setDatabaseName(QUrl::fromLocalFile(Path()).toString(QUrl::FullyEncoded) +
                                QStringLiteral("?immutable=1"));
        }
    }
    db_.setConnectOptions(options);
    readOnly_ = access != Access::ReadWrite;
    if (!db_.open()) {
        const QSqlError error = db_.lastError();
        Close();
        return SqlFailure{error.text(), error.nativeErrorCode().toInt() & 0xFF};
    }
    return std::nullopt;
}

Outcome HistoryFile::ConnectToRead() {
    Outcome failed;
    for (const Access access : {Access::Read, Access::ReadUnchanging}) {
        if ((failed = Connect(access))) continue;
        // Only a history of ours at this version can be read as it is.
        const auto application = PragmaValue(db_, QStringLiteral("application_id"));
        const auto version = PragmaValue(db_, QStringLiteral("user_version"));
        const auto totals = FirstValue(db_, QStringLiteral("SELECT COUNT(*) FROM totals"));
        for (const auto* value : {&application, &version, &totals}) {
            if (const auto* cause = std::get_if<SqlFailure>(value); cause && !failed)
                failed = *cause;
        }
        if (!failed && (std::get<int>(application) != kApplicationId ||
                        std::get<int>(version) != kSchemaVersion)) {
            failed =
                SqlFailure{QStringLiteral("it may not be written, and is not a history of"
                                          " this version")};
        }
        if (!failed) return std::nullopt;
        Close();
    }
    return failed;
}

std::variant<HistoryFile::Found, SqlFailure> HistoryFile::Inspect() {
    if (!QFileInfo::exists(Path())) return Found::New;
    // Through a connection that only reads: SQLite leaves a file it cannot
    // make sense of, and its -wal file, as they are, where a connection that
    // may write deletes the -wal file when it closes.
    const QString name = connectionName_ + QStringLiteral(".inspect");
    std::variant<Found, SqlFailure> found = SqlFailure{};
    {
        QSqlDatabase reader = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        reader.setDatabaseName(Path());
        reader.setConnectOptions(
            QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(kBusyTimeoutMs));
        if (reader.open()) {
            found = InspectOpen(reader);
        } else {
            found = SqlFailure{reader.lastError().text()};
        }
        TakeDamage(reader);
        reader.close();
    }
    QSqlDatabase::removeDatabase(name);
    return found;
}

std::variant<HistoryFile::Found, SqlFailure> HistoryFile::InspectOpen(QSqlDatabase& db) {
    // Reading the header is the first read of the file: a file that is no
    // database fails here.
    const auto application = PragmaValue(db, QStringLiteral("application_id"));
    if (const auto* failed = std::get_if<SqlFailure>(&application)) {
        if (failed->FileDamaged()) return Found::Damaged;
        return *failed;
    }
    if (std::get<int>(application) == kApplicationId) {
        const auto version = PragmaValue(db, QStringLiteral("user_version"));
        if (const auto* failed = std::get_if<SqlFailure>(&version)) return *failed;
        if (std::get<int>(version) > kSchemaVersion) return Found::Newer;
        // The table definitions are read at the first statement that is no
        // pragma: a damaged page of them shows here, not later.
        const auto tables = FirstValue(db, QStringLiteral("SELECT COUNT(*) FROM sqlite_schema"));
        if (const auto* failed = std::get_if<SqlFailure>(&tables)) {
            if (failed->FileDamaged()) return Found::Damaged;
            return *failed;
        }
        return Found::Ours;
    }
    if (std::get<int>(application) != 0) return Found::Foreign;
    // Not marked: a new file, or another program's database.
    const auto tables = PragmaValue(db, QStringLiteral("schema_version"));
    if (const auto* failed = std::get_if<SqlFailure>(&tables)) return *failed;
    return std::get<int>(tables) == 0 ? Found::New : Found::Foreign;
}

Outcome HistoryFile::Prepare() {
    // WAL lets two games write one after the other while a third reads.
    // NORMAL leaves the syncing of the log to the checkpoints: a committed hand
    // is in the system's hands and survives the game being killed at any
    // instant, and settling a hand waits for no disk (only a power cut could
    // lose the last hands).
    QSqlQuery wal(db_);
    if (!wal.exec(QStringLiteral("PRAGMA journal_mode = WAL"))) return FailureOf(wal);
    if (!wal.next() || wal.value(0).toString() != QStringLiteral("wal")) {
        return SqlFailure{QStringLiteral("the file cannot be put in WAL mode")};
    }
    wal.finish();  // a statement still open would keep the migration from committing
    if (Outcome failed = Exec(db_, QStringLiteral("PRAGMA synchronous = NORMAL"))) return failed;
    // A checkpoint, which syncs the file, every 4000 pages of log (16 MB)
    // rather than SQLite's 1000: a hand writes about six pages, so one hand
    // in some 650 waits for the disk, not one in 160.
    if (Outcome failed = Exec(db_, QStringLiteral("PRAGMA wal_autocheckpoint = 4000"))) return failed;
    return Migrate(db_);
}

HistoryFile::Opening HistoryFile::Open() {
    if (folder_.isEmpty()) folder_ = DefaultFolder();
    Opening opening;
    if (!MakePrivateFolder(folder_) && !QFileInfo::exists(Path())) {
        opening.failure = SqlFailure{QStringLiteral("the folder %1 cannot be made").arg(folder_)};
        return opening;
    }
    const auto found = Inspect();
    if (const auto* failed = std::get_if<SqlFailure>(&found)) {
        opening.failure = *failed;
        if (failed->NotWritable()) OpenToRead(opening);
        return opening;
    }
    const Found kind = std::get<Found>(found);
    if (kind == Found::Newer) {
        opening.failure =
            SqlFailure{QStringLiteral("it was written by a newer Kestrune")};
        opening.newer = true;
        return opening;
    }
    if (kind == Found::Damaged || kind == Found::Foreign) {
        opening.foreign = kind == Found::Foreign;
        const std::optional<QString> moved = MoveAside();
        if (!moved) {
            opening.failure = SqlFailure{
                QStringLiteral("%1 is %2 and cannot be moved aside")
                    .arg(Path(), opening.foreign ? QStringLiteral("another program's")
                                                 : QStringLiteral("damaged"))};
            return opening;
        }
        opening.movedAside = *moved;
    }
    opening.failure = Connect();
    // A new history is the player's alone, and so are its -wal and -shm
    // files, which SQLite gives its permissions; one there keeps its own.
    const bool isNew = kind == Found::New || !opening.movedAside.isEmpty();
    if (!opening.failure && isNew && !MakePrivate(Path()))
        qCWarning(lcHistory, "%s cannot be made private", qPrintable(Path()));
    if (!opening.failure) opening.failure = Prepare();
    if (opening.failure && opening.failure->NotWritable()) {
        OpenToRead(opening);
        return opening;
    }
    // A file whose pages or values are found damaged only now, when it is
    // brought up to date, goes aside as one found at the first look.
    if (opening.failure && opening.failure->FileDamaged() && opening.movedAside.isEmpty()) {
        const Recovery recovery = Recover(*opening.failure);
        opening.movedAside = recovery.movedAside;
        if (recovery.mended || !recovery.movedAside.isEmpty()) {
            if (!IsOpen()) {
                if ((opening.failure = Connect())) return opening;
                MakePrivate(Path());  // new, as above
            }
            opening.failure = Prepare();
        }
    }
    if (opening.failure) Close();
    return opening;
}

void HistoryFile::OpenToRead(Opening& opening) {
    Close();
    // The hands kept are still there to be read.
    if (!QFileInfo::exists(Path()) || ConnectToRead()) return;
    qCWarning(lcHistory, "%s is opened to be read only: %s", qPrintable(Path()),
              qPrintable(opening.failure->text));
    opening.failure.reset();
}

bool HistoryFile::Mend() {
    if (Exec(db_, QStringLiteral("REINDEX"))) return false;
    QSqlQuery check(db_);
    const bool whole = check.exec(QStringLiteral("PRAGMA integrity_check")) && check.next() &&
                       check.value(0).toString() == QStringLiteral("ok");
    check.finish();
    TakeDamage(db_);  // what the check itself met is the damage being mended
    return whole;
}

HistoryFile::Recovery HistoryFile::Recover(const SqlFailure& damage) {
    TakeDamage(db_);
    if (IsOpen() && damage.MaybeMendable() && Mend()) {
        qCWarning(lcHistory, "The indexes of %s were rebuilt: %s", qPrintable(Path()),
                  qPrintable(damage.text));
        return {true, {}};
    }
    return {false, MoveAside().value_or(QString())};
}

std::optional<QString> HistoryFile::MoveAside() {
    Close();
    const QString date = QDate::currentDate().toString(Qt::ISODate);
    QString aside = Path() + QStringLiteral(".damaged-") + date;
    // A second damaged file on the same day keeps the first one.
    for (int count = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal")); ++count)
        aside = Path() + QStringLiteral(".damaged-%1-%2").arg(date).arg(count);
    if (!QFile::rename(Path(), aside)) {
        qCWarning(lcHistory, "%s cannot be moved to %s", qPrintable(Path()), qPrintable(aside));
        return std::nullopt;
    }
    // A -wal file left behind would be read into the fresh file: the three go
    // together or not at all.
    for (const char* companion : {"-wal", "-shm"}) {
        const QString from = Path() + QLatin1String(companion);
        if (QFileInfo::exists(from) && !QFile::rename(from, aside + QLatin1String(companion))) {
            qCWarning(lcHistory, "%s cannot be moved beside %s", qPrintable(from),
                      qPrintable(aside));
            QFile::rename(aside + QStringLiteral("-wal"), Path() + QStringLiteral("-wal"));
            QFile::rename(aside, Path());
            return std::nullopt;
        }
    }
    qCWarning(lcHistory, "%s was moved to %s", qPrintable(Path()), qPrintable(aside));
    return aside;
}

}  // namespace kestrune::history
