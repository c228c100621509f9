#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

#include "history/history_file.h"
#include "history/records.h"
#include "history/statistics.h"

namespace kestrune::history {

// What the player is told about the history, once each.
struct HistoryNotice {
    enum class Kind {
        MovedAside,  // a damaged or foreign file was moved aside; a new history started
        NotKept,     // the history cannot be written: hands go unrecorded this run
    };
    Kind kind = Kind::NotKept;
    QString file;          // the history file
    QString movedTo;       // MovedAside: where the old file is now
    bool foreign = false;  // MovedAside: it was another program's database
};

// Every game, hand and decision of the player, kept in the history file, and
// the statistics worked out from them. The file is opened when first needed,
// not before; a write that fails never stops the game: it is logged (category
// kestrune.history) and the player is told once that the history is not
// being kept.
class HandHistory final : public StatisticsSource {
public:
    using Notify = std::function<void(const HistoryNotice&)>;

    // The history in `folder`; by default in DefaultFolder().
    explicit HandHistory(QString folder = {});
    // Who tells the player; nobody until set.
    void SetNotify(Notify notify) { notify_ = std::move(notify); }

    // Writes a settled hand with its decisions, and its game's row when the
    // game has none yet (setting game.id), in one transaction. False when the
    // hand could not be kept.
    bool RecordHand(GameEntry& game, const HandRecord& hand);
    // Ends a recorded game: through Finish game, or abandoned.
    bool EndGame(qint64 gameId, bool finished, const QDateTime& ended);

    std::optional<Lifetime> LifetimeFigures() override;
    std::optional<QList<GameSummary>> Games() override;
    std::optional<MoneyLine> MoneyOf(qint64 gameId) override;
    bool Reset() override;

private:
    // Opens the file when it is not open yet; false when it cannot be kept.
    bool Ready();
    // Runs a write; a file found damaged on the way is moved aside and the
    // write made once more in a new one.
    bool Write(const char* what, const std::function<Outcome(QSqlDatabase&)>& write);
    void Tell(const HistoryNotice& notice);
    void TellNotKept(const char* what, const SqlFailure& cause);

    HistoryFile file_;
    Notify notify_;
    bool toldNotKept_ = false;
};

}  // namespace kestrune::history
