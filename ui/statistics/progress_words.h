// The player's progress in words, for a screen reader.
#pragma once

#include <QCoreApplication>
#include <QString>

#include "history/coach.h"

namespace kestrune {

// The points of a progress line a listener needs: the share of best moves in
// the first and the last point and the best one (the first of a tie, counted
// from 1), the cost in the first and the last, and the trend.
struct ProgressSummary {
    enum class Trend { Better, Steady, Worse };
    double firstShare = 0;
    double lastShare = 0;
    double bestShare = 0;
    int bestPoint = 0;
    double firstCost = 0;
    double lastCost = 0;
    // By the straight line that fits the shares best (least squares): better
    // or worse when it rises or falls by two points of percentage or more
    // from the first to the last.
    Trend trend = Trend::Steady;

    // The summary of a line of at least one point, each with decisions.
    static ProgressSummary Of(const history::Progress& progress);
};

class ProgressWords {
    Q_DECLARE_TR_FUNCTIONS(ProgressWords)

public:
    // "Best moves by blocks of 100 hands: 62.0% in the first, 81.0% in the
    // last, best 84.0% in block 5. Cost 12.40$ in the first, 3.10$ in the
    // last. You are getting better."
    static QString Of(const history::Progress& progress);
};

}  // namespace kestrune
