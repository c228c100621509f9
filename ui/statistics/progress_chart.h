// The player's progress drawn: the share of best moves and their cost, block
// by block or game by game.
#pragma once

#include <QColor>
#include <QWidget>

#include "history/coach.h"

class QPainter;

namespace kestrune {

// Two lines from the oldest on the left to the newest on the right, in the
// table's colours: the share of decisions that were the best move, solid, and
// what the others cost, dashed and paler, each on its own scale, labelled on
// its own side. Drawn at the screen's own pixel density; a screen reader gets
// it in words (ProgressWords) as the chart's description.
class TProgressChart : public QWidget {
    Q_OBJECT

public:
    explicit TProgressChart(QWidget* parent = nullptr);

    void SetColors(const QColor& table, const QColor& text);
    void SetProgress(const history::Progress& progress);

    // Everything the chart draws, over its whole rectangle.
    void Paint(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The values drawn, a point each: the share of best moves (0 to 1) and
    // their cost.
    struct Series {
        QList<double> shares;
        QList<double> costs;
    };
    // At most `most` points: with more blocks (or games) than that,
    // neighbouring ones are merged, each point taken over all their decisions.
    Series SeriesFor(int most) const;
    void DrawLabels(QPainter& painter, const QRectF& plot, const Series& series) const;
    void DrawLines(QPainter& painter, const QRectF& plot, const Series& series) const;

    history::Progress progress_;
    QColor tableColor_;
    QColor textColor_;
};

}  // namespace kestrune
