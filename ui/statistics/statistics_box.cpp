#include "ui/statistics/statistics_box.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "ui/fonts.h"
#include "ui/practice/practice_texts.h"
#include "ui/statistics/history_export_dialog.h"
#include "ui/statistics/money_chart.h"
#include "ui/statistics/progress_chart.h"
#include "ui/statistics/statistics_texts.h"
#include "ui/statistics/your_hands_box.h"
#include "ui/translations.h"
#include "ui_statistics_box.h"

namespace kestrune {

using history::GameSummary;
using history::Lifetime;
using Texts = StatisticsTexts;

TStatisticsBox::TStatisticsBox(history::HandHistory& history, QWidget* parent)
    : TDialog(QPoint(153, 60), QSize(760, 612), parent),
      ui_(std::make_unique<Ui::TStatisticsBox>()),
      history_(history),
      gameList_(new GameListModel(this)) {
    InstallEnglishPluralForms();
    SetUpControls(*this, [this] { ui_->setupUi(this); });
    SetDefaultButton(ui_->BitBtn1, mrOk);
    SetEscapeButton(ui_->BitBtn1);  // Esc closes it, as it closes every other dialog
    // Each caption has its figure as its buddy (statistics_box.ui), so that a
    // screen reader reads the figure with the caption before it. The lifetime
    // figures stand right-aligned, and a bold "$" reaches a pixel past its
    // advance: keep it inside the label.
    for (const QLabel* caption : ui_->LifetimeFigures->findChildren<QLabel*>()) {
        if (auto* value = qobject_cast<QLabel*>(caption->buddy())) value->setContentsMargins(0, 0, 2, 0);
    }
    // The list's size is the form's: no need to measure every game's name.
    ui_->GameList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    ui_->GameList->setModel(gameList_);
    if (auto* view = qobject_cast<QListView*>(ui_->GameList->view())) view->setUniformItemSizes(true);
    connect(ui_->ResetButton, &QPushButton::clicked, this, &TStatisticsBox::ResetClick);
    connect(ui_->YourHandsButton, &QPushButton::clicked, this, &TStatisticsBox::YourHandsClick);
    connect(ui_->ExportButton, &QPushButton::clicked, this, &TStatisticsBox::ExportClick);
    connect(ui_->GameList, &QComboBox::currentIndexChanged, this, &TStatisticsBox::ShowGame);
    ui_->BitBtn1->setFocus();
}

TStatisticsBox::~TStatisticsBox() = default;

void TStatisticsBox::SetChartColors(const QColor& table, const QColor& text) {
    ui_->MoneyChart->SetColors(table, text);
    ui_->ProgressChart->SetColors(table, text);
}

void TStatisticsBox::SetReview(history::HandReview* review) { review_ = review; }

void TStatisticsBox::showEvent(QShowEvent* event) {
    // Fresh figures at every showing: hands may have been played meanwhile.
    ShowFigures();
    TDialog::showEvent(event);
}

void TStatisticsBox::ShowFigures() {
    const std::optional<Lifetime> figures = history_.LifetimeFigures();
    const bool played = figures && figures->hands > 0;
    QString unplayed;
    if (!figures)
        unplayed = Texts::Unreadable();
    else if (!played)
        unplayed = Texts::NothingPlayed();
    // A screen reader hears the gist as the window opens.
    setAccessibleDescription(played ? Texts::Summary(*figures) : unplayed);
    ShowInstead(*ui_->LifetimeFigures, *ui_->LifetimeMessage, unplayed);
    ShowInstead(*ui_->DecisionFigures, *ui_->DecisionsMessage, unplayed);
    ShowInstead(*ui_->MoneyFigures, *ui_->MoneyMessage, unplayed);
    ui_->ResetButton->setEnabled(played);
    ShowPractice();
    ShowInstead(*ui_->ProgressChart, *ui_->ProgressMessage, unplayed);
    ui_->YourHandsButton->setVisible(review_ != nullptr && played);
    ui_->ExportButton->setVisible(review_ != nullptr && played);
    if (!played) return;
    ShowProgress();
    ShowLifetime(*figures);
    ShowDecisions(*figures);
    ShowGames();
}

void TStatisticsBox::ShowInstead(QWidget& figures, QLabel& messageLabel, const QString& message) {
    messageLabel.setText(message);
    messageLabel.setVisible(!message.isEmpty());
    figures.setVisible(message.isEmpty());
}

void TStatisticsBox::ShowLifetime(const Lifetime& figures) {
    ui_->GamesValue->setText(Texts::Count(figures.games));
    ui_->HandsValue->setText(Texts::Count(figures.hands));
    ui_->WonValue->setText(Texts::Count(figures.won));
    ui_->LostValue->setText(Texts::Count(figures.lost));
    ui_->WinRateValue->setText(Texts::WinRate(figures));
    ui_->BestPlayValue->setText(Texts::BestPlayWinRate());
    ui_->MoneyWonValue->setText(Texts::Money(figures.moneyWon));
    ui_->MoneyLostValue->setText(Texts::Money(figures.moneyLost));
    ui_->BiggestWinValue->setText(Texts::Money(figures.biggestWin));
    ui_->BiggestLossValue->setText(Texts::Money(figures.biggestLoss));
    // Only a finished game has a final money: until then, say so.
    ui_->BestFinalValue->setText(figures.anyGameFinished ? Texts::Money(figures.bestFinalMoney)
                                                         : Texts::NoGameFinished());
    ui_->WinningStreakValue->setText(Texts::Hands(figures.longestWinningStreak));
    ui_->LosingStreakValue->setText(Texts::Hands(figures.longestLosingStreak));
}

void TStatisticsBox::ShowDecisions(const Lifetime& figures) {
    const bool decided = figures.decisions > 0;
    ShowInstead(*ui_->DecisionFigures, *ui_->DecisionsMessage,
                decided ? QString() : Texts::NoDecisions());
    if (!decided) return;
    ui_->BestMovesValue->setText(Texts::BestMoveShare(figures));
    ui_->CommonMistakeValue->setText(Texts::CommonMistake(figures.commonMistake));
    ui_->ExpectedCostValue->setText(Texts::ExpectedMoney(figures.expectedCost));
}

void TStatisticsBox::ShowGames() {
    const QSignalBlocker quiet(ui_->GameList);
    const bool read = gameList_->ReadFrom([this](qint64 beforeId, int count) {
        return history_.GamesBefore(beforeId, count);
    });
    const QList<GameSummary>& listed = gameList_->Games();
    QString message;
    if (!read)
        message = Texts::Unreadable();
    else if (listed.isEmpty())
        message = Texts::NothingPlayed();
    ShowInstead(*ui_->MoneyFigures, *ui_->MoneyMessage, message);
    // The game in play, else the newest.
    const auto inPlay = std::find_if(listed.cbegin(), listed.cend(),
                                     [](const GameSummary& game) { return game.inPlay; });
    ui_->GameList->setCurrentIndex(listed.isEmpty()           ? -1
                                   : inPlay != listed.cend() ? int(inPlay - listed.cbegin())
                                                             : 0);
    ShowGame(ui_->GameList->currentIndex());
}

void TStatisticsBox::ShowGame(int listIndex) {
    std::optional<history::MoneyLine> line;
    const QList<GameSummary>& listed = gameList_->Games();
    if (listIndex >= 0 && listIndex < listed.size()) line = history_.MoneyOf(listed[listIndex].id);
    ShowInstead(*ui_->MoneyChart, *ui_->LineMessage, line ? QString() : Texts::Unreadable());
    ui_->MoneyChart->SetLine(line.value_or(history::MoneyLine()));
    // The list carries the line in words, for a screen reader on the list.
    ui_->GameList->setAccessibleDescription(ui_->MoneyChart->accessibleDescription());
}

void TStatisticsBox::ShowProgress() {
    const std::optional<history::Progress> progress = history_.ProgressLine();
    QString message;
    if (!progress)
        message = Texts::Unreadable();
    else if (progress->points.isEmpty())
        message = Texts::NoDecisions();
    ShowInstead(*ui_->ProgressChart, *ui_->ProgressMessage, message);
    ui_->ProgressChart->SetProgress(progress.value_or(history::Progress()));
}

void TStatisticsBox::ShowPractice() {
    const std::optional<history::PracticeFigures> kept = history_.PracticeKept();
    if (!kept)
        ui_->PracticeSummary->setText(Texts::Unreadable());
    else if (kept->answered == 0)
        ui_->PracticeSummary->setText(PracticeTexts::NoneKept());
    else
        ui_->PracticeSummary->setText(PracticeTexts::Kept(kept->answered, kept->right));
}

void TStatisticsBox::ResetClick() {
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, tr("Reset statistics"),
        tr("Forget every game and hand you have played? The statistics start again from "
           "zero, and this cannot be undone."),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    // The focus would come back to Reset, which would then be the default
    // button: Enter would ask the question again. OK is the default again.
    ui_->BitBtn1->setFocus();
    if (answer != QMessageBox::Yes) return;
    if (!history_.Reset()) {
        QMessageBox::warning(this, tr("Reset statistics"),
                             tr("The statistics could not be reset: your hand history "
                                "could not be changed."));
    }
    ShowFigures();
}

void TStatisticsBox::YourHandsClick() {
    if (!yourHands_) yourHands_ = std::make_unique<TYourHandsBox>(*review_, history_, this);
    yourHands_->exec();
}

void TStatisticsBox::ExportClick() { HistoryExportDialog::Run(this, *review_); }

}  // namespace kestrune
