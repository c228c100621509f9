#include "history/history_export.h"

#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "game/odds.h"
#include "history/csv_writer.h"
#include "history/hand_pages.h"
#include "history/reviewed_hand.h"
#include "history/history_log.h"
#include "history/sql.h"
#include "history/stored_form.h"

namespace kestrune::history {
namespace {

const QStringList kHandColumns{
    QStringLiteral("hand"),           QStringLiteral("game"),
    QStringLiteral("player"),         QStringLiteral("settled"),
    QStringLiteral("bet"),            QStringLiteral("player_cards"),
    QStringLiteral("player_points"),  QStringLiteral("computer_cards"),
    QStringLiteral("computer_points"), QStringLiteral("result"),
    QStringLiteral("money_after"),    QStringLiteral("decisions"),
    QStringLiteral("mistakes"),       QStringLiteral("cost")};

const QStringList kDecisionColumns{
    QStringLiteral("hand"),        QStringLiteral("decision"),
    QStringLiteral("cards"),       QStringLiteral("points"),
    QStringLiteral("move"),        QStringLiteral("best_move"),
    QStringLiteral("win_if_stop"), QStringLiteral("win_if_draw"),
    QStringLiteral("cost")};

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

QString CardsCode(std::span<const CardNumber> cards) {
    QStringList codes;
    for (const CardNumber card : cards) codes.append(CardCode(card));
    return codes.join(u' ');
}

// A spreadsheet takes a field that starts with = + - or @ for a formula: the
// player's name is text, so such a name is written after an apostrophe,
// which spreadsheets take as "text follows".
QString AsText(const QString& text) {
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && kFormulaStarts.contains(text.front())) return u'\'' + text;
    return text;
}

QString MoveWord(PlayerMove move) {
    return move == PlayerMove::Draw ? QStringLiteral("draw") : QStringLiteral("stop");
}

QString MoveWord(BestMove move) {
    return MoveWord(move == BestMove::Draw ? PlayerMove::Draw : PlayerMove::Stop);
}

// The two files, each written aside and put in place only when whole.
class ExportFiles {
public:
    ExportFiles(const QString& handsFile, const QString& decisionsFile, CsvStyle style)
        : style_(style), handsFile_(handsFile), decisionsFile_(decisionsFile) {}

    QString Open() {
        for (QSaveFile* file : {&handsFile_, &decisionsFile_}) {
            if (!file->open(QIODevice::WriteOnly)) return FailureOf(*file);
            file->write(kByteOrderMark);
        }
        if (!hands_.Row(kHandColumns) || !decisions_.Row(kDecisionColumns)) return WriteFailure();
        return {};
    }

    // A hand's row and its cards, read and checked from the row.
    bool WriteHand(const QSqlQuery& row, const std::vector<CardNumber>& player,
                   const std::vector<CardNumber>& computer) {
        const qint64 handId = row.value(0).toLongLong();
        const int bet = row.value(4).toInt();
        const ReviewedHand judged = ReviewHand(player, computer, bet);
        bool written = hands_.Row(
            {QString::number(handId), row.value(1).toString(), AsText(row.value(2).toString()),
             TimeWithOffset(TimeOf(row.value(3))),
             QString::number(bet), CardsCode(player), QString::number(judged.playerPoints),
             CardsCode(computer), QString::number(judged.computerPoints),
             judged.won ? QStringLiteral("won") : QStringLiteral("lost"),
             row.value(7).toString(), QString::number(judged.decisions.size()),
             QString::number(judged.mistakes), style_.Decimal(judged.cost, 4)});
        int number = 0;
        for (const Decision& decision : judged.decisions) {
            const HandOdds odds = OddsFor(decision.points, decision.cardCount);
            const std::span<const CardNumber> held(player.data(), decision.cardCount);
            written = written && decisions_.Row({QString::number(handId),
                                                 QString::number(++number), CardsCode(held),
                                                 QString::number(decision.points),
                                                 MoveWord(decision.move), MoveWord(decision.best),
                                                 style_.Decimal(odds.winIfStop.Value(), 6),
                                                 style_.Decimal(odds.winIfDraw.Value(), 6),
                                                 style_.Decimal(CostOf(decision, bet), 4)});
        }
        return written;
    }

    QString Commit() {
        if (!handsFile_.commit()) return FailureOf(handsFile_);
        if (!decisionsFile_.commit()) return FailureOf(decisionsFile_);
        return {};
    }

    QString WriteFailure() const {
        return FailureOf(handsFile_.error() != QFileDevice::NoError ? handsFile_ : decisionsFile_);
    }

private:
    static QString FailureOf(const QSaveFile& file) {
        return file.fileName() + QStringLiteral(": ") + file.errorString();
    }

    const CsvStyle style_;
    QSaveFile handsFile_;
    QSaveFile decisionsFile_;
    CsvWriter hands_{handsFile_, style_.separator};
    CsvWriter decisions_{decisionsFile_, style_.separator};
};

// Every hand in order of play, with its game's player, in one read transaction.
QString WriteEveryHand(QSqlDatabase& db, ExportFiles& files, qint64& hands) {
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("BEGIN"))) return history::FailureOf(query).text;
    if (!query.exec(QStringLiteral(
            "SELECT h.id, h.game_id, COALESCE(g.player_name, ''), h.settled, h.bet,"
            " h.player_cards, h.computer_cards, h.money_after"
            " FROM hands h LEFT JOIN games g ON g.id = h.game_id ORDER BY h.id"))) {
        const QString failure = history::FailureOf(query).text;
        // Left open, the read would keep every later write from starting.
        Exec(db, QStringLiteral("ROLLBACK"));
        return failure;
    }
    QString failure;
    while (query.next()) {
        const auto player = CardsOf(query.value(5));
        const auto computer = CardsOf(query.value(6));
        if (!player || !computer) {
            const SqlFailure damage = StoredValueDamaged(
                QStringLiteral("the cards of hand %1").arg(query.value(0).toLongLong()));
            MarkDamage(db.driver(), damage);
            failure = damage.text;
            break;
        }
        if (!files.WriteHand(query, *player, *computer)) {
            failure = files.WriteFailure();
            break;
        }
        ++hands;
    }
    if (failure.isEmpty() && query.lastError().isValid()) failure = history::FailureOf(query).text;
    query.finish();
    if (Exec(db, QStringLiteral("COMMIT"))) Exec(db, QStringLiteral("ROLLBACK"));
    return failure;
}

}  // namespace

QString CardCode(CardNumber card) {
    static const QStringList kRanks{QStringLiteral("K"), QStringLiteral("A"),
                                    QStringLiteral("2"), QStringLiteral("3"),
                                    QStringLiteral("4"), QStringLiteral("5"),
                                    QStringLiteral("6"), QStringLiteral("7"),
                                    QStringLiteral("8"), QStringLiteral("9"),
                                    QStringLiteral("10"), QStringLiteral("J"),
                                    QStringLiteral("Q")};
    static const QString kSuits = QStringLiteral("♣♦♥♠");
    if (!IsCardNumber(card)) return QStringLiteral("?");
    return kRanks[CardRank(card)] + kSuits[static_cast<int>(CardSuit(card))];
}

QString TimeWithOffset(const QDateTime& time) {
    const QDateTime local = time.toLocalTime();
    const int offset = local.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + (offset < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0'))
               .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

ExportOutcome ExportHistory(QSqlDatabase& db, const QString& handsFile,
                            const QString& decisionsFile) {
    ExportOutcome outcome;
    ExportFiles files(handsFile, decisionsFile, CsvStyle::For(QLocale()));
    outcome.failure = files.Open();
    if (outcome.failure.isEmpty()) outcome.failure = WriteEveryHand(db, files, outcome.hands);
    if (outcome.failure.isEmpty()) outcome.failure = files.Commit();
    outcome.written = outcome.failure.isEmpty();
    if (!outcome.written) {
        outcome.hands = 0;
        qCWarning(lcHistory, "The history cannot be exported: %s", qPrintable(outcome.failure));
    }
    return outcome;
}

}  // namespace kestrune::history
