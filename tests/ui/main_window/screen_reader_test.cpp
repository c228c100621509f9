// What a screen reader gets of the main window: the table in words as the hand goes on,
// and the labels with what they show and what they are.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTest>

#include "store/score_table.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/access/news_channel.h"
#include "ui/card_table.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::HeardNews;
using testing::ExpectAllAnswered;
using testing::ModalScript;
using testing::PressKey;

constexpr CardNumber kAceOfClubs = 1, kTwoOfClubs = 2, kThreeOfClubs = 3, kEightOfClubs = 8,
                    kNineOfClubs = 9, kTenOfClubs = 10, kEightOfDiamonds = 21,
                    kJackOfSpades = 50;

class ScreenReaderTest : public testing::MainWindowTest {
protected:
    static void Press(TForm1& form, const char* button) {
        QTest::mouseClick(Child<QPushButton>(form, button), Qt::LeftButton);
    }
    static std::string Spoken(QObject* object, QAccessible::Text text) {
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(object);
        EXPECT_NE(spoken, nullptr) << object->objectName().toStdString();
        return spoken ? spoken->text(text).toStdString() : std::string();
    }
};

// The table says its cards, points and pack as its description, the player's hand while
// drawing, the computer's once the player stops. It has no name, so that a screen reader
// says no "panel" when the focus moves between the buttons on it; the buttons say no
// more than their captions, so that a Tab does not repeat the table.
TEST_F(ScreenReaderTest, TableSaysTheHand) {
    auto form = MakeWindow({kEightOfDiamonds, kJackOfSpades});
    QWidget* table = form->centralWidget();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(table)->role(), QAccessible::Pane);
    const std::string pack = " Pack: blue sky with white clouds.";  // the first run's back
    EXPECT_EQ(Spoken(table, QAccessible::Name), "");
    EXPECT_EQ(Spoken(table, QAccessible::Description),
              "Cards: eight of diamonds, jack of spades. Points: 10." + pack);

    cards.Add({kAceOfClubs});
    Press(*form, "Button1");
    EXPECT_EQ(Spoken(table, QAccessible::Description),
              "Cards: eight of diamonds, jack of spades, ace of clubs. Points: 21." + pack);

    cards.Add({kTenOfClubs, kTenOfClubs});
    Press(*form, "Button2");
    EXPECT_EQ(Spoken(table, QAccessible::Description),
              "Cards: ten of clubs, ten of clubs. Points: 20." + pack);
    for (const char* button : {"Button1", "Button2"})
        EXPECT_EQ(Spoken(Child<QPushButton>(*form, button), QAccessible::Description), "")
            << button;
}

// The news is told once the window is active, and F2 tells the whole window again.
TEST_F(ScreenReaderTest, NewsOnceAndTheWholeWindowOnF2) {
    auto form = MakeWindow({kEightOfDiamonds, kJackOfSpades});
    HeardNews heard(*form);
    form->show();
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(heard.AwaitAny());
    // The bet was just typed, and every game starts at 100$: F2 has them.
    EXPECT_EQ(heard.Joined(), "Your hand: eight of diamonds, jack of spades. Points: 10.");
    heard.Clear();
    cards.Add({kAceOfClubs});
    Press(*form, "Button1");
    ASSERT_TRUE(heard.AwaitAny());
    EXPECT_EQ(heard.Joined(), "ace of clubs. Points: 21.");
    heard.Clear();
    QTest::keyClick(form.get(), Qt::Key_F2);
    EXPECT_EQ(heard.Joined(),
              "Your hand. Cards: eight of diamonds, jack of spades, ace of clubs. Points: 21. "
              "Pack: blue sky with white clouds. Score: 100$. Bet: 1$.");
}

// "Yes" to playing again runs the bet dialog while the computer's cards of the lost hand
// are still on the table, the hand already the player's. Even when the window is active
// again meanwhile, the news waits for the new game and tells only its hand.
TEST_F(ScreenReaderTest, PlayingAgainTellsOnlyTheNewHand) {
    auto form = MakeWindow({kTwoOfClubs, kThreeOfClubs});
    HeardNews heard(*form);
    form->show();
    QApplication::setActiveWindow(form.get());
    form->CurrentGame().SetBet(100);
    cards.Add({kTenOfClubs, kNineOfClubs});
    Press(*form, "Button2");
    ASSERT_TRUE(QTest::qWaitFor(
        [&heard] { return !heard.Texts().isEmpty() && heard.Texts().last().contains("0$"); }));
    heard.Clear();

    ModalScript script;
    script.Then("TNewBox", [](QDialog& newBox) { PressKey(newBox, Qt::Key_Return); });
    script.Then("TPriceBox", [&form](QDialog& priceBox) {
        // The window manager may give the main window the keyboard before the bet dialog.
        QApplication::setActiveWindow(form.get());
        QCoreApplication::processEvents();
        PressKey(priceBox, Qt::Key_Return);
    });
    cards.Add({kEightOfClubs, kNineOfClubs});
    Press(*form, "Button1");
    ExpectAllAnswered(script);
    QApplication::setActiveWindow(form.get());
    ASSERT_TRUE(heard.AwaitAny());
    EXPECT_EQ(heard.Joined(), "Your hand: eight of clubs, nine of clubs. Points: 17. "
                              "Score: 100$.");
}

// With Show odds on, the table says the advisor's line it draws.
TEST_F(ScreenReaderTest, TableSaysTheOddsLine) {
    auto form = MakeWindow({kEightOfDiamonds, kJackOfSpades});
    Action(form.get(), "Iodds")->trigger();
    // Said, the line parts its figures with semicolons, not the middle dots drawn.
    const QString line = form->Table().OddsLine().replace(QString::fromUtf8(" · "), "; ");
    ASSERT_FALSE(line.isEmpty());
    ASSERT_TRUE(line.contains("; "));
    EXPECT_NE(Spoken(form->centralWidget(), QAccessible::Description).find(line.toStdString()),
              std::string::npos);
}

// Each label is read as the text it shows, with what it is as its description.
TEST_F(ScreenReaderTest, LabelsSayWhatTheyShow) {
    auto form = MakeWindow({kEightOfDiamonds, kJackOfSpades});
    cards.Add({kTenOfClubs, kTenOfClubs});
    Press(*form, "Button2");
    const std::tuple<const char*, const char*, const char*> labels[] = {
        {"Label1", "You LOSE", "Result"}, {"Label2", "10", "Your points"},
        {"Label3", "99$", "Score"},       {"Label7", "20", "Computer's points"},
        {"Label9", "1$", "Bet"},
    };
    for (const auto& [name, shown, what] : labels) {
        auto* label = Child<QLabel>(*form, name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(Spoken(label, QAccessible::Name), shown) << name;
        EXPECT_EQ(Spoken(label, QAccessible::Description), what) << name;
    }
}

// Before Qt 6.8 the news comes from a notification no one sees; the bevels round
// the labels are passed over, not read as "frame".
TEST_F(ScreenReaderTest, NewsFromAHiddenNotificationBevelsPassedOver) {
    auto form = MakeWindow({kEightOfDiamonds, kJackOfSpades});
    form->show();
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    auto* announcer = form->findChild<QWidget*>("news");
    ASSERT_NE(announcer, nullptr);
    EXPECT_FALSE(announcer->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer)->role(),
              QAccessible::Notification);
#endif
    for (const char* bevel : {"Bevel1", "Bevel2", "Bevel3"})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(Child<QFrame>(*form, bevel))->role(),
                  QAccessible::Client)
            << bevel;
}

// The bet box is named by a label tied to it, as Linux screen readers name a
// combo box; the play-again question is the dialog's description, as Orca
// leaves out a label of two words when it reads a dialog.
TEST_F(ScreenReaderTest, DialogsSayWhatTheyAsk) {
    TPriceBox betDialog;
    QAccessibleInterface* betBox =
        QAccessible::queryAccessibleInterface(betDialog.findChild<QComboBox*>("ComboBox1"));
    ASSERT_NE(betBox, nullptr);
    const auto labels = betBox->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels.front().first->text(QAccessible::Name).toStdString(), "Bet");

    TNewBox playAgain;
    EXPECT_EQ(Spoken(&playAgain, QAccessible::Description), "Сыграем ещё?");

    TNameBox nameDialog;
    EXPECT_EQ(Spoken(&nameDialog, QAccessible::Description), "Enter your name and your bet.");

    // A screen reader reads a dialog by its name and its labels of three words or more:
    // the about box and the high scores are named with all their lines.
    TAboutBox about;
    EXPECT_EQ(Spoken(&about, QAccessible::Name),
              "About. Kestrune. Version 2.0. " +
                  Child<QLabel>(about, "Label5")->text().toStdString() + ". " +
                  Child<QLabel>(about, "Label4")->text().toStdString() + ". " +
                  Child<QLabel>(about, "Label3")->text().toStdString() + ".");
}

// The high scores are read as the dialog opens, best first, after where the finished
// game's money landed.
TEST_F(ScreenReaderTest, HighScoresReadAloud) {
    StoreValues(DefaultValues());
    RecordScore(250, QStringLiteral("Ann"));
    TRecordsBox records;
    std::string spoken;
    ModalScript script;
    script.Then("TRecordsBox", [&spoken](QDialog& dialog) {
        spoken = Spoken(&dialog, QAccessible::Name);
        dialog.accept();
    });
    records.ExecAfterGame(120, 2);
    ExpectAllAnswered(script);
    EXPECT_EQ(spoken,
              "High scores. Your 120$ is in place 2. 1: Ann, 250$. 2: Player, 100$. "
              "3: Player, 100$. 4: Player, 100$. 5: Player, 100$. 6: Player, 100$.");
    EXPECT_EQ(TRecordsBox::Landing(50, std::nullopt), "50$ is not enough for the table.");

    script.Then("TRecordsBox", [&spoken](QDialog& dialog) {
        spoken = Spoken(&dialog, QAccessible::Name);
        dialog.accept();
    });
    records.exec();  // from the menu: the places alone
    EXPECT_EQ(spoken.substr(0, 25), "High scores. 1: Ann, 250$");
}

// The two colour commands share Qt's colour dialog; a screen reader hears which colour it sets.
TEST_F(ScreenReaderTest, ColourDialogsSayWhichColour) {
    auto form = MakeWindow({kEightOfDiamonds, kJackOfSpades});
    for (const auto& [command, what] : {std::pair{"fon", "The color of the table."},
                                        std::pair{"fnt", "The color of the text."}}) {
        std::string described;
        ModalScript script;
        script.Then("QColorDialog", [&described](QDialog& dialog) {
            described = Spoken(&dialog, QAccessible::Description);
            dialog.reject();
        });
        Action(form.get(), command)->trigger();
        ExpectAllAnswered(script);
        EXPECT_EQ(described, what) << command;
    }
}

}  // namespace
}  // namespace kestrune
