#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "store/settings_store.h"
#include "store/stored_values.h"
#include "tests/ui/main_window/main_window_fixture.h"
#include "ui/Unit3.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::ExpectAllAnswered;
using testing::MainWindowTest;
using testing::ModalScript;
using testing::PressKey;
using testing::ScriptedCards;

constexpr CardNumber kTwo = 2, kThree = 3, kEight = 8, kNine = 9, kTen = 10;

// Playing a hand with the two buttons: labels, captions and menu commands follow the rules.
TEST_F(MainWindowTest, PlaysAHandWithTheButtons) {
    auto form = MakeWindow({kTwo, kThree});
    auto* button1 = Child<QPushButton>(*form, "Button1");
    auto* button2 = Child<QPushButton>(*form, "Button2");
    EXPECT_EQ(Text(form.get(), "Label3"), "100$");
    EXPECT_EQ(Text(form.get(), "Label9"), "1$");
    EXPECT_EQ(Text(form.get(), "Label2"), "5");
    EXPECT_EQ(button1->text(), "More card");
    EXPECT_FALSE(Action(form.get(), "Iprice")->isEnabled());
    EXPECT_FALSE(Action(form.get(), "IStop")->isEnabled());

    cards.Add({kTen});
    QTest::mouseClick(button1, Qt::LeftButton);
    EXPECT_EQ(Text(form.get(), "Label2"), "15");

    cards.Add({kTen, kNine});
    QTest::mouseClick(button2, Qt::LeftButton);
    EXPECT_EQ(Text(form.get(), "Label1"), "You LOSE");
    EXPECT_EQ(Text(form.get(), "Label2"), "15");
    EXPECT_EQ(Text(form.get(), "Label7"), "19");
    EXPECT_EQ(Text(form.get(), "Label3"), "99$");
    EXPECT_EQ(button1->text(), "New");
    EXPECT_TRUE(button1->isEnabled());
    EXPECT_FALSE(button2->isEnabled());
    EXPECT_TRUE(Action(form.get(), "Iprice")->isEnabled());
    EXPECT_TRUE(Action(form.get(), "IStop")->isEnabled());

    cards.Add({kEight, kNine});
    QTest::mouseClick(button1, Qt::LeftButton);
    EXPECT_EQ(button1->text(), "More card");
    EXPECT_TRUE(button2->isEnabled());
    EXPECT_EQ(Text(form.get(), "Label1"), "");
    EXPECT_EQ(Text(form.get(), "Label7"), "");
    EXPECT_EQ(Text(form.get(), "Label2"), "17");
}

QColor PixelAt(const QImage& image, QPoint logical, qreal ratio) {
    return image.pixelColor((QPointF(logical) * ratio).toPoint());
}

// True when the shot shows exactly `picture` with its top-left corner at `place`.
bool ShowsPicture(const QImage& shot, const QImage& picture, QPoint place) {
    const qreal ratio = shot.devicePixelRatio();
    const QRect area(QPointF(QPointF(place) * ratio).toPoint(), picture.size());
    return shot.copy(area).convertToFormat(QImage::Format_RGB32) ==
           picture.convertToFormat(QImage::Format_RGB32);
}

// Dealt cards and the pack are painted at their places; empty slots show the table.
TEST_F(MainWindowTest, PaintsCardsAndPack) {
    auto form = MakeWindow({kTen, kNine});
    QWidget* table = form->centralWidget();
    const CardImages& pictures = form->ImageList1();
    const QImage shot = table->grab().toImage();
    const qreal ratio = shot.devicePixelRatio();
    const QColor green(0, 128, 0);
    EXPECT_TRUE(ShowsPicture(shot, pictures.Image(kTen), {20, 160}));
    EXPECT_TRUE(ShowsPicture(shot, pictures.Image(kNine), {100, 160}));
    EXPECT_EQ(PixelAt(shot, {180 + 35, 160 + 48}, ratio), green) << "slot 3 is empty";
    EXPECT_EQ(PixelAt(shot, {20 + 35, 265 + 48}, ratio), green) << "the second row is empty";
    // The pack, stacked up and to the right, shows the default back on top.
    EXPECT_TRUE(ShowsPicture(shot, pictures.Image(55), {606, 144}));
    EXPECT_EQ(PixelAt(shot, {600 + 2, 144 + 1}, ratio), green) << "the pack is stepped";
    EXPECT_NE(PixelAt(shot, {600 + 1, 150 + 95}, ratio), green) << "the bottom back shows";

    // After the player stops, the computer's cards replace the player's.
    cards.Add({kTwo, kThree, kTen, kThree});
    QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
    const QImage settled = table->grab().toImage();
    EXPECT_TRUE(ShowsPicture(settled, pictures.Image(kTwo), {20, 160}));
    EXPECT_TRUE(ShowsPicture(settled, pictures.Image(kThree), {260, 160}));
    EXPECT_EQ(PixelAt(settled, {340 + 35, 160 + 48}, ratio), green);
}

// A long name moves the start of the name label left; its right edge stays at 729.
TEST_F(MainWindowTest, NameLabelKeepsItsRightEdge) {
    auto form = MakeWindow({kTwo, kThree});
    form->show();
    auto* label5 = Child<QLabel>(*form, "Label5");
    EXPECT_EQ(label5->geometry().right() + 1, 729);
    const int shortLeft = label5->x();
    form->CurrentGame().SetPlayerName("Wolfgang A.");
    cards.Add({kTwo, kThree});
    form->IrestartgameClick();
    EXPECT_EQ(label5->text(), "Wolfgang A.:");
    EXPECT_EQ(label5->geometry().right() + 1, 729);
    EXPECT_LT(label5->x(), shortLeft);
}

// The colour commands repaint at once, store the colour by name or number, and come back next
// start.
TEST_F(MainWindowTest, ColourCommandsStoreAndReapply) {
    struct Case {
        const char* command;
        QColor picked;
        const char* value;
        const char* stored;
    };
    const Case cases[] = {
        {"fon", QColor(255, 255, 0), "background", "clYellow"},
        {"fnt", QColor(1, 2, 3), "text", "0x00030201"},
    };
    for (const Case& c : cases) {
        auto form = MakeWindow({kTwo, kThree});
        ModalScript script;
        script.Then("QColorDialog", [&](QDialog& modal) {
            auto& dialog = static_cast<QColorDialog&>(modal);
            EXPECT_EQ(dialog.currentColor(), QColor(Qt::black)) << "opens on black at first";
            dialog.setCurrentColor(c.picked);
            dialog.accept();
        });
        Action(form.get(), c.command)->trigger();
        const auto shown = [&](TForm1& f) {
            return std::string(c.value) == "background" ? f.TableColor() : f.TextColor();
        };
        EXPECT_EQ(shown(*form), c.picked) << c.command;

        EXPECT_EQ(StoredText(c.value), c.stored);

        // The shared dialog opens on the last picked colour.
        script.Then("QColorDialog", [&](QDialog& dialog) {
            EXPECT_EQ(static_cast<QColorDialog&>(dialog).currentColor(), c.picked);
            dialog.reject();
        });
        Action(form.get(), "fon")->trigger();
        ExpectAllAnswered(script);

        auto next = MakeWindow({kTwo, kThree});
        EXPECT_EQ(shown(*next), c.picked) << "used again at the next start";
    }
}

// A broken stored value is reported in the error box and leaves the built-in table with no cards.
TEST_F(MainWindowTest, BrokenSettingShowsTheErrorBox) {
    StoreValues(DefaultValues());
    {
        SettingsStore store;
        ASSERT_TRUE(store.OpenKey(QString::fromLatin1(kSettingsKeyPath), false));
        store.WriteString("background", "Navy");
        store.WriteString("text", "clRed");
    }
    QString shownText;
    QString shownCaption;
    ModalScript script;
    script.Then("QMessageBox", [&](QDialog& box) {
        shownText = static_cast<QMessageBox&>(box).text();
        shownCaption = box.windowTitle();
        box.accept();
    });
    auto form = MakeWindow({});
    ExpectAllAnswered(script);
    EXPECT_EQ(shownText, "'Navy' is not a valid integer value.");
    EXPECT_EQ(shownCaption, "Kestrune");
    EXPECT_EQ(form->TableColor(), QColor(0, 128, 0));
    EXPECT_EQ(form->TextColor(), QColor(255, 255, 255)) << "the text colour is not applied";
    EXPECT_EQ(form->CurrentGame().State().cardSlots[0], EmptySlot);
    EXPECT_EQ(Text(form.get(), "Label3"), "0$");
    // With no game there is no hand to play and no money to lose.
    EXPECT_FALSE(Child<QPushButton>(*form, "Button1")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(*form, "Button2")->isEnabled());
    EXPECT_FALSE(Action(form.get(), "Iprice")->isEnabled());
    EXPECT_FALSE(Action(form.get(), "IStop")->isEnabled());

    // Restart current game still starts a game.
    cards.Add({kTwo, kThree});
    Action(form.get(), "Irestartgame")->trigger();
    EXPECT_EQ(Text(form.get(), "Label3"), "100$");
    EXPECT_EQ(form->CurrentGame().State().cardSlots[1], kThree);
    EXPECT_TRUE(Child<QPushButton>(*form, "Button1")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(*form, "Button2")->isEnabled());
}

// With the money gone, "New" asks to play again: No asks the program to end, and the
// hand is still dealt; Yes runs the bet dialog and starts a new game at 100$.
TEST_F(MainWindowTest, NoMoneyAsksToPlayAgain) {
    for (const bool playAgain : {false, true}) {
        auto form = MakeWindow({kTwo, kThree});
        form->CurrentGame().SetBet(100);
        cards.Add({kTen, kNine});
        QTest::mouseClick(Child<QPushButton>(*form, "Button2"), Qt::LeftButton);
        ASSERT_EQ(Text(form.get(), "Label3"), "0$");

        QString question;
        ModalScript script;
        script.Then("TNewBox", [&](QDialog& newBox) {
            question = newBox.windowTitle();
            PressKey(newBox, playAgain ? Qt::Key_Return : Qt::Key_Escape);
        });
        if (playAgain) {
            script.Then("TPriceBox", [](QDialog& priceBox) {
                EXPECT_EQ(priceBox.windowTitle(), "Bet");
                PressKey(priceBox, Qt::Key_Return);  // keeps the bet of 100
            });
        }
        cards.Add({kEight, kNine});
        QTest::mouseClick(Child<QPushButton>(*form, "Button1"), Qt::LeftButton);
        ExpectAllAnswered(script);

        EXPECT_EQ(question, QString::fromUtf8("Вы проиграли"));
        EXPECT_EQ(form->TerminateRequested(), !playAgain);
        EXPECT_EQ(Text(form.get(), "Label3"), playAgain ? "100$" : "0$");
        EXPECT_EQ(Text(form.get(), "Label9"), "100$");
        EXPECT_EQ(form->CurrentGame().State().cardSlots[0], kEight) << "the next hand is dealt";
        EXPECT_TRUE(cards.Exhausted());
    }
}

// The menu bar has the captions, order and separator of the game, access letters and no shortcuts.
TEST_F(MainWindowTest, MenuBarCaptions) {
    auto form = MakeWindow({kTwo, kThree});
    QStringList captions;
    std::function<void(const QList<QAction*>&, const QString&)> collect =
        [&](const QList<QAction*>& actions, const QString& indent) {
            QString accessLetters;  // each caption of a level has a letter of its own
            for (QAction* action : actions) {
                EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
                if (!action->isSeparator()) {
                    const qsizetype mark = action->text().indexOf('&');
                    ASSERT_GE(mark, 0) << action->text().toStdString();
                    const QChar letter = action->text().at(mark + 1).toUpper();
                    EXPECT_FALSE(accessLetters.contains(letter)) << action->text().toStdString();
                    accessLetters += letter;
                }
                captions << indent + (action->isSeparator() ? "-" : action->text().remove('&'));
                if (action->menu()) collect(action->menu()->actions(), indent + "  ");
            }
        };
    collect(form->menuBar()->actions(), "");
    EXPECT_EQ(captions.join('|'),
              "Game|  New game|  Restart current game|  High scores|  Statistics|  Practice|  -|  Exit|Bet|"
              "Finish game|"
              "Settings|  Cards back|  Font color|  Background color|  Show odds|"
              "  Point out mistakes|Help|  Game rules|"
              "  About...|  About Qt");
}

// Help > About Qt shows Qt's own notice: its copyright and the licences it
// comes under, which the LGPL asks a program showing copyright notices to show.
TEST_F(MainWindowTest, AboutQtShowsQtsNotice) {
    auto form = MakeWindow({kTwo, kThree});
    QString notice;
    ModalScript script;
    script.Then("QMessageBox", [&](QDialog& box) {
        notice = static_cast<QMessageBox&>(box).informativeText();
        box.accept();
    });
    Action(form.get(), "IaboutQt")->trigger();
    ExpectAllAnswered(script);
    EXPECT_TRUE(notice.contains("The Qt Company Ltd")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("GNU (L)GPL")) << notice.toStdString();
}

// Each dialog is built the first time it is used, and kept: start-up builds
// none before the name dialog, and the bet dialog opened twice is one window.
// The window is used as it is made, with no other set-up call.
TEST_F(MainWindowTest, BuildsEachDialogOnItsFirstUse) {
    auto form = MakeWindow({kTwo, kThree});
    EXPECT_TRUE(form->findChildren<QDialog*>().isEmpty());
    QList<QDialog*> shown;
    ModalScript script;
    for (int opening = 0; opening < 2; ++opening) {
        script.Then("TPriceBox", [&](QDialog& priceBox) {
            shown << &priceBox;
            PressKey(priceBox, Qt::Key_Escape);
        });
        form->IpriceClick();
    }
    ExpectAllAnswered(script);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(form->findChildren<TPriceBox*>().size(), 1);
}

}  // namespace
}  // namespace kestrune
