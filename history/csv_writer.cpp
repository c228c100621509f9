#include "history/csv_writer.h"

#include <algorithm>

namespace kestrune::history {

CsvStyle CsvStyle::For(const QLocale& locale) {
    // QLocale gives the decimal point as a string; every locale Qt knows has
    // one character there.
    const QString point = locale.decimalPoint();
    if (point == QLatin1String(",")) return {u';', u','};
    return {};
}

QString CsvStyle::Decimal(double value, int decimals) const {
    QString text = QString::number(value, 'f', decimals);
    if (decimalPoint != u'.') text.replace(u'.', decimalPoint);
    return text;
}

QString CsvWriter::Field(const QString& text) {
    static const QString kSpecial = QStringLiteral(",;\"\r\n");
    const bool quoted = std::any_of(text.begin(), text.end(),
                                    [](QChar c) { return kSpecial.contains(c); });
    if (!quoted) return text;
    QString field = text;
    field.replace(u'"', QStringLiteral("\"\""));
    return u'"' + field + u'"';
}

bool CsvWriter::Row(const QStringList& fields) {
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString& field : fields) quoted.append(Field(field));
    const QByteArray bytes = (quoted.join(separator_) + QStringLiteral("\r\n")).toUtf8();
    return out_.write(bytes) == bytes.size();
}

}  // namespace kestrune::history
