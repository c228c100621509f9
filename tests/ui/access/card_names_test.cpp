#include "ui/access/card_names.h"

#include <gtest/gtest.h>

#include <QSet>

#include "ui/cards/card_art.h"

namespace kestrune {
namespace {

// A face is named by rank and suit, with the king at rank 0 and the suits in pack order.
TEST(CardName, RankOfSuit) {
    const std::pair<CardNumber, const char*> cases[] = {
        {1, "ace of clubs"},      {2, "two of clubs"},      {10, "ten of clubs"},
        {13, "king of clubs"},    {14, "ace of diamonds"},  {21, "eight of diamonds"},
        {22, "nine of diamonds"}, {24, "jack of diamonds"}, {38, "queen of hearts"},
        {39, "king of hearts"},   {40, "ace of spades"},    {52, "king of spades"},
    };
    for (const auto& [card, name] : cases) EXPECT_EQ(CardName(card).toStdString(), name) << card;
}

// The 52 faces have 52 different names.
TEST(CardName, EveryFaceHasItsOwnName) {
    QSet<QString> names;
    for (CardNumber card = 1; card <= kCardsInPack; ++card) names.insert(CardName(card));
    EXPECT_EQ(names.size(), kCardsInPack);
}

// Each of the twelve backs has a name of its own; other indices have none.
TEST(BackName, EveryBackAndNothingElse) {
    QSet<QString> names;
    for (int back : kBackIndices) {
        EXPECT_FALSE(BackName(back).isEmpty()) << back;
        names.insert(BackName(back));
    }
    EXPECT_EQ(names.size(), static_cast<qsizetype>(kBackIndices.size()));
    EXPECT_EQ(BackName(55).toStdString(), "blue sky with white clouds");
    EXPECT_EQ(BackName(0).toStdString(), "pale green with gray-teal dots");
    for (int other : {-1, 1, 22, 52, 64}) EXPECT_TRUE(BackName(other).isEmpty()) << other;
}

// A picture index names a face, a back or nothing, as the picture list draws them.
TEST(PictureName, FaceBackOrNothing) {
    const std::pair<int, const char*> cases[] = {
        {22, "nine of diamonds"},
        {52, "king of spades"},
        {53, "aqua and teal streaks of light"},
        {63, "striped fish in blue water"},
        {0, "pale green with gray-teal dots"},
        {-100, ""},
        {64, ""},
    };
    for (const auto& [index, name] : cases)
        EXPECT_EQ(PictureName(index).toStdString(), name) << index;
}

}  // namespace
}  // namespace kestrune
