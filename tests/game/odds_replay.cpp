#include "tests/game/odds_replay.h"

#include <algorithm>
#include <stdexcept>

namespace kestrune::testing {

namespace {

// Deals every sequence of ranks in turn, one card of each rank (the clubs: ace
// to king). A hand takes cards from the front of the current sequence, which
// grows with aces as needed; Advance() then moves on to the next sequence the
// way an odometer does, so every way a hand can go is dealt exactly once.
class EveryRankSequence final : public RandomSource {
public:
    void Seed(std::int64_t) override {}
    std::uint32_t Next() override {
        if (used_ == ranks_.size()) ranks_.push_back(0);
        return ranks_[used_++];
    }
    int Used() const { return static_cast<int>(used_); }
    std::vector<CardNumber> Dealt() const {
        std::vector<CardNumber> cards;
        for (std::size_t i = 0; i < used_; ++i)
            cards.push_back(static_cast<CardNumber>(ranks_[i]) + 1);
        return cards;
    }
    bool Advance() {
        ranks_.resize(used_);
        used_ = 0;
        while (!ranks_.empty() && ranks_.back() == 12) ranks_.pop_back();
        if (ranks_.empty()) return false;
        ++ranks_.back();
        return true;
    }

private:
    std::vector<std::uint32_t> ranks_;
    std::size_t used_ = 0;
};

}  // namespace

Wide PowerOf13(int exponent) {
    Wide power = 1;
    for (int i = 0; i < exponent; ++i) power *= 13;
    return power;
}

const ComputerHands& EveryComputerHand() {
    static const ComputerHands hands = [] {
        ComputerHands all;
        EveryRankSequence ranks;
        RecordingView view;
        Game game(view, ranks, [] { return std::int64_t{0}; });
        do {
            game.PlayerStops();
            const int cards = ranks.Used();
            if (cards > ComputerHands::kUnitDraws || game.State().cardCount != cards) {
                throw std::logic_error("the computer's hand took more cards than it shows");
            }
            const int points = game.State().handTotal;
            all.weight[points] += PowerOf13(ComputerHands::kUnitDraws - cards);
            if (!all.example.contains(points)) all.example[points] = ranks.Dealt();
            all.mostCards = std::max(all.mostCards, cards);
        } while (ranks.Advance());
        return all;
    }();
    return hands;
}

const ReplayedOdds& HandReplay::Dealt(CardNumber first, CardNumber second) {
    Game game = Fresh();
    cards_.Add({first, second});
    game.NewGame();
    return Odds(game);
}

ReplayedOdds HandReplay::OneCard(CardNumber first) {
    Game game = Fresh();
    cards_.Add({first});
    game.DealCard();
    ReplayedOdds odds{WinOnStop(game), OverIfDraw(game), {}, BestMove::Draw};
    for (CardNumber second = 1; second <= kCardsInPack; ++second) {
        odds.winWithBestPlay = odds.winWithBestPlay + Dealt(first, second).winWithBestPlay.Over(52);
    }
    return odds;
}

Fraction HandReplay::FromDeal() {
    Fraction win;
    for (CardNumber first = 1; first <= kCardsInPack; ++first) {
        win = win + OneCard(first).winWithBestPlay.Over(52);
    }
    return win;
}

// Stopping or drawing, whichever wins more often; drawing only while the game
// keeps the left button on.
const ReplayedOdds& HandReplay::Odds(const Game& game) {
    const Key key{game.State().handTotal, game.State().cardCount};
    if (const auto found = seen_.find(key); found != seen_.end()) return found->second;
    ReplayedOdds odds{WinOnStop(game), OverIfDraw(game), {}, BestMove::Stop};
    odds.winWithBestPlay = odds.winIfStop;
    if (game.Items().leftEnabled) {
        Fraction draw;
        for (CardNumber card = 1; card <= kCardsInPack; ++card) {
            Game next = game;
            cards_.Add({card});
            next.MoreCardOrNew();
            draw = draw + Odds(next).winWithBestPlay.Over(52);
        }
        if (odds.winIfStop < draw) {
            odds.winWithBestPlay = draw;
            odds.best = BestMove::Draw;
        }
    }
    return seen_[key] = odds;
}

// Settles the hand against one computer's hand of each final total, and reads
// the result the game shows.
Fraction HandReplay::WinOnStop(const Game& game) {
    const ComputerHands& computer = EveryComputerHand();
    Fraction win;
    for (const auto& [points, cards] : computer.example) {
        Game settled = game;
        cards_.Add(cards);
        settled.PlayerStops();
        if (!cards_.Exhausted() || settled.State().handTotal != points) {
            throw std::logic_error("the computer did not play the hand it was dealt");
        }
        if (settled.Items().result == HandResult::Win) {
            win = win + Fraction(computer.weight.at(points), PowerOf13(ComputerHands::kUnitDraws));
        }
    }
    return win;
}

Fraction HandReplay::OverIfDraw(const Game& game) {
    int over = 0;
    for (CardNumber card = 1; card <= kCardsInPack; ++card) {
        Game next = game;
        cards_.Add({card});
        next.DealCard();
        if (next.State().handTotal > 21) ++over;
    }
    return {static_cast<Wide>(over), kCardsInPack};
}

}  // namespace kestrune::testing
