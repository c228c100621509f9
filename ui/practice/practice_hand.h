// The cards of a practice hand, drawn in a row.
#pragma once

#include <QWidget>
#include <vector>

#include "game/cards.h"

namespace kestrune {

class CardImages;

// Draws the hand's cards side by side from the game's card pictures, on the
// window's background. The window says the cards in words.
class TPracticeHand : public QWidget {
    Q_OBJECT

public:
    explicit TPracticeHand(QWidget* parent = nullptr);

    // `images` belong to the main window and outlive this one.
    void ShowCards(const CardImages& images, const std::vector<CardNumber>& cards);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const CardImages* images_ = nullptr;
    std::vector<CardNumber> cards_;
};

}  // namespace kestrune
