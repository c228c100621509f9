#pragma once

#include <QString>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

#include "history/hand_history.h"
#include "history/hand_review.h"
#include "history/hand_writer.h"
#include "history/history_file.h"
#include "history/history_log.h"

namespace kestrune::history {

// Every game and hand of the player, kept in the history file, and the
// statistics worked out from them. The file is opened when first needed,
// not before; a write that fails never stops the game: it is logged (category
// kestrune.history) and the player is told once that the history is not
// being kept.
class StoredHandHistory final : public HandHistory, public HandReview {
public:
    // The history in `folder`; by default in DefaultFolder().
    explicit StoredHandHistory(QString folder = {});
    ~StoredHandHistory() override;
    void SetNotify(Notify notify) override { notify_ = std::move(notify); }

    // A hand is written in one transaction.
    bool RecordHand(GameEntry& game, const HandRecord& hand) override;
    bool EndGame(qint64 gameId, bool finished, const QDateTime& ended) override;

    std::optional<Lifetime> LifetimeFigures() override;
    std::optional<QList<GameSummary>> GamesBefore(qint64 beforeId, int count) override;
    std::optional<MoneyLine> MoneyOf(qint64 gameId) override;
    bool Reset() override;

    // Practice and progress (coach_queries.cpp).
    std::optional<QList<MistakeSpot>> MistakeCounts() override;
    bool RecordPractice(const PracticeAnswer& answer) override;
    std::optional<PracticeFigures> PracticeKept() override;
    std::optional<Progress> ProgressLine() override;

    // The review of the hands (history/hand_review_reads.cpp).
    std::unique_ptr<HandPages> Hands(const HandFilter& filter) override;
    ExportOutcome Export(const QString& handsFile, const QString& decisionsFile) override;

private:
    // Opens the file when it is not open yet; false when it cannot be kept.
    bool Ready();
    // Runs a write in one transaction; a file found damaged on the way is
    // mended or moved aside, and the write made once more.
    bool Write(const char* what, const std::function<Outcome(HandWriter&)>& write);
    // Runs a read, which gives nothing when it fails; a file found damaged
    // on the way is mended or moved aside, and the read made once more. An
    // exception never leaves the library: it gives nothing too.
    template <typename Result>
    Result Reading(const std::function<Result()>& read);
    // Mends the damaged file or moves it aside, telling the player; false when
    // it can be neither.
    bool Recovered(const SqlFailure& damage);
    HandWriter& Writer();
    void Tell(const HistoryNotice& notice);
    // Tells the player once that hands are not recorded: `kind` NotKept,
    // Newer or ReadOnly (which a file that may not be written gets anyway).
    void TellNotKept(const char* what, const SqlFailure& cause,
                     HistoryNotice::Kind kind = HistoryNotice::Kind::NotKept);

    HistoryFile file_;
    std::optional<HandWriter> writer_;  // made at the first write, on the file's connection
    qint64 gameInPlay_ = 0;             // the game this program writes its hands into
    Notify notify_;
    bool toldNotKept_ = false;
};

template <typename Result>
Result StoredHandHistory::Reading(const std::function<Result()>& read) {
    const auto once = [&]() -> Result {
        if (!Ready()) return {};
        try {
            return read();
        } catch (const std::logic_error& refused) {  // the rules refused a stored value
            MarkDamage(file_.Database().driver(),
                       StoredValueDamaged(QString::fromLocal8Bit(refused.what())));
        } catch (...) {
            qCWarning(lcHistory, "A read of the history failed on an exception");
        }
        return {};
    };
    Result result = once();
    if (!result && file_.IsOpen() && DamageMarked(file_.Database())) result = once();
    return result;
}

}  // namespace kestrune::history
