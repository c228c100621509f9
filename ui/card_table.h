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
// three backs, and the odds advisor's line when it has one. The main window's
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

    // Everything the table draws itself, over its background.
    void Paint(QPainter& painter) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawTable(QPainter& painter) const;
    void DrawDeck(QPainter& painter) const;
    void DrawOddsLine(QPainter& painter) const;

    const GameState* state_ = nullptr;
    const DisplayItems* items_ = nullptr;
    const CardImages* images_ = nullptr;
    QString oddsLine_;
    QColor oddsColor_;
};

}  // namespace kestrune
