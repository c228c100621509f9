// What a screen reader gets of the main window: the table in words as the hand goes on,
// and the labels with what they show and what they are.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTest>

#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/Unit3.h"
#include "ui/Unit7.h"
#include "ui/announcer.h"
#include "ui/card_table.h"

namespace kestrune {
namespace {

using testing::Child;

constexpr CardNumber kAceOfClubs = 1, kTenOfClubs = 10, kEightOfDiamonds = 21, kJackOfSpades = 50;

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

// The table names whose hand it shows and says its cards, points and pack: the player's
// hand while drawing, the computer's once the player stops.
TEST_F(ScreenReaderTest, TableSaysTheHand) {
    auto form = MakeWindow({kEightOfDiamonds, kJackOfSpades});
    QWidget* table = form->centralWidget();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(table)->role(), QAccessible::Pane);
    const std::string pack = " Pack: blue sky with white clouds.";  // the first run's back
    EXPECT_EQ(Spoken(table, QAccessible::Name), "Your hand");
    EXPECT_EQ(Spoken(table, QAccessible::Description),
              "Cards: eight of diamonds, jack of spades. Points: 10." + pack);

    cards.Add({kAceOfClubs});
    Press(*form, "Button1");
    EXPECT_EQ(Spoken(table, QAccessible::Name), "Your hand");
    EXPECT_EQ(Spoken(table, QAccessible::Description),
              "Cards: eight of diamonds, jack of spades, ace of clubs. Points: 21." + pack);

    cards.Add({kTenOfClubs, kTenOfClubs});
    Press(*form, "Button2");
    EXPECT_EQ(Spoken(table, QAccessible::Name), "Computer's hand");
    EXPECT_EQ(Spoken(table, QAccessible::Description),
              "Cards: ten of clubs, ten of clubs. Points: 20." + pack);
}

// With Show odds on, the table says the advisor's line it draws.
TEST_F(ScreenReaderTest, TableSaysTheOddsLine) {
    auto form = MakeWindow({kEightOfDiamonds, kJackOfSpades});
    Action(form.get(), "Iodds")->trigger();
    const QString line = form->Table().OddsLine();
    ASSERT_FALSE(line.isEmpty());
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

// The news comes from a notification no one sees; the bevels round the labels
// are passed over, not read as "frame".
TEST_F(ScreenReaderTest, NewsFromAHiddenNotificationBevelsPassedOver) {
    auto form = MakeWindow({kEightOfDiamonds, kJackOfSpades});
    form->show();
    auto* announcer = form->findChild<Announcer*>();
    ASSERT_NE(announcer, nullptr);
    EXPECT_FALSE(announcer->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(announcer)->role(),
              QAccessible::Notification);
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
}

}  // namespace
}  // namespace kestrune
