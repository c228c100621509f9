// The program speaks the session's language: Russian in a Russian session,
// English in any other, in its own windows and in Qt's.
#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include "store/errors.h"
#include "store/score_table.h"
#include "tests/game/scripted.h"
#include "tests/store/store_fixture.h"
#include "tests/ui/dialog_driver.h"
#include "tests/ui/language/session_language.h"
#include "ui/Unit1.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit6.h"
#include "ui/Unit8.h"
#include "ui/card_table.h"
#include "ui/error_box.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::ExpectAllAnswered;
using testing::ModalScript;
using testing::PressKey;
using testing::ScriptedCards;

constexpr CardNumber kTwo = 2, kThree = 3, kNine = 9, kTen = 10;

// What the player reads, in each language.
struct Texts {
    const char* menus;  // the menu bar's captions, submenus indented
    const char* moreCard;
    const char* stop;
    const char* newHand;
    const char* lost;
    const char* betTitle;
    const char* ok;
    const char* cancel;
    const char* betRange;    // the bet error, without its trailing blanks
    const char* notInteger;  // a conversion error of "abc"
    const char* qtCancel;    // Qt's own colour dialog
    const char* player;      // the name dialog's default name
    const char* money;       // the starting money, 100
    const char* oddsLine;    // the advisor's line at 5 points
};

const Texts kEnglish = {
    "Game|  New game|  Restart current game|  High scores|  Statistics|  -|  Exit|Bet|Finish game|"
    "Settings|  Cards back|  Font color|  Background color|  Show odds|Help|  Game rules|  About...",
    "More card",
    "Stop",
    "New",
    "You LOSE",
    "Bet",
    "OK",
    "Cancel",
    "Value must be from 1 to 100!",
    "'abc' is not a valid integer value",
    "Cancel",
    "Player",
    "100$",
    "Stop: 36.7% to win · Card: 0.0% over 21 · Best: draw, 46.3%",
};

const Texts kRussian = {
    "Игра|  Новая игра|  Начать игру заново|  Рекорды|  Статистика|  -|  Выход|Ставка|Закончить игру|"
    "Настройки|  Рубашка карт|  Цвет текста|  Цвет стола|  Показывать шансы|Справка|"
    "  Правила игры|  О программе",
    "Ещё карту",
    "Стоп",
    "Раздать",
    "Вы проиграли",
    "Ставка",
    "OK",
    "Отмена",
    "Ставка должна быть от 1 до 100!",
    "«abc» не является целым числом",
    "Отмена",
    "Игрок",
    "100\u00a0$",  // a no-break space before the sign, and before "%"
    "Стоп: выигрыш 36,7\u00a0% · Ещё: перебор 0,0\u00a0% · Ход: ещё, 46,3\u00a0%",
};

const Texts& Expected() { return testing::RussianSession() ? kRussian : kEnglish; }

// The captions of a menu level and its submenus, without access marks.
QStringList Captions(const QList<QAction*>& actions, const QString& indent = {}) {
    QStringList captions;
    for (QAction* action : actions) {
        captions << indent +
                        (action->isSeparator() ? QStringLiteral("-") : action->text().remove('&'));
        if (action->menu()) captions << Captions(action->menu()->actions(), indent + "  ");
    }
    return captions;
}

using LanguageTest = StoreTest;

// The menu bar, the two buttons through a hand, and the result.
TEST_F(LanguageTest, MainWindow) {
    ScriptedCards cards({kTwo, kThree});
    TForm1 form(&cards, [] { return std::int64_t{1'765'000'000}; });
    form.CreateDialogs();
    EXPECT_EQ(Captions(form.menuBar()->actions()).join('|').toStdString(), Expected().menus);
    auto* button1 = Child<QPushButton>(form, "Button1");
    auto* button2 = Child<QPushButton>(form, "Button2");
    EXPECT_EQ(button1->text().toStdString(), Expected().moreCard);
    EXPECT_EQ(button2->text().toStdString(), Expected().stop);
    EXPECT_EQ(Child<QLabel>(form, "Label3")->text().toStdString(), Expected().money);
    Child<QAction>(form, "Iodds")->trigger();
    EXPECT_EQ(form.Table().OddsLine().toStdString(), Expected().oddsLine);

    cards.Add({kTen, kNine});  // the computer's 19 beats the player's 5
    QTest::mouseClick(button2, Qt::LeftButton);
    EXPECT_EQ(Child<QLabel>(form, "Label1")->text().toStdString(), Expected().lost);
    EXPECT_EQ(button1->text().toStdString(), Expected().newHand);
}

// The drop-down menus are drawn in the menu bar's face and size, 11-pixel
// "MS Sans Serif" or its stand-in, not in the desktop's default font.
TEST_F(LanguageTest, MenusInTheMenuBarsFace) {
    ScriptedCards cards({kTwo, kThree});
    TForm1 form(&cards);
    const QMenuBar* bar = form.menuBar();
    const QFontInfo barFace(bar->font());
    ASSERT_EQ(barFace.pixelSize(), 11);
    const QList<QMenu*> menus = bar->findChildren<QMenu*>();
    ASSERT_EQ(menus.size(), 3) << "Game, Settings and Help";
    for (QMenu* menu : menus) {
        menu->popup(QPoint(0, 0));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const QFontInfo face(menu->font());
        EXPECT_EQ(face.family().toStdString(), barFace.family().toStdString())
            << menu->title().toStdString();
        EXPECT_EQ(face.pixelSize(), barFace.pixelSize()) << menu->title().toStdString();
        EXPECT_EQ(menu->fontMetrics().height(), bar->fontMetrics().height())
            << menu->title().toStdString();
        menu->hide();
    }
}

TEST_F(LanguageTest, BetDialog) {
    TPriceBox box;
    EXPECT_EQ(box.windowTitle().toStdString(), Expected().betTitle);
    EXPECT_EQ(Child<QPushButton>(box, "BitBtn1")->text().toStdString(), Expected().ok);
    EXPECT_EQ(Child<QPushButton>(box, "BitBtn2")->text().toStdString(), Expected().cancel);
    // Russian in both languages.
    EXPECT_EQ(Child<QComboBox>(box, "ComboBox1")->toolTip().toStdString(),
              "Введите целое число от 1 до 100");
}

// The input dialogs' error dialog, and the error box's message of a stored value.
TEST_F(LanguageTest, ErrorMessages) {
    TErrBox errBox;
    QString shown;
    ModalScript script;
    script.Then("TErrBox", [&](QDialog& dialog) {
        shown = Child<QLabel>(dialog, "Label1")->text();
        PressKey(dialog, Qt::Key_Return);
    });
    ShowError(errBox, kBetRangeMessage);
    ExpectAllAnswered(script);
    EXPECT_EQ(shown.trimmed().toStdString(), Expected().betRange);
    EXPECT_EQ(ErrorMessage(ConversionError(QStringLiteral("abc"))).toStdString(),
              Expected().notInteger);
}

// The name dialog offers the word for "Player", and the high scores show the
// places no game has reached with it; a player's own name stays as typed.
TEST_F(LanguageTest, DefaultName) {
    TNameBox nameBox;
    nameBox.show();
    EXPECT_EQ(Child<QLineEdit>(nameBox, "Edit1")->text().toStdString(), Expected().player);

    StoreValues(DefaultValues());
    RecordScore(150, QStringLiteral("Ann"));
    TRecordsBox records;
    records.show();
    EXPECT_EQ(Child<QLabel>(records, "name1")->text().toStdString(), "Ann");
    for (const char* place : {"name2", "name6"})
        EXPECT_EQ(Child<QLabel>(records, place)->text().toStdString(), Expected().player) << place;
    EXPECT_EQ(Child<QLabel>(records, "score6")->text().toStdString(), Expected().money);
}

// Qt's own texts come from Qt's translation for the language.
TEST_F(LanguageTest, QtDialogs) {
    QColorDialog dialog;
    const auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().toStdString(), Expected().qtCancel);
}

}  // namespace
}  // namespace kestrune
