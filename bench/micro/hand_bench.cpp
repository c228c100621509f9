#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "benchmarks.h"
#include "game/hand_flow.h"
#include "game/odds.h"

namespace kestrune::bench {

namespace {

// From dealing the first two cards to the settled bet: the player draws to 16,
// then the computer plays its hand.
void WholeHand(benchmark::State& state) {
    NoView view;
    MersenneSource random;
    Game game(view, random, FixedSeconds);
    game.NewGame();
    for (auto _ : state) {
        game.StartHand();
        while (game.State().handTotal < 16) game.DealCard();
        game.PlayerStops();
        benchmark::DoNotOptimize(game.State().score);
    }
}

// The odds shown for a card just dealt, over the hands of a thousand games
// played as in WholeHand.
void OddsForNewCard(benchmark::State& state) {
    NoView view;
    MersenneSource random;
    Game game(view, random, FixedSeconds);
    game.NewGame();
    std::vector<std::pair<int, int>> hands;  // points, cards
    for (int i = 0; i < 1000; ++i) {
        game.StartHand();
        hands.emplace_back(game.State().handTotal, game.State().cardCount);
        while (game.State().handTotal < 16) {
            game.DealCard();
            hands.emplace_back(game.State().handTotal, game.State().cardCount);
        }
    }
    state.SetLabel("target < 50 us");
    std::size_t next = 0;
    for (auto _ : state) {
        const auto [total, count] = hands[next];
        benchmark::DoNotOptimize(OddsFor(total, count));
        next = (next + 1) % hands.size();
    }
}

}  // namespace

void RegisterHandBenchmarks() {
    benchmark::RegisterBenchmark("Rules/WholeHand", WholeHand);
    benchmark::RegisterBenchmark("Rules/OddsForNewCard", OddsForNewCard);
}

}  // namespace kestrune::bench
