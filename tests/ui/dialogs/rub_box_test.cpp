// The card-back chooser: the backs it shows, the one it checks, and storing the choice.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDialog>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "game/hand_flow.h"
#include "store/settings_store.h"
#include "store/stored_values.h"
#include "tests/game/scripted.h"
#include "tests/store/store_fixture.h"
#include "tests/ui/dialog_driver.h"
#include "ui/Unit9.h"
#include "ui/access/card_names.h"
#include "ui/cards/card_art.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::ExpectAllAnswered;
using testing::ModalScript;
using testing::PressKey;
using testing::RecordingView;
using testing::ScriptedCards;

void Click(QDialog& dialog, const char* name) {
    QTest::mouseClick(Child<QAbstractButton>(dialog, name), Qt::LeftButton);
}

// A game with the default back 55 and a chooser whose pack redraws are noted.
class RubBoxTest : public StoreTest {
protected:
    RubBoxTest() : game(view, cards), rubBox(images, game, [this] { NoteRedraw(); }) {}

    void SetUp() override {
        StoreTest::SetUp();
        StoreValues(DefaultValues());
        game.SetBackIndex(55);
    }

    // What the pack would be drawn with, and what is stored, at each redraw.
    void NoteRedraw() { redraws.push_back({game.State().backIndex, StoredText("back")}); }
    struct Redraw {
        std::int32_t backIndex;
        QString stored;
        bool operator==(const Redraw&) const = default;
    };

    RecordingView view;
    ScriptedCards cards;
    Game game;
    CardImages images;
    TRubBox rubBox;
    std::vector<Redraw> redraws;
};

std::vector<QString> CheckedButtons(const QDialog& dialog) {
    std::vector<QString> checked;
    for (const QRadioButton* button : dialog.findChildren<QRadioButton*>()) {
        if (button->isChecked()) checked.push_back(button->objectName());
    }
    return checked;
}

// The dialog opens with the radio button of the current back checked; a back that is not
// among the twelve leaves the earlier choice checked.
TEST_F(RubBoxTest, ChecksTheCurrentBack) {
    rubBox.show();
    EXPECT_EQ(CheckedButtons(rubBox), std::vector<QString>{"RadioButton2"});
    rubBox.hide();

    game.SetBackIndex(7);
    rubBox.show();
    EXPECT_EQ(CheckedButtons(rubBox), std::vector<QString>{"RadioButton2"});
}

// A screen reader hears where each back stands among the twelve and which one is in use,
// and the dialog opens with the focus on the back in use; after Apply, the new one is.
TEST_F(RubBoxTest, SaysPlaceAndBackInUse) {
    ModalScript script;
    script.Then("TRubBox", [](QDialog& dialog) {
        EXPECT_EQ(dialog.focusWidget()->objectName(), "RadioButton2");
        const auto description = [&dialog](const char* name) {
            return Child<QRadioButton>(dialog, name)->accessibleDescription();
        };
        EXPECT_EQ(description("RadioButton1"), "1 of 12");
        EXPECT_EQ(description("RadioButton2"), "2 of 12, in use");
        EXPECT_EQ(description("RadioButton12"), "12 of 12");
        Click(dialog, "RadioButton3");
        EXPECT_EQ(description("RadioButton3"), "3 of 12") << "checked is not yet in use";
        Click(dialog, "Button1");
        EXPECT_EQ(description("RadioButton2"), "2 of 12");
        EXPECT_EQ(description("RadioButton3"), "3 of 12, in use");
        Click(dialog, "BitBtn2");
    });
    rubBox.exec();
    ExpectAllAnswered(script);
}

// Apply stores the checked back and redraws the pack at once; Cancel afterwards keeps it.
TEST_F(RubBoxTest, ApplyThenCancelKeepsTheAppliedBack) {
    ModalScript script;
    script.Then("TRubBox", [this](QDialog& dialog) {
        Click(dialog, "RadioButton5");
        Click(dialog, "Button1");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(redraws, (std::vector<Redraw>{{58, "58"}}));
        Click(dialog, "BitBtn2");
    });
    EXPECT_EQ(rubBox.exec(), mrCancel);

    ExpectAllAnswered(script);
    EXPECT_EQ(game.State().backIndex, 58);
    EXPECT_EQ(StoredText("back"), "58");
    EXPECT_EQ(redraws.size(), 1u);
}

// OK (Enter) on the last back stores "0", redraws the pack with it and closes with OK.
TEST_F(RubBoxTest, OkStoresBackZero) {
    ModalScript script;
    script.Then("TRubBox", [](QDialog& dialog) {
        Click(dialog, "RadioButton12");
        PressKey(dialog, Qt::Key_Return);
    });
    EXPECT_EQ(rubBox.exec(), mrOk);

    ExpectAllAnswered(script);
    EXPECT_EQ(game.State().backIndex, 0);
    EXPECT_EQ(StoredText("back"), "0");
    EXPECT_EQ(redraws, (std::vector<Redraw>{{0, "0"}}));
}

// A store that cannot be written is reported in the error box; the chosen back is
// the game's all the same, and the pack shows it before the error is told.
TEST_F(RubBoxTest, FailedWriteStillRedrawsThePack) {
    ASSERT_TRUE(QFile::remove(SettingsLocation()));  // the key no longer opens
    QString error;
    std::size_t redrawsBeforeTheError = 0;
    ModalScript script;
    script
        .Then("TRubBox",
              [](QDialog& dialog) {
                  Click(dialog, "RadioButton1");
                  Click(dialog, "Button1");
                  Click(dialog, "BitBtn2");
              })
        .Then("QMessageBox", [&](QDialog& dialog) {
            error = static_cast<QMessageBox&>(dialog).text();
            redrawsBeforeTheError = redraws.size();
            dialog.accept();
        });
    rubBox.exec();

    ExpectAllAnswered(script);
    EXPECT_EQ(error, "Failed to set data for 'back'");
    EXPECT_EQ(game.State().backIndex, 54);
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_EQ(redraws[0].backIndex, 54);
    EXPECT_EQ(redrawsBeforeTheError, 1u);
}

// The twelve backs are drawn at their places, the same at every showing.
TEST_F(RubBoxTest, DrawsTheTwelveBacks) {
    // Two rows of six, in the chooser's order of the backs.
    const QPoint places[] = {{20, 60},  {100, 60},  {180, 60},  {260, 60},  {340, 60},  {420, 60},
                             {20, 200}, {100, 200}, {180, 200}, {260, 200}, {340, 200}, {420, 200}};
    for (int showing = 1; showing <= 2; ++showing) {
        rubBox.show();
        const QImage shown = rubBox.grab().toImage().convertToFormat(QImage::Format_RGB32);
        for (std::size_t k = 0; k < kBackIndices.size(); ++k) {
            const QImage expected =
                images.Image(kBackIndices[k]).convertToFormat(QImage::Format_RGB32);
            const QImage drawn = shown.copy(QRect(places[k], expected.size()));
            EXPECT_EQ(drawn, expected) << "back " << kBackIndices[k] << ", showing " << showing;
        }
        rubBox.hide();
    }
}

// A screen reader names each radio button by the motif of the back above it.
TEST_F(RubBoxTest, NamesEachBackForAScreenReader) {
    rubBox.show();
    for (std::size_t k = 0; k < kBackIndices.size(); ++k) {
        const QString name = QString("RadioButton%1").arg(k + 1);
        auto* button = rubBox.findChild<QRadioButton*>(name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->role(), QAccessible::RadioButton);
        const std::string spokenName = spoken->text(QAccessible::Name).toStdString();
        EXPECT_EQ(spokenName, BackName(kBackIndices[k]).toStdString()) << name.toStdString();
        EXPECT_FALSE(spokenName.empty()) << name.toStdString();
    }
}

}  // namespace
}  // namespace kestrune
