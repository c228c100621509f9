#pragma once

#include <memory>

#include "history/hand_history.h"
#include "history/hand_review.h"

namespace kestrune::history {

// The main window's history. Qt SQL and the history file stay unloaded until
// the first settled hand or the first look at the statistics: then the
// history library (history/history_module.h) is loaded, beside the program
// first (the build folder, Windows), then where it is installed, and every
// call goes on to the StoredHandHistory it makes. When it cannot be loaded,
// the history is not kept: that is logged (category kestrune.history), the
// player is told once, and the game plays on.
class LazyHandHistory final : public HandHistory, public HandReview {
public:
    LazyHandHistory();
    ~LazyHandHistory() override;
    LazyHandHistory(const LazyHandHistory&) = delete;
    LazyHandHistory& operator=(const LazyHandHistory&) = delete;

    void SetNotify(Notify notify) override;
    bool RecordHand(GameEntry& game, const HandRecord& hand) override;
    bool EndGame(qint64 gameId, bool finished, const QDateTime& ended) override;
    std::optional<Lifetime> LifetimeFigures() override;
    std::optional<QList<GameSummary>> GamesBefore(qint64 beforeId, int count) override;
    std::optional<MoneyLine> MoneyOf(qint64 gameId) override;
    bool Reset() override;
    // Practice and progress (lazy_hand_history_coach.cpp).
    std::optional<QList<MistakeSpot>> MistakeCounts() override;
    bool RecordPractice(const PracticeAnswer& answer) override;
    std::optional<PracticeFigures> PracticeKept() override;
    std::optional<Progress> ProgressLine() override;
    std::unique_ptr<HandPages> Hands(const HandFilter& filter) override;
    ExportOutcome Export(const QString& handsFile, const QString& decisionsFile) override;

private:
    // The history, loaded on the first call; nothing when it cannot be.
    HandHistory* Loaded();

    Notify notify_;
    bool triedLoading_ = false;
    std::unique_ptr<HandHistory> loaded_;
};

}  // namespace kestrune::history
