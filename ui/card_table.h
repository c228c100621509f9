// The table of the main window.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

namespace kestrune {

struct GameState;
struct DisplayItems;
struct TableWords;
class CardImages;

// The green table: the cards of the hand in their eleven slots, the pack of
// three backs, the odds advisor's line when it has one, and after a hand the
// line that points out its costliest wrong move. The main window's
// labels, frames and buttons sit on it as child widgets. A screen reader gets
// the same in words (TableAccessible).
class TCardTable : public QWidget {
    Q_OBJECT

public:
    explicit TCardTable(QWidget* parent = nullptr);

    // What the table draws; all three belong to the main window and outlive it.
    void ShowGame(const GameState& state, const DisplayItems& items, const CardImages& images);
    // What the table shows, in words.
    TableWords Words() const;

    // The advisor's line, drawn in `color` on the free band below the second
    // row of slots; an empty line draws nothing.
    void SetOddsLine(const QString& line, const QColor& color);
    QString OddsLine() const { return oddsLine_; }
    // The line on a hand's wrong move, drawn in `color` on the free band
    // between the labels and the first row of slots; empty draws nothing.
    void SetMistakeLine(const QString& line, const QColor& color);
    QString MistakeLine() const { return mistakeLine_; }

    // Everything the table draws itself, over its background.
    void Paint(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawTable(QPainter& painter) const;
    void DrawDeck(QPainter& painter) const;
    static void DrawLine(QPainter& painter, const QRect& band, const QString& line,
                         const QColor& color);

    const GameState* state_ = nullptr;
    const DisplayItems* items_ = nullptr;
    const CardImages* images_ = nullptr;
    QString oddsLine_;
    QColor oddsColor_;
    QString mistakeLine_;
    QColor mistakeColor_;
};

}  // namespace kestrune
