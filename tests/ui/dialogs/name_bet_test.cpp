// The name-and-bet and bet dialogs with their loops and the error dialog.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "game/hand_flow.h"
#include "tests/game/scripted.h"
#include "tests/ui/dialog_driver.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit6.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::DialogClass;
using testing::ExpectAllAnswered;
using testing::ModalScript;
using testing::PressKey;
using testing::RecordingView;
using testing::ScriptedCards;
using testing::TypeInto;

constexpr CardNumber kTwo = 2, kThree = 3, kNine = 9, kTen = 10;

QString BetText(QDialog& dialog) { return Child<QComboBox>(dialog, "ComboBox1")->currentText(); }

// Types a bet into the dialog's bet box and presses Enter there.
ModalScript::Step EnterBet(const QString& text) {
    return [text](QDialog& dialog) {
        auto* betBox = Child<QComboBox>(dialog, "ComboBox1");
        TypeInto(*betBox->lineEdit(), text);
        QTest::keyClick(betBox, Qt::Key_Return);
    };
}

// Notes the error dialog's message, checks that its right edge is at 371, and
// closes it with Enter.
ModalScript::Step ReadError(QString& message) {
    return [&message](QDialog& dialog) {
        auto* label = Child<QLabel>(dialog, "Label1");
        message = label->text();
        EXPECT_EQ(label->x() + label->width(), 371) << message.toStdString();
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(message));
        PressKey(dialog, Qt::Key_Return);
    };
}

// A game in its first hand: money 100, bet 1.
class NameAndBetTest : public ::testing::Test {
protected:
    NameAndBetTest() : game(view, cards, [] { return std::int64_t{1'765'000'000}; }) {
        cards.Add({kTwo, kThree});
        game.NewGame();
    }

    void AskName() {
        AskNameAndBet(nameBox, errBox, game, [this] { return script.GaveUp(); });
    }

    RecordingView view;
    ScriptedCards cards;
    Game game;
    TNameBox nameBox;
    TPriceBox priceBox;
    TErrBox errBox;
    ModalScript script;
};

// A typed bet and what the dialogs make of it: the error message, or the bet.
struct BetCase {
    const char* text;
    const char* message;  // nullptr: accepted
    std::int32_t bet;
};

std::ostream& operator<<(std::ostream& out, const BetCase& betCase) {
    return out << '"' << betCase.text << '"';
}

const BetCase kBetCases[] = {
    {"0", kBetRangeMessage, 0},    {"101", kBetRangeMessage, 0}, {"-5", kBetRangeMessage, 0},
    {"abc", kNotNumberMessage, 0}, {"", kNotNumberMessage, 0},   {"7 ", kNotNumberMessage, 0},
    {"1 2", kNotNumberMessage, 0}, {" 7", nullptr, 7},           {"$64", nullptr, 100},
    {"x64", nullptr, 100},         {"0xA", nullptr, 10},
};

class BetTextTest : public NameAndBetTest, public ::testing::WithParamInterface<BetCase> {};

// The name dialog takes a valid bet, and after a refused one comes back with "Player" and "1".
TEST_P(BetTextTest, NameDialogTakesOrRefusesTheBet) {
    const BetCase& betCase = GetParam();
    QString message;
    script.Then("TNameBox", EnterBet(QString::fromLatin1(betCase.text)));
    if (betCase.message != nullptr) {
        script.Then("TErrBox", ReadError(message)).Then("TNameBox", [](QDialog& dialog) {
            EXPECT_EQ(Child<QLineEdit>(dialog, "Edit1")->text(), "Player");
            EXPECT_EQ(BetText(dialog), "1");
            PressKey(dialog, Qt::Key_Return);
        });
    }
    AskName();

    ExpectAllAnswered(script);
    if (betCase.message != nullptr) {
        EXPECT_EQ(message, QString::fromLatin1(betCase.message));
        EXPECT_EQ(game.State().bet, 1);
    } else {
        EXPECT_EQ(game.State().bet, betCase.bet);
    }
    EXPECT_EQ(game.State().playerName, "Player");
    EXPECT_EQ(game.Items().bet, game.State().bet);
}

// The bet dialog takes a valid bet; after a refused one, Esc keeps the old bet.
TEST_P(BetTextTest, BetDialogTakesOrRefusesTheBet) {
    const BetCase& betCase = GetParam();
    game.SetBet(42);
    QString message;
    script.Then("TPriceBox", EnterBet(QString::fromLatin1(betCase.text)));
    if (betCase.message != nullptr) {
        script.Then("TErrBox", ReadError(message)).Then("TPriceBox", [](QDialog& dialog) {
            PressKey(dialog, Qt::Key_Escape);
        });
    }
    AskBet(priceBox, errBox, game);

    ExpectAllAnswered(script);
    EXPECT_EQ(message, QString::fromLatin1(betCase.message));
    EXPECT_EQ(game.State().bet, betCase.message != nullptr ? 42 : betCase.bet);
}

INSTANTIATE_TEST_SUITE_P(Bets, BetTextTest, ::testing::ValuesIn(kBetCases));

// An empty name is refused; the name box then holds at most 10 characters and the bet box 3.
TEST_F(NameAndBetTest, RefusesAnEmptyNameAndCutsLongInput) {
    QString message;
    script
        .Then("TNameBox",
              [](QDialog& dialog) {
                  TypeInto(*Child<QLineEdit>(dialog, "Edit1"), QString());
                  PressKey(dialog, Qt::Key_Return);
              })
        .Then("TErrBox", ReadError(message))
        .Then("TNameBox", [](QDialog& dialog) {
            TypeInto(*Child<QLineEdit>(dialog, "Edit1"), QStringLiteral("Maximiliana K"));
            EnterBet(QStringLiteral("1000"))(dialog);
        });
    AskName();

    ExpectAllAnswered(script);
    EXPECT_EQ(message, QString::fromLatin1(kEmptyNameMessage));
    EXPECT_EQ(game.State().playerName, "Maximilian");
    EXPECT_EQ(game.State().bet, 100);
}

// Esc does nothing in the name dialog; its close box brings it straight back with its defaults.
TEST_F(NameAndBetTest, CloseBoxBringsTheNameDialogBack) {
    script
        .Then("TNameBox",
              [](QDialog& dialog) {
                  TypeInto(*Child<QLineEdit>(dialog, "Edit1"), QStringLiteral("Zed"));
                  TypeInto(*Child<QComboBox>(dialog, "ComboBox1")->lineEdit(),
                           QStringLiteral("50"));
                  PressKey(dialog, Qt::Key_Escape);
                  EXPECT_TRUE(dialog.isVisible());
                  dialog.close();
              })
        .Then("TNameBox", [](QDialog& dialog) {
            EXPECT_EQ(Child<QLineEdit>(dialog, "Edit1")->text(), "Player");
            EXPECT_EQ(BetText(dialog), "1");
            EXPECT_EQ(dialog.focusWidget(), Child<QPushButton>(dialog, "BitBtn1"))
                << "every showing starts on OK";
            QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn1"), Qt::LeftButton);
        });
    AskName();

    ExpectAllAnswered(script);
    EXPECT_EQ(game.State().playerName, "Player");
    EXPECT_EQ(game.State().bet, 1);
}

// A program that is ending leaves the name dialog's loop instead of showing it again.
TEST_F(NameAndBetTest, NameDialogEndsWithTheProgram) {
    bool ending = true;
    const auto terminating = [&] { return ending || script.GaveUp(); };
    AskNameAndBet(nameBox, errBox, game, terminating);  // not shown at all
    EXPECT_FALSE(nameBox.isVisible());

    ending = false;
    script.Then("TNameBox", [&](QDialog& dialog) {
        ending = true;  // e.g. the main window was closed
        dialog.close();
    });
    AskNameAndBet(nameBox, errBox, game, terminating);

    ExpectAllAnswered(script);
    EXPECT_EQ(game.State().playerName, "");
    EXPECT_EQ(game.State().bet, 1);
}

// The bet dialog opens on the current bet; Esc closes it and keeps that bet.
TEST_F(NameAndBetTest, EscKeepsTheBet) {
    game.SetBet(7);
    script.Then("TPriceBox", [](QDialog& dialog) {
        EXPECT_EQ(BetText(dialog), "7");
        TypeInto(*Child<QComboBox>(dialog, "ComboBox1")->lineEdit(), QStringLiteral("50"));
        PressKey(dialog, Qt::Key_Escape);
    });
    AskBet(priceBox, errBox, game);

    ExpectAllAnswered(script);
    EXPECT_EQ(game.State().bet, 7);
}

// The bet dialog opens on the current bet, selected: Enter in the bet box keeps it with the
// first press, also after a bet was typed there (which leaves the box's completion on it).
TEST_F(NameAndBetTest, EnterAtOnceKeepsTheBet) {
    script.Then("TPriceBox", EnterBet(QStringLiteral("90")));
    AskBet(priceBox, errBox, game);
    ASSERT_EQ(game.State().bet, 90);

    script.Then("TPriceBox", [](QDialog& dialog) {
        auto* betBox = Child<QComboBox>(dialog, "ComboBox1");
        EXPECT_EQ(betBox->lineEdit()->selectedText(), "90");
        QTest::keyClick(betBox, Qt::Key_Return);
        if (dialog.isVisible()) {
            ADD_FAILURE() << "the first Enter left the bet dialog open";
            dialog.reject();
        }
    });
    AskBet(priceBox, errBox, game);

    ExpectAllAnswered(script);
    EXPECT_EQ(game.State().bet, 90);
}

// A bet above the money is refused; the dialog comes back on the old bet and Cancel keeps it.
TEST_F(NameAndBetTest, RefusesABetAboveTheMoney) {
    game.SetBet(50);
    cards.Add({kTen, kNine});  // the computer's 19 beats the player's 5
    game.PlayerStops();
    ASSERT_EQ(game.State().score, 50);

    QString message;
    script.Then("TPriceBox", EnterBet(QStringLiteral("60")))
        .Then("TErrBox", ReadError(message))
        .Then("TPriceBox", [](QDialog& dialog) {
            EXPECT_EQ(BetText(dialog), "50");
            QTest::mouseClick(Child<QPushButton>(dialog, "BitBtn2"), Qt::LeftButton);
        });
    AskBet(priceBox, errBox, game);

    ExpectAllAnswered(script);
    EXPECT_EQ(message, QString::fromLatin1(kAboveMoneyMessage));
    EXPECT_EQ(game.State().bet, 50);
}

// A screen reader names every input of the two dialogs, not by its tooltip. (On Linux Qt
// names a bet box itself by its text; the edit field inside it carries the name.)
TEST_F(NameAndBetTest, NamesTheInputs) {
    struct Input {
        QDialog* dialog;
        QWidget* field;
        const char* name;
        QWidget* labelled;  // the input a label is tied to; nullptr: none
        const char* label;
    };
    auto* nameField = Child<QLineEdit>(nameBox, "Edit1");
    auto* nameBetBox = Child<QComboBox>(nameBox, "ComboBox1");
    auto* betBox = Child<QComboBox>(priceBox, "ComboBox1");
    const Input inputs[] = {
        {&nameBox, nameField, "Your name", nameField, "Your name:"},
        {&nameBox, nameBetBox->lineEdit(), "Bet", nameBetBox, "Bet:"},
        {&priceBox, betBox->lineEdit(), "Bet", nullptr, nullptr},
    };
    for (const Input& input : inputs) {
        const std::string where = DialogClass(*input.dialog).toStdString() + " " + input.name;
        QAccessibleInterface* field = QAccessible::queryAccessibleInterface(input.field);
        ASSERT_NE(field, nullptr) << where;
        EXPECT_EQ(field->role(), QAccessible::EditableText) << where;
        EXPECT_EQ(field->text(QAccessible::Name).toStdString(), input.name) << where;
        if (!input.labelled) continue;
        const auto labels =
            QAccessible::queryAccessibleInterface(input.labelled)->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1) << where;
        EXPECT_EQ(labels[0].first->text(QAccessible::Name).toStdString(), input.label) << where;
    }
}

// The bet lists hold items of one height, so lists that take every item's size
// from one lay them out where lists measuring each item would.
TEST_F(NameAndBetTest, BetListsLayOutAsListsMeasuringEachItem) {
    const QDialog* const dialogs[] = {&nameBox, &priceBox};
    for (const QDialog* dialog : dialogs) {
        const auto* list = Child<QComboBox>(*dialog, "ComboBox1");
        QComboBox measured;
        measured.setEditable(true);
        measured.setFont(list->font());
        for (int row = 0; row < list->count(); ++row)
            measured.addItem(list->itemIcon(row), list->itemText(row));
        ASSERT_EQ(list->count(), 100);
        for (int row = 0; row < list->count(); ++row) {
            const QRect uniform = list->view()->visualRect(list->model()->index(row, 0));
            const QRect each = measured.view()->visualRect(measured.model()->index(row, 0));
            EXPECT_EQ(uniform.top(), each.top())
                << DialogClass(*dialog).toStdString() << " " << row;
            EXPECT_EQ(uniform.height(), each.height()) << row;
        }
    }
}

}  // namespace
}  // namespace kestrune
