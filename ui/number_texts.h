// Money, points and chances written the way the session's language writes them.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <cstdint>
#include <optional>

namespace kestrune {

// The patterns are texts to translate: English writes "100$" and "72.0%",
// Russian "100 $" and "72,0 %" with a no-break space.
class NumberTexts {
    Q_DECLARE_TR_FUNCTIONS(NumberTexts)

public:
    // An amount of money given as its digits, as the high-score table stores it.
    static QString Money(const QString& amount);
    // An amount of money of the game.
    static QString Money(std::int32_t amount);
    // Points as the bare number; none as no text.
    static QString Points(std::optional<std::int32_t> points);
    // A chance as a percentage with one decimal (or `decimals`), in the
    // session's number format.
    static QString Percent(double fraction, int decimals = 1);
};

}  // namespace kestrune
