#include "ui/statistics/your_hands_box.h"

#include <QAccessible>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <array>

#include "game/odds.h"
#include "ui/fonts.h"
#include "ui/statistics/hand_list_model.h"
#include "ui/statistics/hand_texts.h"
#include "ui/statistics/move_marks.h"
#include "ui/statistics/statistics_texts.h"
#include "ui/translations.h"
#include "ui_your_hands_box.h"

namespace kestrune {
namespace {

constexpr int kRowHeight = 20;
// The columns' widths, in the order of THandListModel::Column.
constexpr std::array<int, THandListModel::ColumnCount> kHandColumnWidths{
    70, 112, 46, 54, 126, 132, 84, 90, 200, 60};

enum DecisionColumn { Then, Taken, StopWins, DrawWins, Best, Cost, DecisionColumnCount };
constexpr std::array<int, DecisionColumnCount> kDecisionColumnWidths{220, 140, 140, 150, 150, 80};

void SetUpTable(QTableView& table) {
    table.setSelectionBehavior(QAbstractItemView::SelectRows);
    table.setSelectionMode(QAbstractItemView::SingleSelection);
    table.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the table for the next control; the arrows move in it.
    table.setTabKeyNavigation(false);
    table.setWordWrap(false);
    table.verticalHeader()->hide();
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(kRowHeight);
    table.horizontalHeader()->setHighlightSections(false);
    table.horizontalHeader()->setStretchLastSection(true);
}

// The widths laid out for English, each widened where its column's caption
// needs more, as a longer translation ("Karten des Computers") does.
template <std::size_t Columns>
void SetWidths(QTableView& table, const std::array<int, Columns>& widths) {
    const QHeaderView& header = *table.horizontalHeader();
    for (std::size_t column = 0; column < Columns; ++column)
        table.setColumnWidth(int(column), std::max(widths[column], header.sectionSizeHint(int(column))));
}

// Widens `column` to hold the widest of `texts` as a cell shows it: with the
// style's margin on each side and the grid's line.
void WidenToTexts(QTableView& table, int column, const QStringList& texts) {
    const int margin = table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, table.fontMetrics().horizontalAdvance(text));
    table.setColumnWidth(column, std::max(table.columnWidth(column), widest + 2 * margin + 2));
}

// Takes what the widened columns need beyond the list's width from the
// `elastic` one, down to `minimum`, so that every column stays in view; the
// elastic one keeps its whole text in a tooltip.
void KeepInView(QTableView& table, int elastic, int minimum) {
    int total = 0;
    for (int column = 0; column < table.horizontalHeader()->count(); ++column)
        total += table.columnWidth(column);
    const int room = table.width() - 2 * table.frameWidth() -
                     table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table);
    if (total > room)
        table.setColumnWidth(elastic, std::max(minimum, table.columnWidth(elastic) - (total - room)));
}

// The times a hand can show, of another year (the longer form), one in each
// month: each language writes them its own way.
QStringList LongestTimes() {
    QStringList times;
    for (int month = 1; month <= 12; ++month)
        times << HandTexts::When(QDateTime(QDate(2000, month, 28), QTime(23, 59)));
    return times;
}

// The moves a decision can show, with their marks, on the widest points.
QStringList LongestMoves() {
    QStringList moves;
    for (const PlayerMove move : {PlayerMove::Draw, PlayerMove::Stop})
        moves << HandTexts::Move(move, 18) + QStringLiteral(" ✗");
    return moves;
}

// A cell of a decision; its first cell carries the whole decision for a
// screen reader (`sentence`), the others say nothing (see THandListModel).
QTableWidgetItem* Cell(const QString& text, const QString& sentence, bool right = false) {
    auto* item = new QTableWidgetItem(text);
    item->setData(Qt::AccessibleTextRole, sentence.isEmpty() ? QStringLiteral(" ") : sentence);
    item->setTextAlignment(Qt::AlignVCenter | (right ? Qt::AlignRight : Qt::AlignLeft));
    return item;
}

}  // namespace

TYourHandsBox::TYourHandsBox(history::HandReview& review, history::HandHistory& statistics,
                             QWidget* parent)
    : TDialog(QPoint(40, 60), QSize(1040, 560), parent),
      ui_(std::make_unique<Ui::TYourHandsBox>()),
      review_(review),
      statistics_(statistics),
      model_(new THandListModel(this)) {
    InstallEnglishPluralForms();
    SetUpControls(*this, [this] { ui_->setupUi(this); });
    SetCancelButton(ui_->BitBtn1, mrCancel);  // Esc closes the window too
    SetUpTable(*ui_->HandList);
    ui_->HandList->setModel(model_);
    SetWidths(*ui_->HandList, kHandColumnWidths);
    WidenToTexts(*ui_->HandList, THandListModel::When, LongestTimes());
    KeepInView(*ui_->HandList, THandListModel::Moves, kHandColumnWidths[THandListModel::Moves] / 2);
    SetUpTable(*ui_->DecisionList);
    ui_->DecisionList->setColumnCount(DecisionColumnCount);
    ui_->DecisionList->setHorizontalHeaderLabels(
        {//: Column of a hand's decisions: the cards and points when the move was made.
         tr("Your cards at the time"), tr("Move"),
         //: Column of a hand's decisions: the chance to win (not winnings) on stopping.
         tr("Chance to win on Stop"),
         //: Column of a hand's decisions: the chance to win (not winnings) on another card.
         tr("Chance to win on another card"), tr("Best move"), tr("Cost")});
    SetWidths(*ui_->DecisionList, kDecisionColumnWidths);
    WidenToTexts(*ui_->DecisionList, Taken, LongestMoves());
    WidenToTexts(*ui_->DecisionList, Best, {HandTexts::BestMove(BestMove::Draw),
                                            HandTexts::BestMove(BestMove::Stop)});
    auto* marks = new MoveMarkDelegate(this);
    ui_->HandList->setItemDelegateForColumn(THandListModel::Moves, marks);
    ui_->DecisionList->setItemDelegateForColumn(Taken, marks);
    connect(ui_->HandList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowDecisions(current.row()); });
    connect(ui_->ShowList, &QComboBox::currentIndexChanged, this, &TYourHandsBox::ShowHands);
    connect(ui_->GameList, &QComboBox::currentIndexChanged, this, &TYourHandsBox::ShowHands);
    ui_->GameList->installEventFilter(this);
    ui_->HandList->installEventFilter(this);
}

TYourHandsBox::~TYourHandsBox() = default;

void TYourHandsBox::showEvent(QShowEvent* event) {
    // Fresh at every showing: hands may have been played meanwhile. The
    // games are listed when the list is first reached: a long history has
    // thousands, and the window opens without reading them.
    gamesListed_ = false;
    {
        const QSignalBlocker quiet(ui_->GameList);
        ui_->GameList->clear();
        ui_->GameList->addItem(tr("All games"));
    }
    ShowHands();
    ui_->HandList->setFocus();
    TDialog::showEvent(event);
}

bool TYourHandsBox::eventFilter(QObject* watched, QEvent* event) {
    const bool reached = event->type() == QEvent::FocusIn ||
                         event->type() == QEvent::MouseButtonPress ||
                         event->type() == QEvent::Wheel;
    if (watched == ui_->GameList && reached && !gamesListed_) ShowGames();
    // After the list's own news of the focus, which would come over it.
    if (watched == ui_->HandList && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, &TYourHandsBox::TellCurrentHand);
    return TDialog::eventFilter(watched, event);
}

void TYourHandsBox::TellCurrentHand() {
    const QModelIndex current = ui_->HandList->currentIndex().siblingAtColumn(0);
    if (!current.isValid() || !QAccessible::isActive()) return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(ui_->HandList);
    QAccessibleTableInterface* table = list != nullptr ? list->tableInterface() : nullptr;
    QAccessibleInterface* cell =
        table != nullptr ? table->cellAt(current.row(), current.column()) : nullptr;
    if (cell == nullptr) return;
    QAccessibleEvent focus(ui_->HandList, QAccessible::Focus);
    focus.setChild(list->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}

void TYourHandsBox::ShowGames() {
    gamesListed_ = true;
    const std::optional<QList<history::GameSummary>> games = statistics_.Games();
    QStringList items{tr("All games")};
    gameIds_.clear();
    for (const history::GameSummary& game : games.value_or(QList<history::GameSummary>())) {
        items.append(StatisticsTexts::GameItem(game));
        gameIds_.append(game.id);
    }
    const QSignalBlocker quiet(ui_->GameList);
    ui_->GameList->clear();
    ui_->GameList->addItems(items);
    ui_->GameList->setCurrentIndex(0);
}

void TYourHandsBox::ShowHands() {
    history::HandFilter filter;
    filter.mistakesOnly = ui_->ShowList->currentIndex() == 1;
    const int game = ui_->GameList->currentIndex() - 1;
    if (game >= 0 && game < gameIds_.size()) filter.gameId = gameIds_[game];
    std::unique_ptr<history::HandPages> pages = review_.Hands(filter);
    const qint64 count = pages ? pages->Count() : 0;
    QString message;
    if (!pages) {
        message = StatisticsTexts::Unreadable();
    } else if (count == 0) {
        //: In place of the list of hands when the chosen filter leaves none.
        message = filter.mistakesOnly ? tr("No hands with mistakes.") : StatisticsTexts::NothingPlayed();
    }
    //: How many hands the list holds, e.g. "1,000,000 hands".
    ui_->CountLabel->setText(pages ? tr("%Ln hand(s)", nullptr, int(count)) : QString());
    model_->SetPages(std::move(pages));
    ui_->HandsMessage->setText(message);
    ui_->HandsMessage->setVisible(!message.isEmpty());
    ui_->HandList->setAccessibleDescription(message);
    if (count > 0) {
        ui_->HandList->setCurrentIndex(model_->index(0, 0));
    } else {
        ShowDecisions(-1);
    }
}

void TYourHandsBox::ShowDecisions(int row) {
    QTableWidget& list = *ui_->DecisionList;
    list.setRowCount(0);
    const ShownHand* found = model_->HandAt(row);
    if (found == nullptr) {
        //: Above the decisions of the hand chosen in the list, when none is chosen.
        ui_->DecisionsLabel->setText(tr("&Decisions"));
        return;
    }
    const ShownHand hand = *found;
    const QString number = StatisticsTexts::Count(hand.row.id);
    const std::vector<Decision>& decisions = hand.judged.decisions;
    ui_->DecisionsLabel->setText(
        decisions.empty()
            //: Above the decisions of a hand whose first two cards made 20 or 21.
            ? tr("&Decisions of hand %1: no choice to make").arg(number)
            //: Above the decisions of the hand chosen in the list.
            : tr("&Decisions of hand %1").arg(number));
    list.setRowCount(int(decisions.size()));
    for (int index = 0; index < int(decisions.size()); ++index) {
        const Decision& decision = decisions[index];
        const std::span<const CardNumber> held(hand.row.playerCards.data(), decision.cardCount);
        const QString sentence = HandTexts::DecisionSentence(decision, held, hand.row.bet);
        const HandOdds odds = OddsFor(decision.points, decision.cardCount);
        const QString mark = decision.IsBest() ? QStringLiteral(" ✓") : QStringLiteral(" ✗");
        list.setItem(index, Then, Cell(HandTexts::CardsAndPoints(held, decision.points), sentence));
        list.setItem(index, Taken, Cell(HandTexts::Move(decision.move, decision.points) + mark, {}));
        list.setItem(index, StopWins, Cell(HandTexts::WinChance(odds.winIfStop), {}, true));
        list.setItem(index, DrawWins, Cell(HandTexts::WinChance(odds.winIfDraw), {}, true));
        list.setItem(index, Best, Cell(HandTexts::BestMove(decision.best), {}));
        list.setItem(index, Cost,
                     Cell(decision.IsBest() ? QString()
                                            : StatisticsTexts::ExpectedMoney(
                                                  CostOf(decision, hand.row.bet)),
                          {}, true));
    }
    // No current cell until the list is reached: a table tells a screen
    // reader of its current cell as if it had the focus, which would take
    // the listener away from the hand just chosen.
}

}  // namespace kestrune
