#include "game/hand_flow.h"

#include <chrono>
#include <utility>

#include "game/rules.h"

namespace kestrune {

std::int64_t CalendarSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

Game::Game(TableView& view, RandomSource& random, SecondsClock clock)
    : view_(view), random_(random), clock_(std::move(clock)) {}

void Game::NewGame() {
    if (state_.bet == 0) state_.bet = 1;
    state_.cardSlots = GameState::MakeEmptySlots();
    state_.handOver = false;
    state_.score = kStartingScore;
    random_.Seed(clock_());
    items_.money = kStartingScore;
    items_.bet = state_.bet;
    items_.leftEnabled = true;
    items_.rightEnabled = true;
    items_.leftButton = LeftButton::MoreCard;
    items_.computersHand = false;
    if (observer_) observer_->GameStarted(state_);
    StartHand();
}

void Game::StartHand() {
    state_.cardSlots = GameState::MakeEmptySlots();
    state_.cardCount = 0;
    state_.handTotal = 0;
    view_.Refresh();
    items_.handPoints.reset();
    items_.computerPoints.reset();
    DealCard();
    DealCard();
    items_.result = HandResult::None;
}

void Game::DealCard() {
    state_.cardCount += 1;
    state_.lastCard = DrawCard(random_);
    state_.handTotal =
        AddCardPoints(state_.handTotal, CardPoints(state_.lastCard), state_.cardCount);
    items_.handPoints = state_.handTotal;
    // A twelfth card would be counted but has no slot; it cannot happen, as
    // every card is worth at least 2.
    if (state_.cardCount >= 1 && state_.cardCount <= kCardSlots) {
        state_.cardSlots[state_.cardCount - 1] = state_.lastCard;
    }
    view_.Refresh();
    items_.betEnabled = false;
    items_.finishEnabled = false;
    if (state_.handTotal >= kLeftButtonLimit) items_.leftEnabled = false;
}

void Game::MoreCardOrNew() {
    items_.rightEnabled = true;
    items_.leftButton = LeftButton::MoreCard;
    if (state_.handOver) {
        state_.handOver = false;
        items_.computersHand = false;
        if (state_.score != 0 && state_.score < state_.bet) SetBet(state_.score);
        if (state_.score < 1) {
            if (view_.AskPlayAgain()) {
                state_.score = kStartingScore;
                view_.AskBet();
                // The new game deals its own first hand; dealing another on top
                // would throw that one away and could leave the left button
                // disabled for a hand under 20.
                NewGame();
                return;
            }
            // The program ends once this command has run to its end.
            view_.RequestTerminate();
        }
        StartHand();
    } else if (state_.handTotal >= kLeftButtonLimit) {
        state_.playerTotal = state_.handTotal;
        ComputerTurn();
    } else {
        if (observer_) observer_->PlayerMoved(state_, PlayerMove::Draw);
        DealCard();
    }
}

void Game::PlayerStops() {
    // At 20 points or more More card is off: the Stop is forced, no choice.
    if (observer_ && state_.handTotal < kLeftButtonLimit)
        observer_->PlayerMoved(state_, PlayerMove::Stop);
    state_.playerTotal = state_.handTotal;
    ComputerTurn();
}

namespace {

// The cards dealt so far in this hand.
DealtHand HandOnTable(const GameState& state) {
    DealtHand hand;
    for (int slot = 0; slot < state.cardCount && slot < kCardSlots; ++slot)
        hand.cards.push_back(state.cardSlots[slot]);
    hand.points = state.handTotal;
    return hand;
}

}  // namespace

void Game::ComputerTurn() {
    // The computer's hand takes the player's place on the table.
    const DealtHand playersHand = HandOnTable(state_);
    items_.computersHand = true;
    StartHand();
    // The computer looks only at its own points, even when the player is bust.
    while (state_.handTotal < kComputerStands) DealCard();

    const int player = state_.playerTotal;
    const int computer = state_.handTotal;
    if (PlayerLoses(player, computer)) {
        items_.result = HandResult::Lose;
        state_.score -= state_.bet;
    } else {
        items_.result = HandResult::Win;
        state_.score += state_.bet;
    }
    items_.money = state_.score;
    state_.handOver = true;
    items_.rightEnabled = false;
    items_.leftEnabled = true;
    items_.leftButton = LeftButton::New;
    items_.handPoints = player;
    items_.computerPoints = computer;
    items_.betEnabled = true;
    items_.finishEnabled = true;
    if (observer_) observer_->HandSettled(state_, {playersHand, HandOnTable(state_), items_.result});
}

void Game::SetBet(std::int32_t bet) {
    state_.bet = bet;
    items_.bet = bet;
}

void Game::SetPlayerName(std::string name) { state_.playerName = std::move(name); }

void Game::SetBackIndex(std::int32_t backIndex) { state_.backIndex = backIndex; }

}  // namespace kestrune
