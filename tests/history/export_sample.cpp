// Plays two seeded games into a history of its own and exports it, for the
// test that opens the export in a spreadsheet: history_export_sample FOLDER
// writes FOLDER/hands.csv and FOLDER/decisions.csv in the number style of the
// session's locale. The first player's name holds a quote, a comma and
// Cyrillic letters; the second begins like a formula and holds a semicolon.
#include <QCoreApplication>
#include <QDir>
#include <cstdio>

#include "history/game_recorder.h"
#include "history/stored_hand_history.h"
#include "tests/history/seeded_play.h"

namespace {

void Play(kestrune::history::StoredHandHistory& history, std::int64_t seed,
          const std::string& name, int hands) {
    kestrune::history::GameRecorder recorder(history);
    kestrune::testing::SeededPlay play(seed, name);
    play.CurrentGame().SetObserver(&recorder);
    play.Start();
    play.PlayHands(hands);
    recorder.FinishGame();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: history_export_sample FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    kestrune::history::StoredHandHistory history(folder.filePath(QStringLiteral("history")));
    Play(history, 4127, "Ян \"A\", б", 12);
    Play(history, 77, "=1;2", 3);
    const kestrune::history::ExportOutcome outcome = history.Export(
        folder.filePath(QStringLiteral("hands.csv")), folder.filePath(QStringLiteral("decisions.csv")));
    if (!outcome.written) {
        std::fprintf(stderr, "history_export_sample: %s\n", qPrintable(outcome.failure));
        return 1;
    }
    return 0;
}
