// Texts typed by the player or read from the settings are shown exactly as
// they are: never read as markup, whatever they look like.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "store/score_table.h"
#include "store/settings_store.h"
#include "store/stored_values.h"
#include "tests/game/scripted.h"
#include "tests/store/store_fixture.h"
#include "tests/ui/dialog_driver.h"
#include "ui/Unit1.h"
#include "ui/Unit8.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::ExpectAllAnswered;
using testing::ModalScript;
using testing::ScriptedCards;
using testing::TypeInto;

// Texts a label would otherwise take for HTML: a rule, bold, an entity, a
// picture loaded from a file. The first four fit the 10-character name box.
const char* const kHostileTexts[] = {"<hr>x", "<b>Ann</b>", "&amp;", "a<br>b",
                                     "<img src=\"/nonexistent/x.png\">"};
constexpr int kTypableTexts = 4;

// The label holds the text as plain text and is wide enough to draw all of it
// (as markup, "<b>Ann</b>" would be drawn as a short bold "Ann").
void ExpectShownAsIs(const QLabel& label, const QString& text) {
    EXPECT_EQ(label.text(), text);
    EXPECT_EQ(label.textFormat(), Qt::PlainText) << text.toStdString();
    EXPECT_GE(label.sizeHint().width(), label.fontMetrics().horizontalAdvance(text))
        << text.toStdString();
}

using PlainTextTest = StoreTest;

// The high-score rows show stored names and scores as stored.
TEST_F(PlainTextTest, HighScoreRowsShowStoredTextsAsIs) {
    StoreValues(DefaultValues());
    for (const char* hostile : kHostileTexts) {
        SettingsStore store;
        ASSERT_TRUE(store.OpenKey(QString::fromLatin1(kSettingsKeyPath), false));
        store.WriteStrings(
            {{"1name", QString::fromUtf8(hostile)}, {"2score", QString::fromUtf8(hostile)}});
        TRecordsBox box;
        box.show();
        ExpectShownAsIs(*Child<QLabel>(box, "name1"), QString::fromUtf8(hostile));
        ExpectShownAsIs(*Child<QLabel>(box, "score2"), QString::fromUtf8(hostile) + "$");
    }
}

// The player's name on the table is shown as typed in the name dialog.
TEST_F(PlainTextTest, PlayerNameShownAsTyped) {
    for (int index = 0; index < kTypableTexts; ++index) {
        const QString name = QString::fromUtf8(kHostileTexts[index]);
        ScriptedCards cards({2, 3});
        TForm1 form(&cards, [] { return std::int64_t{1'765'000'000}; });
        ModalScript script;
        script.Then("TNameBox", [&name](QDialog& dialog) {
            auto* edit = Child<QLineEdit>(dialog, "Edit1");
            TypeInto(*edit, name);
            QTest::keyClick(edit, Qt::Key_Return);
        });
        form.ShowMainWindow();
        ExpectAllAnswered(script);
        ExpectShownAsIs(*Child<QLabel>(form, "Label5"), name + ":");
    }
}

// An error message that carries a stored text shows that text as stored.
TEST_F(PlainTextTest, ErrorBoxShowsStoredTextAsIs) {
    for (const char* hostile : kHostileTexts) {
        StoreValues(DefaultValues());
        {
            SettingsStore store;
            ASSERT_TRUE(store.OpenKey(QString::fromLatin1(kSettingsKeyPath), false));
            store.WriteString("back", QString::fromUtf8(hostile));
        }
        QString shown;
        Qt::TextFormat format = Qt::AutoText;
        ModalScript script;
        script.Then("QMessageBox", [&](QDialog& dialog) {
            auto& box = static_cast<QMessageBox&>(dialog);
            shown = box.text();
            format = box.textFormat();
            box.accept();
        });
        ScriptedCards cards;
        TForm1 form(&cards, [] { return std::int64_t{1'765'000'000}; });
        ExpectAllAnswered(script);
        EXPECT_EQ(shown, QStringLiteral("'%1' is not a valid integer value.").arg(hostile));
        EXPECT_EQ(format, Qt::PlainText) << hostile;
    }
}

}  // namespace
}  // namespace kestrune
