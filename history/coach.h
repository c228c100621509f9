#pragma once

#include <QDateTime>
#include <QList>
#include <QtGlobal>
#include <optional>

#include "history/statistics.h"

namespace kestrune::history {

// How often the player took `move` on `points` when the other move was better.
struct MistakeSpot {
    Move move = Move::Stop;
    qint32 points = 0;
    qint64 count = 0;
};

// One answer of a practice: the hand dealt, the move chosen, and whether it
// was the best move.
struct PracticeAnswer {
    QDateTime answered;
    QList<qint32> cards;
    Move move = Move::Stop;
    bool right = false;
};

// Every practice answer kept, apart from the games.
struct PracticeFigures {
    qint64 answered = 0;
    qint64 right = 0;
};

// One point of the progress line: a block of 100 hands (of 1,000 in a long
// history) in the order kept, or one game.
struct ProgressPoint {
    qint64 hands = 0;
    qint64 decisions = 0;
    qint64 bestDecisions = 0;
    double cost = 0.0;  // what the decisions that were not the best cost, in expectation
};

struct Progress {
    enum class By { Blocks, Games };
    By by = By::Blocks;
    QList<ProgressPoint> points;  // the oldest first
};

// What practice and the progress line read and write. The history implements
// it; the tests of the windows give it fixed figures.
class CoachSource {
public:
    virtual ~CoachSource() = default;
    // Each read returns nothing when the history cannot be read.
    virtual std::optional<QList<MistakeSpot>> MistakeCounts() = 0;
    // Keeps a practice answer, never among the games, hands or lifetime
    // figures. False when it could not be kept.
    virtual bool RecordPractice(const PracticeAnswer& answer) = 0;
    virtual std::optional<PracticeFigures> PracticeKept() = 0;
    // By blocks of 100 hands once there are enough of them, else by game;
    // past 100,000 hands by blocks of 1,000 hands.
    virtual std::optional<Progress> ProgressLine() = 0;
};

}  // namespace kestrune::history
