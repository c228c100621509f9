#include "fuzz/history_check.h"

#include <QDir>
#include <QFile>
#include <algorithm>

#include "history/stored_hand_history.h"

namespace kestrune::fuzz {
namespace {

void ReadPages(history::StoredHandHistory& history, const history::HandFilter& filter) {
    const std::unique_ptr<history::HandPages> pages = history.Hands(filter);
    if (!pages) return;
    constexpr int kPage = 20;
    pages->Read(0, kPage);
    pages->Read(std::max<qint64>(pages->Count() - kPage, 0), kPage);
}

}  // namespace

bool ReadHistoryEveryWay(const QByteArray& file, const QString& folder) {
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    {
        QFile written(folder + QStringLiteral("/history.sqlite3"));
        if (!written.open(QIODevice::WriteOnly) || written.write(file) != file.size()) return false;
    }
    history::StoredHandHistory history(folder);
    history.LifetimeFigures();
    const auto games = history.Games();
    if (games && !games->isEmpty()) {
        history.MoneyOf(games->first().id);
        ReadPages(history, {false, games->first().id});
    }
    history.MistakeCounts();
    history.PracticeKept();
    history.ProgressLine();
    ReadPages(history, {});
    ReadPages(history, {true, 0});
    history.Export(folder + QStringLiteral("/hands.csv"),
                   folder + QStringLiteral("/decisions.csv"));

    history::GameEntry game{0, QStringLiteral("Ann"), QDateTime::currentDateTimeUtc(), 100};
    history::HandRecord hand;
    hand.settled = QDateTime::currentDateTimeUtc();
    hand.bet = 10;
    hand.playerCards = {10, 9};
    hand.computerCards = {10, 8};
    hand.moneyAfter = 110;
    const bool recorded = history.RecordHand(game, hand);
    history.LifetimeFigures();
    return recorded;
}

}  // namespace kestrune::fuzz
