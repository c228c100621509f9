// The kept hands as a table for Your hands.
#pragma once

#include <QAbstractTableModel>
#include <QCache>
#include <memory>

#include "history/hand_review.h"
#include "ui/statistics/hand_texts.h"

namespace kestrune {

// The hands of one filter, newest first, one row each. Rows are read from the
// history a page at a time as the view asks for them, and only the last few
// pages are kept: a million hands take no more memory than a hundred.
class THandListModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column { Number, When, Game, Bet, Yours, Computers, Result, MoneyAfter, Moves, Cost,
                  ColumnCount };

    explicit THandListModel(QObject* parent = nullptr);
    ~THandListModel() override;

    // Shows these hands; none when null (the history cannot be read).
    void SetPages(std::unique_ptr<history::HandPages> pages);

    // The hand of a row; null when it cannot be read.
    const ShownHand* HandAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    using Page = QList<ShownHand>;
    static QString Text(const ShownHand& hand, int column);

    std::unique_ptr<history::HandPages> pages_;
    mutable QCache<qint64, Page> cache_;  // pages read, by their number
};

}  // namespace kestrune
