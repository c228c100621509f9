// The games of the Statistics window's list.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <functional>
#include <optional>

#include "history/statistics.h"

namespace kestrune {

// The games as the list names them (StatisticsTexts::GameItem), newest
// first, read a page at a time as the list is scrolled and each name written
// out only when the list shows it: a long history holds thousands of games,
// and the window must open as fast over them as over a few.
class GameListModel final : public QAbstractListModel {
    Q_OBJECT

public:
    // Reads the newest `count` games older than game `beforeId`.
    using Read = std::function<std::optional<QList<history::GameSummary>>(qint64 beforeId, int count)>;
    static constexpr int kPage = 100;

    using QAbstractListModel::QAbstractListModel;

    // Starts the list again from the newest game; false when the history
    // could not be read.
    bool ReadFrom(Read read);
    const QList<history::GameSummary>& Games() const { return games_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

private:
    Read read_;
    QList<history::GameSummary> games_;
    bool more_ = false;  // the last page read was full
};

}  // namespace kestrune
