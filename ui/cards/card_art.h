#pragma once

#include <array>

#include "game/cards.h"

class QPainter;

namespace kestrune {

// Every card picture, face or back, in logical pixels.
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;

// The picture indices of the twelve card backs, in the order the card-back
// chooser shows them (two rows of six).
inline constexpr std::array<int, 12> kBackIndices = {54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 53, 0};

// Painters of the card artwork. Each paints one whole card, opaque, into the
// kCardWidth × kCardHeight logical pixels at the painter's origin; the caller
// scales the painter for high-density screens.
void PaintFace(QPainter& painter, CardNumber card);  // 1..52
void PaintBack(QPainter& painter, int backIndex);    // 0 and 53..63

}  // namespace kestrune
