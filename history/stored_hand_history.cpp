#include "history/stored_hand_history.h"

#include "history/history_log.h"
#include "history/lifetime_query.h"

namespace kestrune::history {

StoredHandHistory::StoredHandHistory(QString folder) : file_(std::move(folder)) {}

StoredHandHistory::~StoredHandHistory() = default;

void StoredHandHistory::Tell(const HistoryNotice& notice) {
    if (notify_) notify_(notice);
}

void StoredHandHistory::TellNotKept(const char* what, const SqlFailure& cause,
                                    HistoryNotice::Kind kind) {
    qCWarning(lcHistory, "%s %s: %s", what, qPrintable(file_.Path()), qPrintable(cause.text));
    if (toldNotKept_) return;
    toldNotKept_ = true;
    if (kind == HistoryNotice::Kind::NotKept && cause.NotWritable())
        kind = HistoryNotice::Kind::ReadOnly;
    Tell({kind, file_.Path(), {}, false});
}

bool StoredHandHistory::Ready() {
    if (file_.IsOpen()) {
        // Damage a read met since: mended, or the file goes aside for a new one.
        const Outcome damage = TakeDamage(file_.Database());
        if (!damage) return true;
        if (!Recovered(*damage)) return false;
        if (file_.IsOpen()) return true;
    }
    const HistoryFile::Opening opening = file_.Open();
    if (!opening.movedAside.isEmpty()) {
        Tell({HistoryNotice::Kind::MovedAside, file_.Path(), opening.movedAside, opening.foreign});
    }
    if (opening.failure) {
        TellNotKept("The history cannot be opened:", *opening.failure,
                    opening.newer ? HistoryNotice::Kind::Newer : HistoryNotice::Kind::NotKept);
        return false;
    }
    return true;
}

HandWriter& StoredHandHistory::Writer() {
    if (!writer_) writer_.emplace(file_.Database());
    return *writer_;
}

bool StoredHandHistory::Recovered(const SqlFailure& damage) {
    qCWarning(lcHistory, "%s is damaged: %s", qPrintable(file_.Path()), qPrintable(damage.text));
    writer_.reset();  // its statements belong to the file's connection
    const HistoryFile::Recovery recovery = file_.Recover(damage);
    if (!recovery.movedAside.isEmpty()) {
        Tell({HistoryNotice::Kind::MovedAside, file_.Path(), recovery.movedAside, false});
    }
    return recovery.mended || !recovery.movedAside.isEmpty();
}

bool StoredHandHistory::Write(const char* what, const std::function<Outcome(HandWriter&)>& write) {
    if (!Ready()) return false;
    if (file_.ReadOnly()) {
        TellNotKept(what, SqlFailure{QStringLiteral("it is open to be read only")},
                    HistoryNotice::Kind::ReadOnly);
        return false;
    }
    Outcome failed = InWriteTransaction(file_.Database(), [&] { return write(Writer()); });
    // Damage met on the way shows as itself or, for a statement that could
    // not be prepared, only as marked.
    if (const Outcome marked = TakeDamage(file_.Database()); failed && marked) failed = marked;
    if (failed && failed->FileDamaged()) {
        if (Recovered(*failed)) {
            if (!Ready()) return false;
            failed = InWriteTransaction(file_.Database(), [&] { return write(Writer()); });
        }
    }
    if (failed) TellNotKept(what, *failed);
    return !failed;
}

bool StoredHandHistory::RecordHand(GameEntry& game, const HandRecord& hand) {
    GameEntry written = game;
    const bool kept = Write("A hand cannot be written to", [&](HandWriter& writer) {
        written = game;
        return writer.Write(written, hand);
    });
    if (kept) {
        game = written;
        gameInPlay_ = game.id;
    }
    return kept;
}

bool StoredHandHistory::EndGame(qint64 gameId, bool finished, const QDateTime& ended) {
    if (gameId == gameInPlay_) gameInPlay_ = 0;
    return Write("The end of a game cannot be written to", [&](HandWriter& writer) {
        return writer.EndGame(gameId, finished, ended);
    });
}

bool StoredHandHistory::Reset() {
    // Every table is emptied, but the games' AUTOINCREMENT sequence is kept:
    // the next game gets an id no game has had.
    return Write("The statistics cannot be reset in", [this](HandWriter&) -> Outcome {
        for (const char* table :
             {"hands", "games", "mistakes", "blocks", "long_blocks", "practice"}) {
            if (Outcome failed =
                    Exec(file_.Database(), QStringLiteral("DELETE FROM ") + QLatin1String(table)))
                return failed;
        }
        return Exec(file_.Database(),
                    QStringLiteral("UPDATE totals SET hands = 0, won = 0, lost = 0, money_won = 0,"
                                   " money_lost = 0, biggest_win = 0, biggest_loss = 0, streak = 0,"
                                   " longest_winning = 0, longest_losing = 0, decisions = 0,"
                                   " best_decisions = 0, expected_cost = 0"));
    });
}

std::optional<Lifetime> StoredHandHistory::LifetimeFigures() {
    return Reading<std::optional<Lifetime>>([this] { return ReadLifetime(file_.Database()); });
}

std::optional<QList<GameSummary>> StoredHandHistory::GamesBefore(qint64 beforeId, int count) {
    return Reading<std::optional<QList<GameSummary>>>(
        [=, this] { return ReadGames(file_.Database(), gameInPlay_, beforeId, count); });
}

std::optional<MoneyLine> StoredHandHistory::MoneyOf(qint64 gameId) {
    return Reading<std::optional<MoneyLine>>(
        [=, this] { return ReadMoneyLine(file_.Database(), gameId); });
}

}  // namespace kestrune::history
