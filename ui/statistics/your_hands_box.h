// Your hands: every kept hand open to review.
#pragma once

#include <QList>
#include <memory>

#include "history/hand_review.h"
#include "history/hand_history.h"
#include "ui/dialog_frame.h"

namespace Ui {
class TYourHandsBox;
}

namespace kestrune {

class THandListModel;
struct ShownHand;

// "Your hands": the list of every hand kept, newest first, with its cards,
// result, money and each move marked right or wrong, filtered to the hands
// with a mistake or to one game. The chosen hand's decisions are shown below
// it: the hand then, the move taken, each move's exact chance to win, the
// best move and the cost. The rows are read as they come into view, so the
// window opens at once over any history. A screen reader hears each hand and
// each decision as one sentence.
class TYourHandsBox : public TDialog {
    Q_OBJECT

public:
    // `review` and `statistics` (for the list of games) outlive the window.
    TYourHandsBox(history::HandReview& review, history::HandHistory& statistics,
                  QWidget* parent = nullptr);
    ~TYourHandsBox() override;

    // The hand list and its model, for the tests and the benchmarks.
    THandListModel& Model() { return *model_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lists the games in the game list, after "All games".
    void ShowGames();
    // Reads the hands of the filter chosen and shows them from the newest.
    void ShowHands();
    void ShowDecisions(int row);
    // A screen reader hears the chosen hand when the list takes the focus:
    // the view tells it only when the hand changes.
    void TellCurrentHand();

    std::unique_ptr<Ui::TYourHandsBox> ui_;
    history::HandReview& review_;
    history::HandHistory& statistics_;
    THandListModel* model_;
    QList<qint64> gameIds_;  // of the game list, after "All games"
    bool gamesListed_ = false;
};

}  // namespace kestrune
