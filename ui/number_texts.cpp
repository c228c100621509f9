#include "ui/number_texts.h"

#include <QLocale>

namespace kestrune {

QString NumberTexts::Money(const QString& amount) {
    //: An amount of money: the number, then the dollar sign.
    return tr("%1$").arg(amount);
}

QString NumberTexts::MoneyItem(const std::string& item) {
    QString amount = QString::fromStdString(item);
    if (amount.endsWith(QLatin1Char('$'))) amount.chop(1);
    return Money(amount);
}

QString NumberTexts::Percent(double fraction, int decimals) {
    //: A chance in percent, e.g. "72.0%".
    return tr("%1%").arg(QLocale().toString(fraction * 100, 'f', decimals));
}

}  // namespace kestrune
