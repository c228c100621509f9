// The hand history over a long life of play, on the offscreen platform: a
// history of 1,000,000 hands dealt and recorded through the game's own code,
// kept on disk in $KESTRUNE_BENCH_HISTORY (a real disk, not memory: the file
// system is named), and one of 100,000 hands beside it. Prints each figure
// against its target.
//
//   history_bench
#include <sys/vfs.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "bench_common.h"
#include "generated_history.h"
#include "game/hand_flow.h"
#include "history/game_recorder.h"
#include "history/stored_hand_history.h"
#include "ui/Unit1.h"
#include "ui/fonts.h"
#include "ui/statistics/statistics_box.h"

namespace kestrune::bench {
namespace {

constexpr int kSmallHistory = 100'000;
constexpr int kLargeHistory = 1'000'000;
constexpr int kOpenings = 15;
constexpr int kRecordedHands = 2'000;
constexpr int kStopsEach = 300;
constexpr long kTmpfsMagic = 0x01021994;

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size())))];
}

// The Statistics window opened the first time in a run: the history file
// opened, the figures and the list of games read, the window built, shown
// and painted. Calls `whileOpen` with the window still open.
double OpenStatistics(const QString& folder, const std::function<void()>& whileOpen = {}) {
    QElapsedTimer timer;
    timer.start();
    history::StoredHandHistory history(folder);
    TStatisticsBox box(history);
    box.SetChartColors(Qt::darkGreen, Qt::white);
    box.show();
    box.repaint();
    QApplication::processEvents();
    const double elapsed = Milliseconds(timer);
    if (whileOpen) whileOpen();
    return elapsed;
}

// Warms the system's cache of the file, and checks that the window shows
// the history's hands.
void WarmUp(const QString& folder, int hands) {
    OpenStatistics(folder, [&] {
        const std::optional<history::Lifetime> figures =
            history::StoredHandHistory(folder).LifetimeFigures();
        if (!figures || figures->hands != hands) {
            std::fprintf(stderr, "The history in %s does not hold its %d hands\n",
                         qPrintable(folder), hands);
            std::exit(1);
        }
    });
}

// The median times to open Statistics over the small and the large history,
// opened in turns so that the machine's load weighs on both alike.
std::pair<double, double> MedianOpenings(const QString& small, const QString& large) {
    WarmUp(small, kSmallHistory);
    WarmUp(large, kLargeHistory);
    std::vector<double> smallTimes, largeTimes;
    for (int run = 0; run < kOpenings; ++run) {
        smallTimes.push_back(OpenStatistics(small));
        largeTimes.push_back(OpenStatistics(large));
    }
    return {Median(smallTimes), Median(largeTimes)};
}

// A copy of a generated history to write into, on the same disk.
QString ScratchCopy(const QString& folder, const QString& name) {
    const QString scratch = QFileInfo(folder).path() + u'/' + name;
    QDir(scratch).removeRecursively();
    QDir().mkpath(scratch);
    const QString copy = scratch + QStringLiteral("/history.sqlite3");
    QFile::copy(folder + QStringLiteral("/history.sqlite3"), copy);
    // On the disk before it is measured: else the first sync of the history
    // would wait for the whole copy.
    QFile written(copy);
    if (written.open(QIODevice::ReadWrite)) ::fsync(written.handle());
    return scratch;
}

// Times each hand written, as the game writes it when the bet is settled.
class TimedHistory final : public history::HandHistory {
public:
    explicit TimedHistory(history::HandHistory& history) : history_(history) {}
    void SetNotify(Notify notify) override { history_.SetNotify(std::move(notify)); }
    bool RecordHand(history::GameEntry& game, const history::HandRecord& hand) override {
        QElapsedTimer timer;
        timer.start();
        const bool kept = history_.RecordHand(game, hand);
        times.push_back(Milliseconds(timer));
        return kept;
    }
    bool EndGame(qint64 gameId, bool finished, const QDateTime& ended) override {
        return history_.EndGame(gameId, finished, ended);
    }
    std::optional<history::Lifetime> LifetimeFigures() override { return history_.LifetimeFigures(); }
    std::optional<QList<history::GameSummary>> GamesBefore(qint64 beforeId, int count) override {
        return history_.GamesBefore(beforeId, count);
    }
    std::optional<history::MoneyLine> MoneyOf(qint64 id) override { return history_.MoneyOf(id); }
    bool Reset() override { return history_.Reset(); }
    std::optional<QList<history::MistakeSpot>> MistakeCounts() override {
        return history_.MistakeCounts();
    }
    bool RecordPractice(const history::PracticeAnswer& answer) override {
        return history_.RecordPractice(answer);
    }
    std::optional<history::PracticeFigures> PracticeKept() override { return history_.PracticeKept(); }
    std::optional<history::Progress> ProgressLine() override { return history_.ProgressLine(); }

    std::vector<double> times;

private:
    history::HandHistory& history_;
};

// The 99th percentile and the longest of the times to write one hand into a
// copy of `folder`.
std::pair<double, double> RecordTimes(const QString& folder) {
    const QString scratch = ScratchCopy(folder, QStringLiteral("record-scratch"));
    history::StoredHandHistory history(scratch);
    TimedHistory timed(history);
    {
        NoView view;
        MersenneSource random;
        Game game(view, random);
        history::GameRecorder recorder(timed);
        game.SetObserver(&recorder);
        game.SetBet(10);
        game.NewGame();
        for (int hand = 0; hand < kRecordedHands; ++hand) {
            while (game.Items().leftEnabled && game.State().handTotal < 16) game.MoreCardOrNew();
            game.PlayerStops();
            game.MoreCardOrNew();  // "New"
        }
    }
    QDir(scratch).removeRecursively();
    return {Percentile(timed.times, 0.99), Percentile(timed.times, 1.0)};
}

// One hand's Stop until the settled hand is on the screen.
double StopOnce(TForm1& form) {
    const GameState& state = form.CurrentGame().State();
    if (state.score < 10)
        form.IrestartgameClick();
    else if (state.handOver)
        form.Button1Click();  // "New"
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    form.Button2Click();
    // Until the settled hand is painted; what waits for the paint, as the
    // writing of the hand does, comes after.
    QApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    const double painted = Milliseconds(timer);
    QApplication::processEvents();
    return painted;
}

// Pressing Stop until the settled hand is painted, in turns in a main
// window whose history (in $XDG_DATA_HOME) is a copy of `folder` and in one
// that records nothing; the medians of the two.
std::pair<double, double> StopToSettled(const QString& folder) {
    const QString history = ScratchCopy(folder, QStringLiteral("window-scratch/kestrune"));
    const QString dataHome = QFileInfo(history).path();
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    TForm1 recording(nullptr, FixedSeconds);
    TForm1 unrecorded(nullptr, FixedSeconds);
    unrecorded.CurrentGame().SetObserver(nullptr);
    recording.show();
    unrecorded.show();
    std::vector<double> with, without;
    for (int hand = 0; hand < kStopsEach + 10; ++hand) {
        const double recorded = StopOnce(recording);
        const double unrecordedTime = StopOnce(unrecorded);
        // The first hands load the history and paint the pictures.
        if (hand < 10) continue;
        with.push_back(recorded);
        without.push_back(unrecordedTime);
    }
    QDir(dataHome).removeRecursively();
    return {Median(with), Median(without)};
}

void PrintFileSystem(const QString& folder) {
    struct statfs info {};
    const bool known = ::statfs(QFile::encodeName(folder).constData(), &info) == 0;
    const bool inMemory = known && long(info.f_type) == kTmpfsMagic;
    std::printf("  the histories are in %s, %s\n", qPrintable(folder),
                inMemory ? "IN MEMORY (tmpfs): not a disk" : "on a disk");
}

}  // namespace

int Run() {
    const QString small = GeneratedHistory(kSmallHistory);
    const QString large = GeneratedHistory(kLargeHistory);
    PrintFileSystem(QFileInfo(large).path());

    // The memory first, before the timings leave their own behind.
    QTemporaryDir empty(QFileInfo(large).path() + QStringLiteral("/empty-XXXXXX"));
    double emptyMb = 0, largeMb = 0;
    OpenStatistics(empty.path(), [&] { emptyMb = ResidentMb(); });
    OpenStatistics(large, [&] { largeMb = ResidentMb(); });

    const auto [openSmall, openLarge] = MedianOpenings(small, large);
    const auto [recordP99, recordMax] = RecordTimes(large);
    const auto [stopWith, stopWithout] = StopToSettled(large);
    const double bytesSmall = double(HistoryBytes(small)) / kSmallHistory;
    const double bytesLarge = double(HistoryBytes(large)) / kLargeHistory;

    PrintRow("Statistics open, 100,000 hands", openSmall, "ms", "target < 100 ms", openSmall < 100);
    PrintRow("Statistics open, 1,000,000 hands", openLarge, "ms", "target < 100 ms", openLarge < 100);
    const double ratio = openLarge / openSmall;
    PrintRow("  ratio 1,000,000 / 100,000", ratio, "", "target <= 1.2", ratio <= 1.2);
    const double above = largeMb - emptyMb;
    PrintRow("memory above an empty history (1,000,000)", above, "MB", "target <= 10 MB", above <= 10);
    PrintRow("record one hand, 99th percentile", recordP99, "ms", "target < 5 ms", recordP99 < 5);
    PrintRow("record one hand, slowest of 2,000", recordMax, "ms", "", true);
    PrintRow("Stop -> settled hand painted, recorded", stopWith, "ms", "", true);
    PrintRow("Stop -> settled hand painted, not recorded", stopWithout, "ms", "", true);
    const double stopRatio = stopWith / stopWithout;
    PrintRow("  ratio recorded / not recorded", stopRatio, "", "target <= 1.10", stopRatio <= 1.10);
    PrintRow("bytes a hand, 100,000 hands", bytesSmall, "B", "target <= 150 B", bytesSmall <= 150);
    PrintRow("bytes a hand, 1,000,000 hands", bytesLarge, "B", "target <= 150 B", bytesLarge <= 150);
    return 0;
}

}  // namespace kestrune::bench

int main(int argc, char* argv[]) {
    qInstallMessageHandler(kestrune::bench::DropSizeHintWarnings);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    QApplication app(argc, argv);
    kestrune::InstallFontStandIns();
    return kestrune::bench::Run();
}
