#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "benchmarks.h"
#include "game/hand_flow.h"
#include "history/game_recorder.h"
#include "history/hand_history.h"
#include "ui/statistics/statistics_box.h"

namespace kestrune::bench {

namespace {

constexpr int kHistoryHands = 100'000;
constexpr int kHandsPerGame = 200;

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

// A history of kHistoryHands hands, written once through the history's own
// recording on the first run. It lives in shared memory where there is one:
// each hand is its own transaction, synced to disk, which on a disk would
// take minutes and measure the disk, not the window.
class GeneratedHistory {
public:
    static QString Folder() {
        static GeneratedHistory generated;
        return generated.folder_.path();
    }

private:
    GeneratedHistory()
        : folder_(QDir(QStringLiteral("/dev/shm")).exists()
                      ? QStringLiteral("/dev/shm/kestrune-bench-XXXXXX")
                      : QDir::tempPath() + QStringLiteral("/kestrune-bench-XXXXXX")) {
        history::HandHistory history(folder_.path());
        PlayRecordedHands(history, kHistoryHands);
    }

    QTemporaryDir folder_;
};

// The Statistics window opened the first time in a run, over a history of
// kHistoryHands hands: the history file opened, the figures and the list of
// games read, the window built, shown and painted.
void OpenStatistics(benchmark::State& state, qreal /*ratio*/) {
    const QString folder = GeneratedHistory::Folder();
    for (auto _ : state) {
        history::HandHistory history(folder);
        TStatisticsBox box(history);
        box.SetChartColors(Qt::darkGreen, Qt::white);
        box.show();
        box.repaint();
        QApplication::processEvents();
        state.PauseTiming();
        const std::optional<history::Lifetime> figures = history.LifetimeFigures();
        if (!figures || figures->hands != kHistoryHands) {
            state.SkipWithError("the generated history does not hold its hands");
            return;
        }
        box.hide();
        state.ResumeTiming();
    }
}

}  // namespace

void RegisterStatisticsBenchmarks(qreal ratio) {
    RegisterAtRatio("Window/OpenStatistics100kHands", OpenStatistics, ratio, "target < 100 ms");
}

}  // namespace kestrune::bench
