#include "generated_history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>
#include <cstdio>
#include <optional>

#include "bench_common.h"
#include "game/hand_flow.h"
#include "history/game_recorder.h"
#include "history/hand_writer.h"
#include "history/history_file.h"

namespace kestrune::bench {
namespace {

constexpr int kHandsPerGame = 200;
constexpr int kHandsPerTransaction = 10'000;
// Change the recipe whenever the way the hands are played changes.
constexpr char kRecipe[] =
    "seed 1765000000; a game of 200 hands, finished; bet 10; "
    "draw below 16 in one game and below 18 in the next; %1 hands; schema:\n%2";

// The history file written hand by hand by the code that records a hand in
// the game (history::HandWriter), many hands to a transaction: one
// transaction per hand, synced, would take an hour for a million.
class BatchedRecording final : public history::HandHistory {
public:
    explicit BatchedRecording(const QString& folder) : file_(folder) {
        const history::HistoryFile::Opening opening = file_.Open();
        if (opening.failure) {
            std::fprintf(stderr, "The bench history cannot be made in %s: %s\n",
                         qPrintable(folder), qPrintable(opening.failure->text));
            std::exit(1);
        }
        history::Exec(file_.Database(), QStringLiteral("BEGIN"));
        writer_.emplace(file_.Database());
    }
    ~BatchedRecording() override {
        writer_.reset();
        history::Exec(file_.Database(), QStringLiteral("COMMIT"));
        history::Exec(file_.Database(), QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }

    void SetNotify(Notify) override {}
    bool RecordHand(history::GameEntry& game, const history::HandRecord& hand) override {
        const history::Outcome failed = writer_->Write(game, hand);
        if (failed) {
            std::fprintf(stderr, "A bench hand cannot be written: %s\n", qPrintable(failed->text));
            std::exit(1);
        }
        if (++written_ % kHandsPerTransaction == 0) {
            history::Exec(file_.Database(), QStringLiteral("COMMIT"));
            history::Exec(file_.Database(), QStringLiteral("BEGIN"));
        }
        return true;
    }
    bool EndGame(qint64 gameId, bool finished, const QDateTime& ended) override {
        return !writer_->EndGame(gameId, finished, ended);
    }
    std::optional<history::Lifetime> LifetimeFigures() override { return std::nullopt; }
    std::optional<QList<history::GameSummary>> GamesBefore(qint64, int) override {
        return std::nullopt;
    }
    std::optional<history::MoneyLine> MoneyOf(qint64) override { return std::nullopt; }
    bool Reset() override { return false; }
    std::optional<QList<history::MistakeSpot>> MistakeCounts() override { return std::nullopt; }
    bool RecordPractice(const history::PracticeAnswer&) override { return false; }
    std::optional<history::PracticeFigures> PracticeKept() override { return std::nullopt; }
    std::optional<history::Progress> ProgressLine() override { return std::nullopt; }

private:
    history::HistoryFile file_;
    std::optional<history::HandWriter> writer_;
    qint64 written_ = 0;
};

// Plays `hands` hands through the rules, recorded as the main window records
// them: a player who draws to 15 in one game and to 17 in the next (so that
// some decisions are not the best), finishing a game every kHandsPerGame hands.
void PlayRecordedHands(history::HandHistory& history, int hands) {
    NoView view;
    MersenneSource random;
    Game game(view, random, FixedSeconds);
    history::GameRecorder recorder(history);
    game.SetObserver(&recorder);
    game.SetPlayerName("Bench");
    game.SetBet(10);
    game.NewGame();
    for (int hand = 1; hand <= hands; ++hand) {
        const int drawBelow = (hand / kHandsPerGame) % 2 == 0 ? 16 : 18;
        while (game.Items().leftEnabled && game.State().handTotal < drawBelow) game.MoreCardOrNew();
        game.PlayerStops();
        if (hand % kHandsPerGame == 0) {
            recorder.FinishGame();
            game.NewGame();
        } else {
            game.MoreCardOrNew();  // "New"
        }
    }
}

// The schema a new history is made with, as SQLite keeps it.
QString CurrentSchema() {
    QTemporaryDir folder;
    {
        history::HistoryFile file(folder.path());
        if (!file.Open().failure) {
            QSqlQuery query(file.Database());
            if (query.exec(QStringLiteral("SELECT group_concat(sql, ';\n') FROM sqlite_master")) &&
                query.next())
                return query.value(0).toString();
        }
    }
    std::fprintf(stderr, "A new history cannot be made in %s\n", qPrintable(folder.path()));
    std::exit(1);
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

QString GeneratedHistory(int hands) {
    QString base = qEnvironmentVariable("KESTRUNE_BENCH_HISTORY");
    if (base.isEmpty()) base = QDir::tempPath() + QStringLiteral("/kestrune-bench-history");
    const QString folder = base + QStringLiteral("/hands-%1").arg(hands);
    const QByteArray recipe = QString::fromLatin1(kRecipe).arg(hands).arg(CurrentSchema()).toUtf8();
    const QString recipeFile = folder + QStringLiteral("/recipe.txt");
    if (ReadAll(recipeFile) == recipe && QFileInfo::exists(folder + QStringLiteral("/history.sqlite3")))
        return folder;
    QDir(folder).removeRecursively();
    std::fprintf(stderr, "Making a history of %d hands in %s...\n", hands, qPrintable(folder));
    {
        BatchedRecording recording(folder);
        PlayRecordedHands(recording, hands);
    }
    QFile written(recipeFile);
    if (!written.open(QIODevice::WriteOnly) || written.write(recipe) != recipe.size()) {
        std::fprintf(stderr, "%s cannot be written\n", qPrintable(recipeFile));
        std::exit(1);
    }
    return folder;
}

qint64 HistoryBytes(const QString& folder) {
    const QString file = folder + QStringLiteral("/history.sqlite3");
    return QFileInfo(file).size() + QFileInfo(file + QStringLiteral("-wal")).size();
}

}  // namespace kestrune::bench
