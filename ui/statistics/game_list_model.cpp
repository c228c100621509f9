/*
 * Pages games in from the history for the list. ReadFrom reads the first page, and fetchMore reads
 * the next one, older than the last game held, for as long as each page read comes back full.
 */
#include "ui/statistics/game_list_model.h"

#include <limits>

#include "ui/statistics/statistics_texts.h"

namespace kestrune {

bool GameListModel::ReadFrom(Read read) {
    beginResetModel();
    read_ = std::move(read);
    const std::optional<QList<history::GameSummary>> page =
        read_(std::numeric_limits<qint64>::max(), kPage);
    games_ = page.value_or(QList<history::GameSummary>());
    more_ = games_.size() == kPage;
    endResetModel();
    return page.has_value();
}

int GameListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(games_.size());
}

QVariant GameListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= games_.size()) return {};
    return StatisticsTexts::GameItem(games_[index.row()]);
}

bool GameListModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && more_;
}

void GameListModel::fetchMore(const QModelIndex& parent) {
    if (!canFetchMore(parent)) return;
    // `games_` is never empty here. `more_` only turns true after a full page of kPage games has
    // been added, so last() has a game.
    const std::optional<QList<history::GameSummary>> page = read_(games_.last().id, kPage);
    more_ = page && page->size() == kPage;
    if (!page || page->isEmpty()) return;
    beginInsertRows({}, int(games_.size()), int(games_.size() + page->size() - 1));
    games_.append(*page);
    endInsertRows();
}

}  // namespace kestrune
