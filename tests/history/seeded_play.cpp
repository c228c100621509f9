#include "tests/history/seeded_play.h"

#include <algorithm>

#include "game/rules.h"

namespace kestrune::testing {

SeededPlay::SeededPlay(std::int64_t seed, const std::string& playerName)
    : game_(view_, random_, [seed] { return seed; }) {
    view_.playAgainAnswer = true;
    game_.SetPlayerName(playerName);
}

void SeededPlay::Start() {
    game_.SetBet(5);
    game_.NewGame();
}

void SeededPlay::PlayHand() {
    const int limit = 12 + played_ % 8;
    while (!game_.State().handOver && game_.State().handTotal < limit &&
           game_.State().handTotal < kLeftButtonLimit) {
        game_.MoreCardOrNew();
    }
    if (!game_.State().handOver) game_.PlayerStops();
    ++played_;
    game_.SetBet(std::max(1, std::min(1 + played_ * 7 % 12, game_.State().score)));
}

void SeededPlay::DealNext() { game_.MoreCardOrNew(); }

}  // namespace kestrune::testing
