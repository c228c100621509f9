// Every window's texts fit their places in the session's language: no label
// or button cuts its text off, no two labels' texts overlap, and the odds
// line stays on the table. In a translation, the error messages' trailing
// blanks centre them in the error dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTest>
#include <functional>
#include <initializer_list>
#include <vector>

#include "game/game_state.h"
#include "tests/game/scripted.h"
#include "tests/store/store_fixture.h"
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
#include "ui/statistics/statistics_box.h"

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

// Where the text's pixels fall in the label, as it aligns its one line.
QRect InkInLabel(const QLabel& label) {
    const QFontMetrics metrics(label.font());
    const QString text = label.text();
    const QRect contents = label.contentsRect();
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

// The labels' and buttons' texts of a window fit, and no two labels' texts meet.
void ExpectTextsFit(const QWidget& window) {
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

using TextFitTest = StoreTest;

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
    QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
    expectLineFits();

    // The computer's 19 against the player's 21 wins, then its 20 against 19 loses.
    const std::vector<CardNumber> computerHands[] = {{kTen, kNine}, {kTen, kTen}};
    for (const std::vector<CardNumber>& computer : computerHands) {
        cards.Add(computer);
        QTest::mouseClick(Child<QPushButton>(form, "Button2"), Qt::LeftButton);
        ASSERT_FALSE(Child<QLabel>(form, "Label1")->text().isEmpty());
        ExpectTextsFit(form);
        expectLineFits();
        cards.Add({kTen, kNine});
        QTest::mouseClick(Child<QPushButton>(form, "Button1"), Qt::LeftButton);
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

TEST_F(TextFitTest, ErrorMessages) {
    TErrBox errBox;
    for (const char* message :
         {kEmptyNameMessage, kBetRangeMessage, kNotNumberMessage, kAboveMoneyMessage}) {
        errBox.SetMessage(TErrBox::tr(message));
        errBox.show();
        ExpectTextsFit(errBox);
    }
}

// A translated message's trailing blanks put the middle of its words in the
// middle of the 382-pixel dialog, within a blank's width.
TEST_F(TextFitTest, TranslatedErrorMessagesAreCentred) {
    TErrBox errBox;
    for (const char* message :
         {kEmptyNameMessage, kBetRangeMessage, kNotNumberMessage, kAboveMoneyMessage}) {
        ModalScript script;
        script.Then("TErrBox", [&](QDialog& dialog) {
            const auto* label = Child<QLabel>(dialog, "Label1");
            const QString words = label->text().trimmed();
            EXPECT_NE(words, QString::fromLatin1(message).trimmed()) << "not translated";
            const QFontMetricsF metrics(label->font());
            const qreal middle = label->x() + metrics.horizontalAdvance(words) / 2;
            EXPECT_NEAR(middle, dialog.width() / 2.0, metrics.horizontalAdvance(' '))
                << words.toStdString();
            PressKey(dialog, Qt::Key_Return);
        });
        ShowError(errBox, message);
        ExpectAllAnswered(script);
    }
}

}  // namespace
}  // namespace kestrune
