#include "ui/statistics/hand_list_model.h"

#include "ui/number_texts.h"
#include "ui/statistics/statistics_texts.h"

namespace kestrune {
namespace {

constexpr int kPageRows = 64;
// Pages kept: more than a screenful, whichever way the list is scrolled.
constexpr int kPagesKept = 8;

}  // namespace

THandListModel::THandListModel(QObject* parent) : QAbstractTableModel(parent), cache_(kPagesKept) {}

THandListModel::~THandListModel() = default;

void THandListModel::SetPages(std::unique_ptr<history::HandPages> pages) {
    beginResetModel();
    cache_.clear();
    pages_ = std::move(pages);
    endResetModel();
}

const ShownHand* THandListModel::HandAt(int row) const {
    if (!pages_ || row < 0 || row >= rowCount()) return nullptr;
    const qint64 pageNumber = row / kPageRows;
    Page* page = cache_.object(pageNumber);
    if (page == nullptr) {
        const std::optional<QList<history::HandRow>> rows =
            pages_->Read(pageNumber * kPageRows, kPageRows);
        if (!rows) return nullptr;
        page = new Page;
        page->reserve(rows->size());
        for (const history::HandRow& hand : *rows) {
            page->append({hand, history::ReviewHand(hand.playerCards, hand.computerCards, hand.bet)});
        }
        cache_.insert(pageNumber, page);
    }
    const int inPage = row % kPageRows;
    return inPage < page->size() ? &page->at(inPage) : nullptr;
}

int THandListModel::rowCount(const QModelIndex& parent) const {
    // The view cannot show more rows than an int counts.
    return parent.isValid() || !pages_ ? 0 : int(std::min<qint64>(pages_->Count(), INT_MAX));
}

int THandListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant THandListModel::data(const QModelIndex& index, int role) const {
    // A long hand's cards or moves can run past their column: the tooltip
    // holds them whole.
    const bool cutShort = index.column() == Yours || index.column() == Computers ||
                          index.column() == Moves;
    if (role == Qt::ToolTipRole && !cutShort) return {};
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole &&
        role != Qt::TextAlignmentRole && role != Qt::ToolTipRole)
        return {};
    if (role == Qt::TextAlignmentRole) {
        const bool amount = index.column() == Number || index.column() == Game ||
                            index.column() == Bet || index.column() == MoneyAfter ||
                            index.column() == Cost;
        return QVariant::fromValue(Qt::AlignVCenter | (amount ? Qt::AlignRight : Qt::AlignLeft));
    }
    const ShownHand* hand = HandAt(index.row());
    if (hand == nullptr) return {};
    // A screen reader reads a whole row as one sentence, the hand's number
    // first: the other cells say nothing (a blank, since an empty name
    // would fall back to the shown text), so that no fact is said twice.
    if (role == Qt::AccessibleTextRole)
        return index.column() == Number ? HandTexts::Sentence(*hand) : QStringLiteral(" ");
    return Text(*hand, index.column());
}

QString THandListModel::Text(const ShownHand& hand, int column) {
    const history::HandRow& row = hand.row;
    switch (column) {
        case Number:
            return StatisticsTexts::Count(row.id);
        case When:
            return HandTexts::When(row.settled);
        case Game:
            return StatisticsTexts::Count(row.gameId);
        case Bet:
            return NumberTexts::Money(row.bet);
        case Yours:
            return HandTexts::CardsAndPoints(row.playerCards, hand.judged.playerPoints);
        case Computers:
            return HandTexts::CardsAndPoints(row.computerCards, hand.judged.computerPoints);
        case Result:
            return HandTexts::Result(hand.judged);
        case MoneyAfter:
            return NumberTexts::Money(row.moneyAfter);
        case Moves:
            return HandTexts::Moves(hand.judged);
        case Cost:
            return HandTexts::Cost(hand.judged);
        default:
            return {};
    }
}

QVariant THandListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
        //: Column of the list of hands: the hand's number.
        case Number: return tr("Hand");
        //: Column of the list of hands: when it was settled.
        case When: return tr("Time");
        //: Column of the list of hands: the game's number.
        case Game: return tr("Game");
        case Bet: return tr("Bet");
        //: Column of the list of hands: the player's cards and points.
        case Yours: return tr("Your cards");
        //: Column of the list of hands: the computer's cards and points.
        case Computers: return tr("Computer's cards");
        case Result: return tr("Result");
        //: Column of the list of hands: the money after the hand.
        case MoneyAfter: return tr("Money after hand");
        //: Column of the list of hands: each move, marked right or wrong.
        case Moves: return tr("Your moves");
        //: Column of the list of hands: what the wrong moves cost in expectation.
        case Cost: return tr("Cost");
        default: return {};
    }
}

}  // namespace kestrune
