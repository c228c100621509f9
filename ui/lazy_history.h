#pragma once

#include <memory>

#include "history/hand_review.h"
#include "history/hand_store.h"

namespace kestrune {

// The main window's history. Qt SQL and the history file stay unloaded until
// the first settled hand or the first look at the statistics: then the
// history library (history/history_module.h) is loaded, beside the program
// first (the build folder, Windows), then where it is installed, and every
// call goes on to it. When it
// cannot be loaded, the history is not kept: that is logged (category
// kestrune.history), the player is told once, and the game plays on.
class LazyHistory final : public history::HandStore, public history::HandReview {
public:
    LazyHistory();
    ~LazyHistory() override;
    LazyHistory(const LazyHistory&) = delete;
    LazyHistory& operator=(const LazyHistory&) = delete;

    void SetNotify(Notify notify) override;
    bool RecordHand(history::GameEntry& game, const history::HandRecord& hand) override;
    bool EndGame(qint64 gameId, bool finished, const QDateTime& ended) override;
    std::optional<history::Lifetime> LifetimeFigures() override;
    std::optional<QList<history::GameSummary>> Games() override;
    std::optional<history::MoneyLine> MoneyOf(qint64 gameId) override;
    bool Reset() override;
    std::unique_ptr<history::HandPages> Hands(const history::HandFilter& filter) override;
    history::ExportOutcome Export(const QString& handsFile, const QString& decisionsFile) override;

private:
    // The history, loaded on the first call; nothing when it cannot be.
    history::HandStore* Loaded();

    Notify notify_;
    bool triedLoading_ = false;
    std::unique_ptr<history::HandStore> loaded_;
};

}  // namespace kestrune
