#pragma once

#include <QChar>
#include <QIODevice>
#include <QLocale>
#include <QStringList>

namespace kestrune::history {

// How a spreadsheet of the player's region reads CSV: where numbers are
// written "0.5" fields are apart by commas; where they are written "0,5" by
// semicolons, as Excel there writes and reads them.
struct CsvStyle {
    QChar separator = u',';
    QChar decimalPoint = u'.';

    static CsvStyle For(const QLocale& locale);
    // `value` with `decimals` digits after this style's decimal point and no
    // group separators: "0.6474" or "0,6474".
    QString Decimal(double value, int decimals) const;
};

// Rows of a CSV file as RFC 4180 has them, in UTF-8: each row ended by CR LF,
// a field that holds a quote or a line break quoted with its quotes doubled.
// A field with a comma or a semicolon is quoted whichever separates the
// fields, since LibreOffice splits on both unless told otherwise.
class CsvWriter {
public:
    CsvWriter(QIODevice& out, QChar separator) : out_(out), separator_(separator) {}
    // False once a write has failed.
    bool Row(const QStringList& fields);

    static QString Field(const QString& text);

private:
    QIODevice& out_;
    QChar separator_;
};

}  // namespace kestrune::history
