#include "history/exact_text.h"

#include <QStringList>
#include <algorithm>

namespace kestrune::history {
namespace {

QString DecimalText(UInt128 number) {
    QString digits;
    do {
        const auto [rest, digit] = UInt128::Divide(number, 10);
        digits += QChar(u'0' + static_cast<char16_t>(digit.Low()));
        number = rest;
    } while (number != UInt128());
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace

QString ExactText(Chance chance) {
    return DecimalText(chance.Numerator()) + u'/' + DecimalText(Chance::kDenominator);
}

QString CardsText(const QList<qint32>& cards) {
    QStringList numbers;
    for (qint32 card : cards) numbers.append(QString::number(card));
    return numbers.join(u',');
}

}  // namespace kestrune::history
