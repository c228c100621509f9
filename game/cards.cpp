#include "game/cards.h"

namespace kestrune {

void MersenneSource::Seed(std::int64_t seconds) {
    engine_.seed(static_cast<std::mt19937::result_type>(seconds));
}

std::uint32_t MersenneSource::Next() { return static_cast<std::uint32_t>(engine_()); }

CardNumber DrawCard(RandomSource& random) {
    return static_cast<CardNumber>(random.Next() % kCardsInPack) + 1;
}

}  // namespace kestrune
