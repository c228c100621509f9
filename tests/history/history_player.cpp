// Plays a seeded game into the hand history of $XDG_DATA_HOME, for the tests
// of several programs and of SIGKILL: history_player NAME SEED HANDS.
// It waits for one byte on standard input before the first hand, and writes
// one byte to standard output after each hand, once the hand is written.
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>

#include "history/game_recorder.h"
#include "history/hand_history.h"
#include "tests/history/seeded_play.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 4) return 2;
    kestrune::history::HandHistory history;
    kestrune::history::GameRecorder recorder(history);
    kestrune::testing::SeededPlay play(std::atoll(argv[2]), argv[1]);
    play.CurrentGame().SetObserver(&recorder);
    play.Start();
    char go = 0;
    if (::read(STDIN_FILENO, &go, 1) != 1) return 3;
    const int hands = std::atoi(argv[3]);
    for (int hand = 0; hand < hands; ++hand) {
        if (hand > 0) play.DealNext();
        play.PlayHand();
        if (::write(STDOUT_FILENO, "h", 1) != 1) return 4;
    }
    return 0;
}
