// One game's money drawn hand by hand.
#pragma once

#include <QColor>
#include <QWidget>

#include "history/statistics.h"

class QPainter;

namespace kestrune {

// A line of the money after each hand, from the start on the left to the last
// hand on the right, drawn in the table's colours: the table colour behind, the
// text colour for the line, the start's level and the amounts. It is drawn at
// the screen's own pixel density, never scaled up. A screen reader gets the
// line in words (MoneyLineWords) as the chart's description.
class TMoneyChart : public QWidget {
    Q_OBJECT

public:
    explicit TMoneyChart(QWidget* parent = nullptr);

    void SetColors(const QColor& table, const QColor& text);
    void SetLine(const history::MoneyLine& line);
    const history::MoneyLine& Line() const { return line_; }

    // Everything the chart draws, over its whole rectangle.
    void Paint(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the line is drawn, right of the amounts, whose longest is
    // `amountWidth` wide.
    QRectF PlotArea(qreal amountWidth) const;
    void DrawAmounts(QPainter& painter, const QRectF& plot, qint32 lowest, qint32 highest) const;
    void DrawLine(QPainter& painter, const QRectF& plot, qint32 lowest, qint32 highest) const;

    history::MoneyLine line_;
    QColor tableColor_;
    QColor textColor_;
};

}  // namespace kestrune
