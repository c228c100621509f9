/*
 * Draws a hand's cards in a row from the images given to ShowCards; before the first call nothing
 * is drawn, and each call repaints.
 */
#include "ui/practice/practice_hand.h"

#include <QPainter>

#include "ui/cards/card_images.h"

namespace kestrune {

namespace {

// Card i starts at x = i × 80, so the third card starts at 160.
constexpr int kCardStep = 80;  // as the table's slots: 71 pixels of card, 9 apart

}  // namespace

TPracticeHand::TPracticeHand(QWidget* parent) : QWidget(parent) {}

void TPracticeHand::ShowCards(const CardImages& images, const std::vector<CardNumber>& cards) {
    images_ = &images;
    cards_ = cards;
    update();
}

void TPracticeHand::paintEvent(QPaintEvent* /*event*/) {
    if (images_ == nullptr) return;
    QPainter painter(this);
    for (std::size_t i = 0; i < cards_.size(); ++i)
        images_->DrawPicture(painter, cards_[i], QPoint(int(i) * kCardStep, 0));
}

}  // namespace kestrune
