#include "tests/history/history_fixture.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace kestrune::testing {

void HistoryTest::SetUp() {
    ASSERT_TRUE(dataHome_.isValid());
    savedDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome_.path()));
    notices.clear();
}

void HistoryTest::TearDown() { qputenv("XDG_DATA_HOME", savedDataHome_); }

std::unique_ptr<history::StoredHandHistory> HistoryTest::MakeHistory() {
    auto made = std::make_unique<history::StoredHandHistory>();
    made->SetNotify([this](const history::HistoryNotice& notice) { notices.append(notice); });
    return made;
}

DatabaseReader::DatabaseReader(const QString& path) {
    static int count = 0;
    connection_ = QStringLiteral("test reader %1").arg(++count);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=20000"));
    EXPECT_TRUE(db.open()) << db.lastError().text().toStdString();
}

DatabaseReader::~DatabaseReader() {
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
}

QList<QVariantList> DatabaseReader::Rows(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    QList<QVariantList> rows;
    if (!query.exec(sql)) {
        ADD_FAILURE() << sql.toStdString() << ": " << query.lastError().text().toStdString();
        return rows;
    }
    while (query.next()) {
        QVariantList row;
        for (int column = 0; column < query.record().count(); ++column)
            row.append(query.value(column));
        rows.append(row);
    }
    return rows;
}

QVariant DatabaseReader::Value(const QString& sql) {
    const QList<QVariantList> rows = Rows(sql);
    if (rows.size() != 1 || rows[0].size() != 1) {
        ADD_FAILURE() << sql.toStdString() << " gave " << rows.size() << " rows";
        return {};
    }
    return rows[0][0];
}

void DatabaseReader::Run(const QString& sql) {
    QSqlQuery query(QSqlDatabase::database(connection_, false));
    EXPECT_TRUE(query.exec(sql)) << sql.toStdString() << ": "
                                 << query.lastError().text().toStdString();
}

namespace {

QString CardList(const DealtHand& hand) {
    QStringList cards;
    for (CardNumber card : hand.cards) cards.append(QString::number(card));
    return cards.join(',');
}

// Card numbers kept one byte each.
QString CardList(const QByteArray& bytes) {
    QStringList cards;
    for (const char byte : bytes) cards.append(QString::number(static_cast<unsigned char>(byte)));
    return cards.join(',');
}

}  // namespace

void HandLog::GameStarted(const GameState& state) {
    ++games;
    if (passOn_) passOn_->GameStarted(state);
}

void HandLog::PlayerMoved(const GameState& state, PlayerMove move) {
    if (passOn_) passOn_->PlayerMoved(state, move);
}

void HandLog::HandSettled(const GameState& state, const SettledHand& hand) {
    hands.append(QStringLiteral("%1 / %2 %3 bet %4")
                     .arg(CardList(hand.player), CardList(hand.computer))
                     .arg(state.score)
                     .arg(state.bet));
    if (passOn_) passOn_->HandSettled(state, hand);
}

QStringList RecordedHands(DatabaseReader& db, const QString& where) {
    QStringList hands;
    for (const QVariantList& row :
         db.Rows("SELECT player_cards, computer_cards, money_after, bet FROM hands WHERE " + where +
                 " ORDER BY id")) {
        hands.append(QStringLiteral("%1 / %2 %3 bet %4")
                         .arg(CardList(row[0].toByteArray()), CardList(row[1].toByteArray()))
                         .arg(row[2].toInt())
                         .arg(row[3].toInt()));
    }
    return hands;
}

}  // namespace kestrune::testing
