#include "history/csv_writer.h"

#include <algorithm>

namespace kestrune::history {

QString CsvWriter::Field(const QString& text) {
    static const QString kSpecial = QStringLiteral(",\"\r\n");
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
    const QByteArray bytes = (quoted.join(u',') + QStringLiteral("\r\n")).toUtf8();
    return out_.write(bytes) == bytes.size();
}

}  // namespace kestrune::history
