#pragma once

#include <cstdint>
#include <vector>

#include "game/cards.h"
#include "game/game_state.h"

namespace kestrune {

// What the player chose while the hand was being dealt.
enum class PlayerMove { Stop, Draw };

// One hand's cards and points as they lay on the table.
struct DealtHand {
    std::vector<CardNumber> cards;
    std::int32_t points = 0;
};

// A hand once the computer has played and the bet is settled.
struct SettledHand {
    DealtHand player;
    DealtHand computer;
    HandResult result = HandResult::None;
};

// Told what happens in a game, for whoever keeps a record of it. The state
// passed is the game's as it stands at that moment.
class PlayObserver {
public:
    virtual ~PlayObserver() = default;
    // A new game: its money and bet are set, its first hand not yet dealt.
    virtual void GameStarted(const GameState& state) = 0;
    // The player chose to take another card or to stop; the state is the
    // hand before the move. A Stop with More card off (20 points or more) is
    // forced, no choice, and is not told.
    virtual void PlayerMoved(const GameState& state, PlayerMove move) = 0;
    // The bet is settled and the state holds the money after it.
    virtual void HandSettled(const GameState& state, const SettledHand& hand) = 0;
};

}  // namespace kestrune
