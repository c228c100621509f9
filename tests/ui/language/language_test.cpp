// The program speaks the session's language: Russian, Ukrainian, Polish,
// German or Czech in such a session, English in any other, in its own windows
// and in Qt's.
#include <gtest/gtest.h>

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>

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
#include "ui/Unit7.h"
#include "ui/Unit8.h"
#include "ui/access/card_names.h"
#include "ui/card_table.h"
#include "ui/error_box.h"
#include "ui/statistics/hand_texts.h"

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
    const char* hearts;      // the queen, the king and the ace of hearts
    const char* playAgain;   // the play-again dialog: title|question|yes|no
    const char* betHint;     // the bet box's tooltip
    const char* handTimes;   // 5 March at 14:03 this year|in 2000
};

const Texts kEnglish = {
    "Game|  New game|  Restart current game|  High scores|  Statistics|  Practice|  -|  Exit|Bet|"
    "Finish game|Settings|  Cards back|  Font color|  Background color|  Show odds|"
    "  Point out mistakes|Help|"
    "  Game rules|  About...|  About Qt",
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
    "Stop: 36.7% to win · Another card: 46.3% to win, 0.0% over 21",
    "queen of hearts, king of hearts, ace of hearts",
    "Вы проиграли|Сыграем ещё?|Да|Нет",
    "Введите целое число от 1 до 100",
    "5 Mar 14:03|5 Mar 2000 14:03",
};

const Texts kRussian = {
    "Игра|  Новая игра|  Начать игру заново|  Рекорды|  Статистика|  Тренировка|  -|  Выход|Ставка|"
    "Закончить игру|"
    "Настройки|  Рубашка карт|  Цвет текста|  Цвет стола|  Показывать шансы|  Указывать на ошибки|"
    "Справка|"
    "  Правила игры|  О программе|  О Qt",
    "Ещё карту",
    "Стоп",
    "Раздать",
    "Вы проиграли",
    "Ставка",
    "OK",
    "Отмена",
    "Ставка должна быть от 1 до 100!",
    "«abc» — не целое число",
    "Отмена",
    "Игрок",
    "100\u00a0$",  // a no-break space before the sign, and before "%"
    "Стоп: выигрыш 36,7\u00a0% · Ещё карта: выигрыш 46,3\u00a0%, перебор 0,0\u00a0%",
    "дама червей, король червей, туз червей",
    "Вы проиграли|Сыграем ещё?|Да|Нет",
    "Введите целое число от 1 до 100",
    "5 мар. 14:03|5 мар. 2000 14:03",
};

const Texts kUkrainian = {
    "Гра|  Нова гра|  Почати гру наново|  Рекорди|  Статистика|  Тренування|  -|  Вихід|Ставка|Завершити гру|"
    "Налаштування|  Сорочка карт|  Колір тексту|  Колір столу|  Показувати шанси|  Вказувати на помилки|"
    "Довідка|"
    "  Правила гри|  Про програму|  Про Qt",
    "Ще карту",
    "Стоп",
    "Роздати",
    "Ви програли",
    "Ставка",
    "OK",
    "Скасувати",
    "Ставка має бути від 1 до 100!",
    "«abc» не є цілим числом",
    "Скасувати",
    "Гравець",
    "100\u00a0$",
    "Стоп: виграш 36,7\u00a0% · Ще карта: виграш 46,3\u00a0%, перебір 0,0\u00a0%",
    "дама чирв, король чирв, туз чирв",
    "Ви програли|Зіграємо ще?|Так|Ні",
    "Введіть ціле число від 1 до 100",
    "5 бер. 14:03|5 бер. 2000 14:03",
};

const Texts kPolish = {
    "Gra|  Nowa gra|  Zacznij grę od nowa|  Najlepsze wyniki|  Statystyki|  Trening|  -|  Wyjście|"
    "Stawka|Zakończ grę|"
    "Ustawienia|  Rewers kart|  Kolor tekstu|  Kolor stołu|  Pokazuj szanse|  Wskazuj błędy|Pomoc|"
    "  Zasady gry|  O programie|  Informacje o Qt",
    "Dobierz kartę",
    "Pas",
    "Rozdaj",
    "Przegrywasz",
    "Stawka",
    "OK",
    "Anuluj",
    "Stawka musi wynosić od 1 do 100!",
    "„abc” nie jest liczbą całkowitą",
    "Anuluj",
    "Gracz",
    "100\u00a0$",
    "Pas: wygrana 36,7% · Kolejna karta: wygrana 46,3%, fura 0,0%",  // Polish sets "%" close
    "dama kier, król kier, as kier",
    "Przegrana|Gramy dalej?|Tak|Nie",
    "Wpisz liczbę całkowitą od 1 do 100",
    "5 mar 14:03|5 mar 2000 14:03",
};

const Texts kGerman = {
    "Spiel|  Neue Partie|  Partie neu starten|  Bestenliste|  Statistik|  Training|  -|  Beenden|"
    "Einsatz|Partie beenden|"
    "Einstellungen|  Kartenrücken|  Schriftfarbe|  Tischfarbe|  Chancen anzeigen|  Fehler aufzeigen|Hilfe|"
    "  Spielregeln|  Über Kestrune|  Über Qt",
    "Noch eine Karte",
    "Genug",
    "Geben",
    "Verloren",
    "Einsatz",
    "OK",
    "Abbrechen",
    "Der Einsatz muss 1 bis 100 betragen!",
    "„abc“ ist keine gültige ganze Zahl",
    "Abbrechen",
    "Spieler",
    "100\u00a0$",
    "Gewinnchance: Genug 36,7\u00a0%, noch eine Karte 46,3\u00a0% · 0,0\u00a0% über 21",
    "Herz-Dame, Herz-König, Herz-Ass",
    "Verloren|Neue Partie?|Ja|Nein",
    "Gib eine ganze Zahl von 1 bis 100 ein",
    "5. März 14:03|5. März 2000 14:03",
};

const Texts kCzech = {
    "Hra|  Nová hra|  Začít hru znovu|  Nejlepší výsledky|  Statistiky|  Trénink|  -|  Konec|Sázka|"
    "Dokončit hru|"
    "Nastavení|  Rub karet|  Barva textu|  Barva stolu|  Zobrazovat šance|  Upozorňovat na chyby|Nápověda|"
    "  Pravidla hry|  O programu|  O Qt",
    "Ještě kartu",
    "Stačí",
    "Rozdat",
    "Prohráli jste",
    "Sázka",
    "OK",
    "Zrušit",
    "Sázka musí být od 1 do 100!",
    "„abc“ není celé číslo",
    "Zrušit",
    "Hráč",
    "100\u00a0$",
    "Stačí: výhra 36,7\u00a0% · Další karta: výhra 46,3\u00a0%, přetažení 0,0\u00a0%",
    "srdcová dáma, srdcový král, srdcové eso",
    "Prohráli jste|Hrát znovu?|Ano|Ne",
    "Zadejte celé číslo od 1 do 100",
    "5. 3. 14:03|5. 3. 2000 14:03",
};

const Texts& Expected() {
    const QString language = testing::SessionLanguage();
    if (language == QLatin1String("ru")) return kRussian;
    if (language == QLatin1String("uk")) return kUkrainian;
    if (language == QLatin1String("pl")) return kPolish;
    if (language == QLatin1String("de")) return kGerman;
    if (language == QLatin1String("cs")) return kCzech;
    return kEnglish;
}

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

// What a player reads on the main window: the menu bar's captions, the
// labels, the buttons, the odds line and the line on a wrong move, in the
// order the window holds them.
QStringList ShownTexts(TForm1& form) {
    QStringList texts = Captions(form.menuBar()->actions());
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (label->isVisibleTo(&form)) texts << label->text();
    }
    for (const QPushButton* button : form.findChildren<QPushButton*>()) {
        if (button->isVisibleTo(&form)) texts << QString(button->text()).remove('&');
    }
    texts << form.Table().OddsLine() << form.Table().MistakeLine();
    return texts;
}

// The main window through a lost hand with the odds shown and mistakes
// pointed out (a Stop on 5 is one), under the translators installed now;
// saved as a picture to `shot` when one is named.
QStringList TextsOfAPlayedHand(const QString& shot = {}) {
    ScriptedCards cards({kTwo, kThree});
    TForm1 form(&cards, [] { return std::int64_t{1'765'000'000}; });
    form.CurrentGame().SetPlayerName(
        QCoreApplication::translate("kestrune::TNameBox", "Player").toStdString());
    form.show();
    for (const char* command : {"Iodds", "Imistakes"}) {
        auto* action = Child<QAction>(form, command);
        if (!action->isChecked()) action->trigger();
    }
    QStringList texts = ShownTexts(form);
    cards.Add({kTen, kNine});
    QTest::mouseClick(Child<QPushButton>(form, "Button2"), Qt::LeftButton);
    texts << ShownTexts(form);
    if (!shot.isEmpty()) {
        EXPECT_TRUE(form.grab().save(shot)) << shot.toStdString();
    }
    return texts;
}

// Words a language writes as English does, where they stand on the main window.
bool SharedWithEnglish(const QString& text) {
    return testing::SessionLanguage() == QLatin1String("de") && text == QLatin1String("Computer:");
}

// A translated session shows no English on the main window: every text with
// a letter in it differs from the English one in its place. The window is
// saved to screenshots/main-<language>.png for a look.
TEST_F(LanguageTest, TranslatedMainWindowHasNoEnglish) {
    const QString language = testing::SessionLanguage();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("screenshots")));
    const QStringList shown =
        TextsOfAPlayedHand(QStringLiteral("screenshots/main-%1.png").arg(language));
    // The same hand in English: the translators taken away, then put back in order.
    const QList<QTranslator*> translators = QCoreApplication::instance()->findChildren<QTranslator*>();
    ASSERT_FALSE(translators.isEmpty()) << "no translation loaded for " << language.toStdString();
    for (QTranslator* translator : translators) QCoreApplication::removeTranslator(translator);
    const QStringList english = TextsOfAPlayedHand();
    for (QTranslator* translator : translators) QCoreApplication::installTranslator(translator);

    ASSERT_EQ(shown.size(), english.size());
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (!english[i].contains(letter) || SharedWithEnglish(shown[i])) continue;
        EXPECT_NE(shown[i].toStdString(), english[i].toStdString()) << "English in place " << i;
    }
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

// Each card is named in its language's grammar: a Czech suit agrees with the
// rank, a German name is a compound.
TEST_F(LanguageTest, CardNames) {
    constexpr CardNumber kQueenOfHearts = 38, kKingOfHearts = 39, kAceOfHearts = 27;
    const QStringList names = {CardName(kQueenOfHearts), CardName(kKingOfHearts),
                               CardName(kAceOfHearts)};
    EXPECT_EQ(names.join(QStringLiteral(", ")).toStdString(), Expected().hearts);
    QSet<QString> faces;
    for (CardNumber card = 1; card <= kCardsInPack; ++card) faces.insert(CardName(card));
    EXPECT_EQ(faces.size(), kCardsInPack) << "two faces share a name";
}

TEST_F(LanguageTest, BetDialog) {
    TPriceBox box;
    EXPECT_EQ(box.windowTitle().toStdString(), Expected().betTitle);
    EXPECT_EQ(Child<QPushButton>(box, "BitBtn1")->text().toStdString(), Expected().ok);
    EXPECT_EQ(Child<QPushButton>(box, "BitBtn2")->text().toStdString(), Expected().cancel);
    // Russian in English and Russian, as it always was; translated in the others.
    EXPECT_EQ(Child<QComboBox>(box, "ComboBox1")->toolTip().toStdString(), Expected().betHint);
    TNameBox nameBox;
    EXPECT_EQ(Child<QComboBox>(nameBox, "ComboBox1")->toolTip().toStdString(), Expected().betHint);
}

// The play-again question: Russian in English and Russian, as it always was;
// a player of the other languages reads it in their own.
TEST_F(LanguageTest, PlayAgainDialog) {
    TNewBox box;
    const QStringList shown = {box.windowTitle(), Child<QLabel>(box, "Label1")->text(),
                               Child<QPushButton>(box, "BitBtn1")->text(),
                               Child<QPushButton>(box, "BitBtn2")->text()};
    EXPECT_EQ(shown.join('|').toStdString(), Expected().playAgain);
    EXPECT_EQ(box.accessibleDescription(), shown[1]) << "a screen reader hears the question";
}

// When a hand was settled, written as the language writes a date: "5. März"
// with the ordinal dot in German, the month's number in Czech. Built in local
// time, shown in local time, so the time zone does not matter.
TEST_F(LanguageTest, HandTimes) {
    const int thisYear = QDate::currentDate().year();
    const QTime time(14, 3);
    const QStringList expected = QString::fromUtf8(Expected().handTimes).split('|');
    EXPECT_EQ(HandTexts::When(QDateTime(QDate(thisYear, 3, 5), time)), expected[0]);
    EXPECT_EQ(HandTexts::When(QDateTime(QDate(2000, 3, 5), time)), expected[1])
        << "a hand of another year shows the year";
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
