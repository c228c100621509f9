// The Statistics window.
#pragma once

#include <QColor>
#include <QList>
#include <memory>
#include <optional>

#include "history/hand_history.h"
#include "history/hand_review.h"
#include "ui/dialog_frame.h"
#include "ui/statistics/game_list_model.h"

class QLabel;
class QWidget;
namespace Ui {
class TStatisticsBox;
}

namespace kestrune {

class TYourHandsBox;

// "Statistics": the lifetime figures of every recorded hand, how the player's
// decisions compared with the best move, and one game's money hand by hand,
// chosen from the list of games. Read from the history each time it is shown;
// what cannot be read, or has not been played, is said in words. Reset
// statistics forgets the history after the player confirms. Below, the
// player's progress drawn and the practice answers kept, apart.
class TStatisticsBox : public TDialog {
    Q_OBJECT

public:
    // `history` outlives the window.
    explicit TStatisticsBox(history::HandHistory& history, QWidget* parent = nullptr);
    ~TStatisticsBox() override;

    // The table's colours, which the money chart is drawn in.
    void SetChartColors(const QColor& table, const QColor& text);
    // Where Your hands and Export history read the hands; until set (or
    // without hands) their buttons are not shown. `review` outlives the window.
    void SetReview(history::HandReview* review);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Reads the history and shows it.
    void ShowFigures();
    void ShowLifetime(const history::Lifetime& figures);
    void ShowDecisions(const history::Lifetime& figures);
    // The newest games in the list, more as it is scrolled.
    void ShowGames();
    void ShowGame(int listIndex);
    void ShowProgress();
    void ShowPractice();
    // Shows `message` in a section instead of its figures; an empty message
    // shows the figures.
    static void ShowInstead(QWidget& figures, QLabel& messageLabel, const QString& message);
    void ResetClick();
    void YourHandsClick();
    void ExportClick();

    std::unique_ptr<Ui::TStatisticsBox> ui_;
    history::HandHistory& history_;
    GameListModel* gameList_;  // the games as the list shows them
    history::HandReview* review_ = nullptr;
    std::unique_ptr<TYourHandsBox> yourHands_;  // made when first opened
};

}  // namespace kestrune
