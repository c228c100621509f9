#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <optional>

#include "store/stored_values.h"

namespace kestrune {

// One place of the high-score table, texts as stored (the dialog adds "$").
struct ScoreRow {
    QString name;
    QString score;
};

using ScoreRows = std::array<ScoreRow, kScorePlaces>;

// Puts a finished game's score into the six-place table, if it reaches the
// sixth score: an equal score goes above the stored one, the places below move
// down as stored texts and the old sixth drops out. The read and the write run
// under the inter-process lock, so two copies of the game finishing at once
// both land. The moved places and the new one are written together or not at
// all. Throws ConversionError for a stored score that is not a number (before
// anything is written) and StoreError for a failed read or write. Returns the
// place the score took, 1 to 6, or nullopt when it was too low for the table.
std::optional<int> RecordScore(std::int32_t score, const QString& playerName);

// The six places for display, best first; nullopt when the key does not open.
std::optional<ScoreRows> ReadScoreRows();

}  // namespace kestrune
