#include "ui/access/card_names.h"

#include <QCoreApplication>
#include <array>

namespace kestrune {

namespace {

constexpr const char* kContext = "CardNames";

// By CardRank: the king is rank 0.
constexpr std::array<const char*, 13> kRanks = {
    QT_TRANSLATE_NOOP("CardNames", "king"),  QT_TRANSLATE_NOOP("CardNames", "ace"),
    QT_TRANSLATE_NOOP("CardNames", "two"),   QT_TRANSLATE_NOOP("CardNames", "three"),
    QT_TRANSLATE_NOOP("CardNames", "four"),  QT_TRANSLATE_NOOP("CardNames", "five"),
    QT_TRANSLATE_NOOP("CardNames", "six"),   QT_TRANSLATE_NOOP("CardNames", "seven"),
    QT_TRANSLATE_NOOP("CardNames", "eight"), QT_TRANSLATE_NOOP("CardNames", "nine"),
    QT_TRANSLATE_NOOP("CardNames", "ten"),   QT_TRANSLATE_NOOP("CardNames", "jack"),
    QT_TRANSLATE_NOOP("CardNames", "queen"),
};

// By Suit.
constexpr std::array<const char*, 4> kSuits = {
    QT_TRANSLATE_NOOP("CardNames", "clubs"),
    QT_TRANSLATE_NOOP("CardNames", "diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "hearts"),
    QT_TRANSLATE_NOOP("CardNames", "spades"),
};

struct Back {
    int index;
    const char* motif;
};

// The motifs card_backs_motifs.h paints, by picture index.
constexpr std::array<Back, 12> kBacks = {{
    {0, QT_TRANSLATE_NOOP("CardNames", "pale green with grey-teal dots")},
    {53, QT_TRANSLATE_NOOP("CardNames", "aqua and teal streaks of light")},
    {54, QT_TRANSLATE_NOOP("CardNames", "red sand dune under a blue sky with a moon")},
    {55, QT_TRANSLATE_NOOP("CardNames", "blue sky with white clouds")},
    {56, QT_TRANSLATE_NOOP("CardNames", "green toy frog on orange")},
    {57, QT_TRANSLATE_NOOP("CardNames", "beach with palm trees")},
    {58, QT_TRANSLATE_NOOP("CardNames", "orange, amber and yellow stripes")},
    {59, QT_TRANSLATE_NOOP("CardNames", "astronaut over the Earth")},
    {60, QT_TRANSLATE_NOOP("CardNames", "magenta glow with pink lights")},
    {61, QT_TRANSLATE_NOOP("CardNames", "mosaic of light-blue squares")},
    {62, QT_TRANSLATE_NOOP("CardNames", "red swirl on white")},
    {63, QT_TRANSLATE_NOOP("CardNames", "striped fish in blue water")},
}};

QString Translated(const char* text) { return QCoreApplication::translate(kContext, text); }

}  // namespace

QString CardName(CardNumber card) {
    //: A card face: rank of suit, e.g. "nine of diamonds".
    return QCoreApplication::translate("CardNames", "%1 of %2")
        .arg(Translated(kRanks[CardRank(card)]),
             Translated(kSuits[static_cast<int>(CardSuit(card))]));
}

QString BackName(int backIndex) {
    for (const Back& back : kBacks) {
        if (back.index == backIndex) return Translated(back.motif);
    }
    return {};
}

QString PictureName(int index) {
    if (index >= 1 && index <= kCardsInPack) return CardName(index);
    return BackName(index);
}

}  // namespace kestrune
