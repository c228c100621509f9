// Export history: the whole history written for a spreadsheet.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "history/hand_review.h"

class QWidget;

namespace kestrune {

class HistoryExportDialog {
    Q_DECLARE_TR_FUNCTIONS(HistoryExportDialog)

public:
    // Asks where to save the hands (Qt's file dialog), writes the hands there
    // and their decisions beside them (DecisionsFileFor), and says how it went.
    static void Run(QWidget* parent, history::HandReview& review);

    // The decisions' file beside a hands file: "hands" in its name becomes
    // "decisions" ("kestrune-hands.csv" → "kestrune-decisions.csv"), and a name
    // without it gets "-decisions" before its suffix.
    static QString DecisionsFileFor(const QString& handsFile);
};

}  // namespace kestrune
