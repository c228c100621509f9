#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

#include "game/cards.h"
#include "game/hand_flow.h"

namespace kestrune::testing {

// Deals the given cards in order, then fails loudly if asked for more.
class ScriptedCards final : public RandomSource {
public:
    explicit ScriptedCards(std::vector<CardNumber> cards = {}) { Add(cards); }
    void Add(const std::vector<CardNumber>& cards) {
        for (CardNumber card : cards) values_.push_back(static_cast<std::uint32_t>(card - 1));
    }
    void Seed(std::int64_t seconds) override { seeds.push_back(seconds); }
    std::uint32_t Next() override {
        if (values_.empty()) throw std::logic_error("the script of cards has run out");
        const std::uint32_t value = values_.front();
        values_.pop_front();
        return value;
    }
    bool Exhausted() const { return values_.empty(); }
    std::vector<std::int64_t> seeds;

private:
    std::deque<std::uint32_t> values_;
};

// A window that records what the rules asked of it and answers from a script.
class RecordingView final : public TableView {
public:
    void Refresh() override {
        ++refreshes;
        if (onRefresh) onRefresh();
    }
    bool AskPlayAgain() override {
        ++playAgainQuestions;
        return playAgainAnswer;
    }
    void AskBet() override {
        ++betDialogs;
        if (onAskBet) onAskBet();
    }
    void RequestTerminate() override { ++terminateRequests; }

    bool playAgainAnswer = false;
    std::function<void()> onAskBet;
    std::function<void()> onRefresh;
    int refreshes = 0;
    int playAgainQuestions = 0;
    int betDialogs = 0;
    int terminateRequests = 0;
};

}  // namespace kestrune::testing
