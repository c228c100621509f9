// Writes a small history as the game writes one, for the history fuzzer's
// seeds: two games of a few hands dealt by the rules, a practice answer, in
// pages of 512 bytes and one file (no -wal).
//   make_history_seed <file>
#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstdio>

#include "history/game_recorder.h"
#include "history/stored_hand_history.h"
#include "tests/history/seeded_play.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_history_seed <file>\n");
        return 2;
    }
    QTemporaryDir folder;
    const QString path = folder.path() + QStringLiteral("/history.sqlite3");
    {
        kestrune::history::StoredHandHistory history(folder.path());
        for (const std::int64_t seed : {1'765'400'000, 1'765'400'001}) {
            kestrune::history::GameRecorder recorder(history);
            kestrune::testing::SeededPlay play(seed, "Ann");
            play.CurrentGame().SetObserver(&recorder);
            play.Start();
            play.PlayHands(6);
        }
        history.RecordPractice(
            {QDateTime::currentDateTimeUtc(), {10, 6}, kestrune::history::Move::Draw, true});
    }
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        db.setDatabaseName(path);
        db.open();
        // A page size can only change out of WAL mode, by a VACUUM.
        for (const char* statement :
             {"PRAGMA journal_mode = DELETE", "PRAGMA page_size = 512", "VACUUM"})
            QSqlQuery(db).exec(QLatin1String(statement));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
    QFile::remove(argv[1]);
    return QFile::copy(path, QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
