#pragma once

#include <QIODevice>
#include <QStringList>

namespace kestrune::history {

// Rows of a CSV file as RFC 4180 has them: fields apart by commas, each row
// ended by CR LF, a field that holds a comma, a quote or a line break quoted
// with its quotes doubled; in UTF-8.
class CsvWriter {
public:
    explicit CsvWriter(QIODevice& out) : out_(out) {}
    // False once a write has failed.
    bool Row(const QStringList& fields);

    static QString Field(const QString& text);

private:
    QIODevice& out_;
};

}  // namespace kestrune::history
