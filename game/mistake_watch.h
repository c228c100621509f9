#pragma once

#include <optional>

#include "game/hand_mistake.h"
#include "game/play_observer.h"

namespace kestrune {

// Passes everything that happens in a game on to the next observer, and keeps
// the costliest wrong move of the hand settled last, worked out from its cards
// alone, so that it needs nothing of the history.
class MistakeWatch final : public PlayObserver {
public:
    explicit MistakeWatch(PlayObserver& next) : next_(next) {}

    void GameStarted(const GameState& state) override { next_.GameStarted(state); }
    void PlayerMoved(const GameState& state, PlayerMove move) override {
        next_.PlayerMoved(state, move);
    }
    void HandSettled(const GameState& state, const SettledHand& hand) override {
        lastSettled_ = CostliestMistake(hand.player.cards, state.bet);
        next_.HandSettled(state, hand);
    }

    // Of the hand settled last; none when all its moves were the best.
    const std::optional<HandMistake>& LastSettled() const { return lastSettled_; }

private:
    PlayObserver& next_;
    std::optional<HandMistake> lastSettled_;
};

}  // namespace kestrune
