// Every window's texts fit their places in the session's language: no label
// or button cuts its text off, no two labels' texts overlap, and the odds
// line stays on the table. Built twice: with the Linux tests (fonts of Linux,
// settings in a file of the test's own), and for Windows, run under Wine with
// the fonts the game gets there (tests/windows/fit).
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTableView>
#include <QTableWidget>
#include <functional>
#include <initializer_list>
#include <vector>

#include "game/game_state.h"
#include "tests/game/scripted.h"
#ifdef _WIN32
#include <windows.h>
#else
#include "tests/store/store_fixture.h"
#endif
#include "tests/ui/dialog_driver.h"
#include "tests/ui/language/session_language.h"
#include "tests/ui/statistics/fake_hand_history.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit5.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/Unit9.h"
#include "ui/card_table.h"
#include "ui/odds_text.h"
#include "ui/statistics/hand_list_model.h"
#include "ui/statistics/statistics_box.h"
#include "ui/statistics/your_hands_box.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::ExpectAllAnswered;
using testing::FakeHandHistory;
using testing::ModalScript;
using testing::PressKey;
using testing::ScriptedCards;

constexpr CardNumber kTwo = 2, kNine = 9, kTen = 10;

// A sliver of a letter's edge may pass its label, as the last letter of
// "Choose cards back" does by a pixel; a cut-off text passes it by more.
constexpr int kEdgeTolerance = 1;

// Where the text's pixels fall in the label, as it aligns its one line, or
// as it wraps its words when it wraps them.
QRect InkInLabel(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QString text = label.text();
    const QRect contents = label.contentsRect();
    if (label.wordWrap())
        return metrics.boundingRect(contents, int(label.alignment()) | Qt::TextWordWrap, text);
    const int freeWidth = contents.width() - metrics.horizontalAdvance(text);
    const int freeHeight = contents.height() - metrics.height();
    QPoint origin(contents.left(), contents.top() + metrics.ascent());
    if (label.alignment() & Qt::AlignRight) origin.rx() += freeWidth;
    if (label.alignment() & Qt::AlignHCenter) origin.rx() += freeWidth / 2;
    if (label.alignment() & Qt::AlignBottom) origin.ry() += freeHeight;
    if (label.alignment() & Qt::AlignVCenter) origin.ry() += freeHeight / 2;
    return metrics.tightBoundingRect(text).translated(origin);
}

// The advisor's line stays on its band: 24-pixel "Times New Roman", 728 pixels wide.
void ExpectOddsLineFits(const QString& line) {
    QFont lineFont(QStringLiteral("Times New Roman"));
    lineFont.setPixelSize(24);
    EXPECT_FALSE(line.isEmpty());
    EXPECT_LE(QFontMetrics(lineFont).horizontalAdvance(line), 728) << line.toStdString();
}

std::string Name(const QWidget& widget) {
    return (widget.objectName() + QStringLiteral(" \"") +
            (qobject_cast<const QLabel*>(&widget)
                 ? static_cast<const QLabel&>(widget).text()
                 : static_cast<const QAbstractButton&>(widget).text()) +
            QLatin1Char('"'))
        .toStdString();
}

void ExpectButtonHoldsText(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QString text = QString(button.text()).remove('&');
    int needed = button.fontMetrics().horizontalAdvance(text);
    // The icon and its gap, as QPushButton's size hint counts them.
    if (!button.icon().isNull()) needed += button.iconSize().width() + 4;
    EXPECT_LE(needed, contents.width()) << Name(button);
}

// With KESTRUNE_FIT_PICTURES naming a folder, a picture of each window as it
// is checked goes there, to be looked at (the runs under Wine keep them).
void KeepPicture(QWidget& window) {
    const QString folder = qEnvironmentVariable("KESTRUNE_FIT_PICTURES");
    if (folder.isEmpty()) return;
    static int count = 0;
    const QString name = QString::fromLatin1(window.metaObject()->className()).section(u':', -1);
    const QString number = QStringLiteral("%1").arg(++count, 2, 10, QLatin1Char('0'));
    window.grab().save(folder + u'/' + number + u'-' + name + QStringLiteral(".png"));
}

// The labels' and buttons' texts of a window fit, and no two labels' texts meet.
void ExpectTextsFit(QWidget& window) {
    KeepPicture(window);
    std::vector<std::pair<const QLabel*, QRect>> inks;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->text().isEmpty()) continue;
        const QRect ink = InkInLabel(*label);
        EXPECT_GE(ink.left(), -kEdgeTolerance) << Name(*label);
        EXPECT_LE(ink.right(), label->width() - 1 + kEdgeTolerance) << Name(*label);
        const QRect inParent(label->mapToParent(ink.topLeft()), ink.size());
        EXPECT_TRUE(label->parentWidget()->rect().contains(inParent)) << Name(*label);
        const QRect inWindow(label->mapTo(&window, ink.topLeft()), ink.size());
        for (const auto& [other, otherInk] : inks)
            EXPECT_FALSE(inWindow.intersects(otherInk))
                << Name(*label) << " meets " << Name(*other);
        inks.emplace_back(label, inWindow);
    }
    for (const QPushButton* button : window.findChildren<QPushButton*>()) {
        if (button->isVisibleTo(&window)) ExpectButtonHoldsText(*button);
    }
}

#ifdef _WIN32
// Under Wine the settings are in the registry of a Wine prefix of the tests'
// own (tests/windows/fit): each test starts without them, as on a first run.
class TextFitTest : public ::testing::Test {
protected:
    void SetUp() override { RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\21"); }
};
#else
using TextFitTest = StoreTest;
#endif

// The table while a hand is drawn and after each result, with the odds line.
TEST_F(TextFitTest, MainWindow) {
    ScriptedCards cards({kTen, kNine});
    TForm1 form(&cards, [] { return std::int64_t{1'765'000'000}; });
    form.CurrentGame().SetPlayerName(
        QCoreApplication::translate("kestrune::TNameBox", "Player").toStdString());
    cards.Add({kTen, kNine});
    form.IrestartgameClick();
    form.show();
    Child<QAction>(form, "Iodds")->trigger();
    const auto expectLineFits = [&] { ExpectOddsLineFits(form.Table().OddsLine()); };
    ExpectTextsFit(form);
    expectLineFits();

    cards.Add({kTwo});  // 21: every chance in the line is 100%, its longest numbers
    Child<QPushButton>(form, "Button1")->click();
    expectLineFits();

    // The computer's 19 against the player's 21 wins, then its 20 against 19 loses.
    const std::vector<CardNumber> computerHands[] = {{kTen, kNine}, {kTen, kTen}};
    for (const std::vector<CardNumber>& computer : computerHands) {
        cards.Add(computer);
        Child<QPushButton>(form, "Button2")->click();
        ASSERT_FALSE(Child<QLabel>(form, "Label1")->text().isEmpty());
        ExpectTextsFit(form);
        expectLineFits();
        cards.Add({kTen, kNine});
        Child<QPushButton>(form, "Button1")->click();
    }
}

// The advisor's line at every total a hand can have: while the player draws,
// from two jacks (4) to 21 with two cards or more, and once settled, up to the
// 30 of 19 and an ace.
TEST_F(TextFitTest, OddsLineAtEveryTotal) {
    GameState state;
    const DisplayItems items;
    for (const int cardCount : {2, 3}) {
        for (int total = 4; total <= 21; ++total) {
            state.cardCount = cardCount;
            state.handTotal = total;
            ExpectOddsLineFits(OddsText::Line(state, items));
        }
    }
    state.handOver = true;
    for (int total = 4; total <= 30; ++total) {
        state.playerTotal = total;
        ExpectOddsLineFits(OddsText::Line(state, items));
    }
}

// "Computer:" and the name dialog's "Bet:" end where their number or box
// starts in every language; laid out for English, they move only for a
// longer translation.
TEST_F(TextFitTest, LabelsKeepTheirRightEdge) {
    ScriptedCards cards({kTen, kNine});
    TForm1 form(&cards);
    form.show();
    TNameBox nameBox;
    nameBox.show();
    struct Case {
        const QLabel* label;
        int layoutX;
        int right;
        const char* longerIn;  // the languages whose word is wider than the English
    };
    const Case cases[] = {{Child<QLabel>(form, "Label6"), 627, 729, "ru uk pl"},
                          {Child<QLabel>(nameBox, "Label2"), 72, 104, "ru uk pl de cs"}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.label->x() + c.label->width(), c.right) << Name(*c.label);
        if (QString::fromLatin1(c.longerIn).split(' ').contains(testing::SessionLanguage()))
            EXPECT_LT(c.label->x(), c.layoutX) << Name(*c.label);
        else
            EXPECT_EQ(c.label->x(), c.layoutX) << Name(*c.label);
    }
}

// The money's and the bet's captions end in one column, 7 pixels before
// their numbers, which start in one column too. Laid out for English, the
// rows move right only where a caption would otherwise reach the window's
// edge (Polish "Pieniądze:").
TEST_F(TextFitTest, MoneyAndBetKeepTheirColumns) {
    ScriptedCards cards({kTen, kNine});
    TForm1 form(&cards);
    form.show();
    const QLabel& moneyCaption = *Child<QLabel>(form, "Label4");
    const QLabel& money = *Child<QLabel>(form, "Label3");
    const QLabel& betCaption = *Child<QLabel>(form, "Label8");
    const QLabel& bet = *Child<QLabel>(form, "Label9");
    const int captionsEnd = moneyCaption.x() + moneyCaption.width();
    EXPECT_EQ(betCaption.x() + betCaption.width(), captionsEnd);
    EXPECT_EQ(money.x(), captionsEnd + 7);
    EXPECT_EQ(bet.x(), money.x());
    EXPECT_GE(moneyCaption.x(), 8) << Name(moneyCaption);
    if (testing::SessionLanguage() == QLatin1String("pl"))
        EXPECT_GT(money.x(), 104);
    else
        EXPECT_EQ(money.x(), 104);
}

// The Cancel buttons of the bet and card-back dialogs keep their centre; they
// grow only for a translation wider than the English.
TEST_F(TextFitTest, CancelButtonsKeepTheirCentre) {
    ScriptedCards cards({kTen, kNine});
    TForm1 form(&cards);
    TPriceBox priceBox;
    TRubBox rubBox(form.ImageList1(), form.CurrentGame(), [] {});
    const bool longer =
        QString::fromLatin1("uk de").split(' ').contains(testing::SessionLanguage());
    for (QDialog* dialog : std::initializer_list<QDialog*>{&priceBox, &rubBox}) {
        const QPushButton& cancel = *Child<QPushButton>(*dialog, "BitBtn2");
        const QRect laidOut = cancel.geometry();
        dialog->show();
        EXPECT_EQ(cancel.geometry().center(), laidOut.center()) << Name(cancel);
        EXPECT_EQ(cancel.width() > laidOut.width(), longer) << Name(cancel);
        dialog->hide();
    }
}

TEST_F(TextFitTest, Dialogs) {
    ScriptedCards cards({kTen, kNine});
    TForm1 form(&cards);
    // The main window builds each dialog only when it is first used.
    TNameBox nameBox;
    TAboutBox aboutBox;
    TPriceBox priceBox;
    TRulesBox rulesBox;
    TErrBox errBox;
    TNewBox newBox;
    TRecordsBox recordsBox;
    TRubBox rubBox(form.ImageList1(), form.CurrentGame(), [] {});
    for (QDialog* dialog : std::initializer_list<QDialog*>{
             &nameBox, &aboutBox, &priceBox, &rulesBox, &errBox, &newBox, &recordsBox, &rubBox}) {
        SCOPED_TRACE(dialog->metaObject()->className());
        dialog->show();
        ExpectTextsFit(*dialog);
        dialog->hide();
    }
}

// The Statistics window with the longest figures a long life of play gives
// (100,000 hands, millions won and lost), and with each thing it says in
// words instead of figures. Each game of the list fits the list.
TEST_F(TextFitTest, StatisticsWindow) {
    FakeHandHistory longest = FakeHandHistory::TwoGames();
    history::Lifetime& figures = *longest.lifetime;
    figures.games = 1000;
    figures.hands = figures.decisions = 100'000;
    figures.won = figures.bestDecisions = 48'350;
    figures.lost = 51'650;
    figures.moneyWon = 2'417'500;
    figures.moneyLost = 2'582'500;
    figures.bestFinalMoney = 99'999;
    figures.longestWinningStreak = figures.longestLosingStreak = 1'000;
    figures.commonMistake = history::CommonMistake{history::Move::Stop, 14, 17, 12'345};
    figures.expectedCost = 123'456.78;
    (*longest.games)[0].playerName = (*longest.games)[1].playerName = QStringLiteral("WWWWWWWWWW");
    (*longest.games)[0].endMoney = (*longest.games)[1].endMoney = 99'999;
    (*longest.games)[1].finished = false;  // the longest item: marked unfinished
    FakeHandHistory drawing = FakeHandHistory::TwoGames();
    drawing.lifetime->commonMistake = history::CommonMistake{history::Move::Draw, 18, 19, 1'234};
    FakeHandHistory allBest = FakeHandHistory::TwoGames();
    allBest.lifetime->commonMistake.reset();
    FakeHandHistory undecided = FakeHandHistory::TwoGames();
    undecided.lifetime->decisions = 0;
    undecided.games->removeLast();  // no game finished
    undecided.lines.remove(7);      // the current game's line unreadable
    FakeHandHistory empty;
    empty.lifetime = history::Lifetime{};
    empty.games = QList<history::GameSummary>{};
    FakeHandHistory unreadable;
    for (FakeHandHistory* history : {&longest, &drawing, &allBest, &undecided, &empty, &unreadable}) {
        TStatisticsBox box(*history);
        box.show();
        ExpectTextsFit(box);
        const auto* list = Child<QComboBox>(box, "GameList");
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxEditField, list);
        for (int item = 0; item < list->count(); ++item)
            EXPECT_LE(list->fontMetrics().horizontalAdvance(list->itemText(item)), field.width())
                << list->itemText(item).toStdString();
    }
}

// Two hands with the widest figures Your hands shows in its narrow columns: a
// six-figure number, a date of another year in September (the longest short
// month, "Sept." in German), the highest bet and money, and a mistake of each
// move: another card on 18 (then 20, forced to stop) and a Stop on 15.
class WidestHands final : public history::HandPages {
public:
    qint64 Count() const override { return 2; }
    std::optional<QList<history::HandRow>> Read(qint64 first, int count) override {
        const QDateTime settled(QDate(2000, 9, 28), QTime(23, 59));
        const QList<history::HandRow> rows = {
            {100'000, 9'999, settled, 100, {10, 8, 15}, {23, 22}, 99'999},
            {99'999, 9'999, settled, 100, {10, 18}, {36, 48}, 99'899}};
        return rows.mid(first, count);
    }
};

class WidestReview final : public history::HandReview {
public:
    std::unique_ptr<history::HandPages> Hands(const history::HandFilter&) override {
        return std::make_unique<WidestHands>();
    }
    history::ExportOutcome Export(const QString&, const QString&) override { return {}; }
};

// Each column's caption is whole in Your hands' two lists, and so are the
// cells of the columns laid out narrow (all but the cards and the moves, which
// carry their whole text in a tooltip).
TEST_F(TextFitTest, YourHandsColumns) {
    WidestReview review;
    FakeHandHistory statistics = FakeHandHistory::TwoGames();
    TYourHandsBox box(review, statistics);
    box.show();
    KeepPicture(box);
    const auto& hands = *Child<QTableView>(box, "HandList");
    const auto& decisions = *Child<QTableWidget>(box, "DecisionList");
    ASSERT_EQ(decisions.rowCount(), 1) << "the newest hand and its one decision are shown";
    for (const QTableView* table : {&hands, static_cast<const QTableView*>(&decisions)}) {
        const QHeaderView& header = *table->horizontalHeader();
        const int margin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        for (int column = 0; column < header.count(); ++column) {
            const QString caption = table->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_LE(header.fontMetrics().horizontalAdvance(caption) + 2 * margin,
                      header.sectionSize(column))
                << table->objectName().toStdString() << " \"" << caption.toStdString() << '"';
        }
    }
    // The width each column's cells ask of the view, as it lays them out.
    const auto expectCellsFit = [](const QTableView& table, std::initializer_list<int> columns) {
        for (const int column : columns) {
            const QAbstractItemView& view = table;  // where the view answers it publicly
            EXPECT_LE(view.sizeHintForColumn(column), table.columnWidth(column))
                << table.objectName().toStdString() << " \""
                << table.model()->index(0, column).data().toString().toStdString() << '"';
        }
    };
    EXPECT_FALSE(hands.horizontalScrollBar()->isVisible()) << "a column of the hands out of view";
    expectCellsFit(hands, {THandListModel::Number, THandListModel::When, THandListModel::Game,
                           THandListModel::Bet, THandListModel::Result,
                           THandListModel::MoneyAfter, THandListModel::Cost});
    // The move, both chances, the best move and the cost.
    expectCellsFit(decisions, {1, 2, 3, 4, 5});
}

TEST_F(TextFitTest, ErrorMessages) {
    TErrBox errBox;
    for (const char* message :
         {kEmptyNameMessage, kBetRangeMessage, kNotNumberMessage, kAboveMoneyMessage}) {
        errBox.SetMessage(TErrBox::tr(message));
        errBox.show();
        ExpectTextsFit(errBox);
    }
}

}  // namespace
}  // namespace kestrune
