#include "ui/access/card_names.h"

#include <QCoreApplication>
#include <array>

namespace kestrune {

namespace {

constexpr const char* kContext = "CardNames";

// By card number, from 1 (the ace of clubs) to 52 (the king of spades): the
// suits in pack order, each from its ace to its king. Each face is a text of
// its own, as a language may need a rank and a suit to agree (Czech "srdcová
// dáma", "srdcový král") or a compound (German "Herz-Dame").
constexpr std::array<const char*, kCardsInPack> kFaces = {
    QT_TRANSLATE_NOOP("CardNames", "ace of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "two of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "three of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "four of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "five of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "six of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "seven of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "eight of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "nine of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "ten of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "jack of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "queen of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "king of clubs"),
    QT_TRANSLATE_NOOP("CardNames", "ace of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "two of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "three of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "four of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "five of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "six of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "seven of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "eight of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "nine of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "ten of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "jack of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "queen of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "king of diamonds"),
    QT_TRANSLATE_NOOP("CardNames", "ace of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "two of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "three of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "four of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "five of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "six of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "seven of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "eight of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "nine of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "ten of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "jack of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "queen of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "king of hearts"),
    QT_TRANSLATE_NOOP("CardNames", "ace of spades"),
    QT_TRANSLATE_NOOP("CardNames", "two of spades"),
    QT_TRANSLATE_NOOP("CardNames", "three of spades"),
    QT_TRANSLATE_NOOP("CardNames", "four of spades"),
    QT_TRANSLATE_NOOP("CardNames", "five of spades"),
    QT_TRANSLATE_NOOP("CardNames", "six of spades"),
    QT_TRANSLATE_NOOP("CardNames", "seven of spades"),
    QT_TRANSLATE_NOOP("CardNames", "eight of spades"),
    QT_TRANSLATE_NOOP("CardNames", "nine of spades"),
    QT_TRANSLATE_NOOP("CardNames", "ten of spades"),
    QT_TRANSLATE_NOOP("CardNames", "jack of spades"),
    QT_TRANSLATE_NOOP("CardNames", "queen of spades"),
    QT_TRANSLATE_NOOP("CardNames", "king of spades"),
};

struct Back {
    int index;
    const char* motif;
};

// The motifs card_backs_motifs.h paints, by picture index.
constexpr std::array<Back, 12> kBacks = {{
    {0, QT_TRANSLATE_NOOP("CardNames", "pale green with gray-teal dots")},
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

QString CardName(CardNumber card) { return Translated(kFaces[card - 1]); }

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
