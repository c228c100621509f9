// Your hands over a history of 1,000,000 hands dealt and recorded through the
// game's code (the history benchmark's, bench/history/generated_history.h),
// on the offscreen platform: opening the window, a jump to the oldest hand
// (Ctrl+End), and the memory the window takes over it beside the same over an
// empty history.
// Prints each figure against its target.
//
//   your_hands_bench
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "bench_common.h"
#include "generated_history.h"
#include "history/stored_hand_history.h"
#include "ui/fonts.h"
#include "ui/statistics/your_hands_box.h"

namespace kestrune::bench {
namespace {

constexpr int kHands = 1'000'000;
constexpr int kRuns = 7;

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
    const QString large = GeneratedHistory(kHands);
    const QString empty = GeneratedHistory(0);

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
