// Your hands over a history of 1,000,000 hands on the offscreen platform,
// kept on disk in $KESTRUNE_BENCH_HISTORY (else the system's temporary
// folder): opening the window, a jump to the oldest hand (Ctrl+End), and the
// memory the window takes over it beside the same over an empty history.
// Prints each figure against its target.
//
//   your_hands_bench
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_common.h"
#include "history/stored_hand_history.h"
#include "ui/fonts.h"
#include "ui/statistics/your_hands_box.h"

namespace kestrune::bench {
namespace {

constexpr int kHands = 1'000'000;
constexpr int kHandsPerGame = 200;
constexpr int kRuns = 7;

// Runs statements on the history file through a connection of its own.
bool Run(const QString& file, const QStringList& statements) {
    bool done = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("filler"));
        db.setDatabaseName(file);
        done = db.open();
        for (const QString& statement : statements) {
            QSqlQuery query(db);
            if (!done || query.exec(statement)) continue;
            std::fprintf(stderr, "%s: %s\n", qPrintable(statement.left(60)),
                         qPrintable(query.lastError().text()));
            done = false;
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("filler"));
    return done;
}

// A history file of the game's own schema, made by the history, and filled
// with `hands` hands in games of kHandsPerGame. The cards vary from hand to
// hand (the list works each out again from them); every third hand has a
// mistake. Kept for the next run.
QString MadeHistory(const QString& name, int hands) {
    const QString base = qEnvironmentVariableIsSet("KESTRUNE_BENCH_HISTORY")
                             ? qEnvironmentVariable("KESTRUNE_BENCH_HISTORY")
                             : QDir::tempPath() + QStringLiteral("/kestrune-bench");
    const QString folder = base + u'/' + name;
    const QString file = folder + QStringLiteral("/history.sqlite3");
    if (QFile::exists(file)) return folder;
    QDir().mkpath(folder);
    {
        history::StoredHandHistory made(folder);
        made.LifetimeFigures();  // makes the file
    }
    const QString count = QString::number(hands);
    const QString games = QString::number((hands + kHandsPerGame - 1) / kHandsPerGame);
    const QString perGame = QString::number(kHandsPerGame);
    if (hands > 0 &&
        !Run(file, {QStringLiteral("BEGIN"),
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                        games +
                        ") INSERT INTO games (id, player_name, started, ended, start_money,"
                        " end_money, finished, hands) SELECT i, 'Bench', 1765000000 + i * 12000,"
                        " 1765000000 + i * 12000 + 11000, 100, 100, 1, " + perGame + " FROM n",
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                        count +
                        ") INSERT INTO hands (id, game_id, settled, bet, player_cards,"
                        " computer_cards, money_after, mistakes) SELECT i, (i - 1) / " + perGame +
                        " + 1, 1765000000 + i * 60, 10,"
                        " CAST(char(1 + i % 52, 1 + i / 52 % 52) AS BLOB),"
                        " CAST(char(1 + i * 7 % 52, 1 + i * 11 % 52, 1 + i * 13 % 52) AS BLOB),"
                        " 100, i % 3 = 0 FROM n",
                    "UPDATE totals SET hands = " + count, QStringLiteral("COMMIT")})) {
        QDir(folder).removeRecursively();
        return {};
    }
    return folder;
}

// Opens Your hands over the history in `folder` as the Statistics window
// does: the history file opened, the games and the first rows read, the
// window shown and painted. Calls `whileOpen` with it open.
double OpenYourHands(const QString& folder, const std::function<void(TYourHandsBox&)>& whileOpen) {
    QElapsedTimer timer;
    timer.start();
    history::StoredHandHistory history(folder);
    TYourHandsBox box(history, history);
    box.show();
    box.repaint();
    QApplication::processEvents();
    const double elapsed = Milliseconds(timer);
    if (whileOpen) whileOpen(box);
    return elapsed;
}

// Ctrl+End in the list of hands until the oldest hand is painted.
double JumpToOldest(TYourHandsBox& box) {
    auto* list = box.findChild<QTableView*>(QStringLiteral("HandList"));
    QElapsedTimer timer;
    timer.start();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
    QApplication::sendEvent(list, &press);
    box.repaint();
    QApplication::processEvents();
    const double elapsed = Milliseconds(timer);
    if (list->currentIndex().row() != list->model()->rowCount() - 1)
        std::fprintf(stderr, "Ctrl+End did not reach the oldest hand\n");
    return elapsed;
}

// Then a page down from the top and a jump to the middle, as a reader would.
void LookAround(TYourHandsBox& box) {
    JumpToOldest(box);
    auto* list = box.findChild<QTableView*>(QStringLiteral("HandList"));
    list->setCurrentIndex(list->model()->index(list->model()->rowCount() / 2, 0));
    list->scrollTo(list->currentIndex());
    box.repaint();
    QApplication::processEvents();
}

}  // namespace
}  // namespace kestrune::bench

int main(int argc, char* argv[]) {
    using namespace kestrune;
    using namespace kestrune::bench;
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(DropSizeHintWarnings);
    QApplication app(argc, argv);
    kestrune::InstallFontStandIns();
    const QString large = MadeHistory(QStringLiteral("your-hands-1m"), kHands);
    const QString empty = MadeHistory(QStringLiteral("your-hands-empty"), 0);
    if (large.isEmpty() || empty.isEmpty()) return 1;

    // The memory first, before the runs below leave anything behind: the
    // window over an empty history, then over a million hands, each above
    // the resident memory before it opened (after a first opening that loads
    // what any window loads).
    OpenYourHands(empty, {});
    double emptyPeak = 0;
    double largePeak = 0;
    double before = ResidentMb();
    OpenYourHands(empty, [&](TYourHandsBox& box) {
        LookAround(box);
        emptyPeak = ResidentMb() - before;
    });
    before = ResidentMb();
    OpenYourHands(large, [&](TYourHandsBox& box) {
        LookAround(box);
        largePeak = ResidentMb() - before;
    });

    OpenYourHands(large, {});  // warms the system's cache of the file
    std::vector<double> openings;
    std::vector<double> jumps;
    for (int run = 0; run < kRuns; ++run) {
        openings.push_back(OpenYourHands(large, [&](TYourHandsBox& box) {
            jumps.push_back(JumpToOldest(box));
        }));
    }
    std::printf("Your hands over %d hands (median of %d):\n", kHands, kRuns);
    const double opening = Median(openings);
    PrintRow("Your hands opens", opening, "ms", "target < 100 ms", opening < 100);
    const double jump = Median(jumps);
    PrintRow("Ctrl+End, to the oldest hand", jump, "ms", "target < 50 ms", jump < 50);
    const double memory = largePeak - emptyPeak;
    PrintRow("memory above an empty history", memory, "MB", "target < 10 MB", memory < 10);
    return 0;
}
