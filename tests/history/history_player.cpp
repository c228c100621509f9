// Plays a seeded game into the hand history of $XDG_DATA_HOME, for the tests
// of several programs and of SIGKILL: history_player NAME SEED HANDS [step].
// It waits for one byte on standard input before the first hand (with "step",
// before every hand), and writes one byte to standard output after each hand,
// once the hand is written.
#include <unistd.h>

#include <QCoreApplication>
#include <cstdlib>
#include <string>

#include "history/game_recorder.h"
#include "history/stored_hand_history.h"
#include "tests/history/seeded_play.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 4 && argc != 5) return 2;
    const bool step = argc == 5 && std::string(argv[4]) == "step";
    kestrune::history::StoredHandHistory history;
    kestrune::history::GameRecorder recorder(history);
    kestrune::testing::SeededPlay play(std::atoll(argv[2]), argv[1]);
    play.CurrentGame().SetObserver(&recorder);
    play.Start();
    const int hands = std::atoi(argv[3]);
    for (int hand = 0; hand < hands; ++hand) {
        char go = 0;
        if ((hand == 0 || step) && ::read(STDIN_FILENO, &go, 1) != 1) return 3;
        if (hand > 0) play.DealNext();
        play.PlayHand();
        if (::write(STDOUT_FILENO, "h", 1) != 1) return 4;
    }
    return 0;
}
