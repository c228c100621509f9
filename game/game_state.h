#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/cards.h"

namespace kestrune {

// A card slot on the table that holds no card.
inline constexpr std::int32_t EmptySlot = -100;
inline constexpr int kCardSlots = 11;
inline constexpr int kStartingScore = 100;

// The state of one game: money, bet and the hand on the table. The player's
// hand is dealt into the slots first; when the player stops, the computer's
// hand replaces it in the same slots.
struct GameState {
    CardNumber lastCard = 0;
    std::array<std::int32_t, kCardSlots> cardSlots = MakeEmptySlots();
    std::int32_t bet = 0;          // 1..100 once set; 0 before the first game
    std::int32_t cardCount = 0;    // cards dealt in the current hand
    std::int32_t playerTotal = 0;  // the player's points, frozen when the player stops
    std::int32_t handTotal = 0;    // running points of the hand being dealt
    std::int32_t score = 0;        // the player's money
    std::int32_t backIndex = 0;    // picture index of the card back
    bool handOver = false;   // settled, until the left button starts the next hand
    std::string playerName;  // at most 10 characters; empty until entered

    static constexpr std::array<std::int32_t, kCardSlots> MakeEmptySlots() {
        std::array<std::int32_t, kCardSlots> empty{};
        empty.fill(EmptySlot);
        return empty;
    }
};

// The result of a settled hand, shown as "You WIN" or "You LOSE".
enum class HandResult { None, Win, Lose };

// What the left button does: deal another card ("More card") or, after the
// settlement, the next hand ("New").
enum class LeftButton { MoreCard, New };

// What the main window shows of a game. The rules set these; the window puts
// them into its labels, buttons and menu commands, in its own words.
struct DisplayItems {
    HandResult result = HandResult::None;        // Label1
    std::optional<std::int32_t> handPoints;      // Label2, empty when none
    std::int32_t money = 0;                      // Label3
    std::optional<std::int32_t> computerPoints;  // Label7, once the hand is settled
    std::int32_t bet = 0;                        // Label9
    LeftButton leftButton = LeftButton::MoreCard;  // Button1
    // Until a game has started (when loading the settings failed, say) there
    // is no hand to play, no money to bet and no score to record.
    bool leftEnabled = false;    // Button1
    bool rightEnabled = false;   // Button2 ("Stop")
    bool betEnabled = false;     // the Bet command
    bool finishEnabled = false;  // the Finish game command
    // Whose hand the table shows: the player's while drawing, the computer's
    // from the moment the player stops until the next hand.
    bool computersHand = false;
};

}  // namespace kestrune
