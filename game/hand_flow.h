#pragma once

#include <cstdint>
#include <functional>

#include "game/cards.h"
#include "game/game_state.h"
#include "game/play_observer.h"

namespace kestrune {

// What the rules need from the window that shows them.
class TableView {
public:
    virtual ~TableView() = default;
    // Show the display items and repaint the table now, before the rules go on.
    virtual void Refresh() = 0;
    // The money is gone: ask whether to play again. True only for "yes".
    virtual bool AskPlayAgain() = 0;
    // Run the bet dialog; it may change the bet through Game::SetBet.
    virtual void AskBet() = 0;
    // Ask the program to end once the running command has finished.
    virtual void RequestTerminate() = 0;
};

// The calendar time in whole seconds, used to seed the generator.
using SecondsClock = std::function<std::int64_t()>;
std::int64_t CalendarSeconds();

// One game and everything that happens in a hand: dealing, the player taking
// cards or stopping, the computer's hand and the settlement.
class Game {
public:
    Game(TableView& view, RandomSource& random, SecondsClock clock = CalendarSeconds);

    const GameState& State() const { return state_; }
    const DisplayItems& Items() const { return items_; }

    void NewGame();        // a fresh game with the current bet and name
    void StartHand();      // clear the table and deal two cards
    void DealCard();       // one card into the current hand
    void MoreCardOrNew();  // the left button
    void PlayerStops();    // the right button
    void ComputerTurn();   // the computer's hand and the settlement

    // Changes made by the dialogs and the settings.
    void SetBet(std::int32_t bet);
    void SetPlayerName(std::string name);
    void SetBackIndex(std::int32_t backIndex);
    // Who is told of each game, move and settled hand; none unless set.
    void SetObserver(PlayObserver* observer) { observer_ = observer; }

private:
    TableView& view_;
    RandomSource& random_;
    SecondsClock clock_;
    GameState state_;
    DisplayItems items_;
    PlayObserver* observer_ = nullptr;
};

}  // namespace kestrune
