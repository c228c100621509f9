// The words for the card pictures that a screen reader says.
#pragma once

#include <QString>

#include "game/cards.h"

namespace kestrune {

// A face in words, e.g. "nine of diamonds" or "king of spades"; 1..52 only.
QString CardName(CardNumber card);

// The motif of a card back in words, e.g. "blue sky with white clouds"; the
// card-back chooser names its radio buttons with these, and the table names
// the pack with them. Empty for an index that is not a back.
QString BackName(int backIndex);

// What a picture of the card list shows: a back's motif, a face's name, or
// empty for an index with no picture.
QString PictureName(int index);

}  // namespace kestrune
