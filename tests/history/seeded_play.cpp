#include "tests/history/seeded_play.h"

#include <algorithm>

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
    const int limit = 12 + played_ % 9;
    presses_.clear();
    const auto press = [this](PlayerMove move) {
        const GameState& state = game_.State();
        presses_.push_back({move, state.handTotal, state.cardCount, game_.Items().leftEnabled});
    };
    while (!game_.State().handOver && game_.State().handTotal < limit &&
           game_.Items().leftEnabled) {
        press(PlayerMove::Draw);
        game_.MoreCardOrNew();
    }
    if (!game_.State().handOver) {
        press(PlayerMove::Stop);
        game_.PlayerStops();
    }
    ++played_;
    game_.SetBet(std::max(1, std::min(1 + played_ * 7 % 12, game_.State().score)));
}

void SeededPlay::DealNext() { game_.MoreCardOrNew(); }

void SeededPlay::PlayHands(int count) {
    for (int hand = 0; hand < count; ++hand) {
        if (hand > 0) DealNext();
        PlayHand();
    }
}

}  // namespace kestrune::testing
