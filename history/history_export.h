#pragma once

#include <QSqlDatabase>
#include <QString>

#include "history/hand_review.h"

namespace kestrune::history {

// Writes the whole history for a spreadsheet, from one read of it: every hand
// to `handsFile` and every decision of those hands to `decisionsFile`. Both
// are CSV (history/csv_writer.h) with one header row, in UTF-8 with a byte
// order mark, which spreadsheets need to tell UTF-8 from their local code
// page. Numbers and separators follow the spreadsheets of the default
// locale's region (CsvStyle), so that the files open there as they are;
// times are local with their offset (ISO 8601). Columns and words are the
// same in every language, so that a sheet built on them works in any.
ExportOutcome ExportHistory(QSqlDatabase& db, const QString& handsFile,
                            const QString& decisionsFile);

// A card as the export writes it: rank and suit, "10♥", "K♠", "A♣"; "?" for
// a number that is no card.
QString CardCode(CardNumber card);
// A moment in local time with its offset from UTC: "2026-12-13T18:05:00+03:00".
QString TimeWithOffset(const QDateTime& time);

}  // namespace kestrune::history
