#include "ui/number_texts.h"

#include <QLocale>

namespace kestrune {

QString NumberTexts::Money(const QString& amount) {
    //: An amount of money: the number, then the dollar sign.
    return tr("%1$").arg(amount);
}

QString NumberTexts::Money(std::int32_t amount) { return Money(QString::number(amount)); }

QString NumberTexts::Points(std::optional<std::int32_t> points) {
    return points ? QString::number(*points) : QString();
}

QString NumberTexts::Percent(double fraction, int decimals) {
    //: A chance in percent, e.g. "72.0%".
    return tr("%1%").arg(QLocale().toString(fraction * 100, 'f', decimals));
}

}  // namespace kestrune
