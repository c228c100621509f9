// The high-score table and the play-again question.
#include <gtest/gtest.h>

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "game/hand_flow.h"
#include "store/score_table.h"
#include "store/settings_store.h"
#include "store/stored_values.h"
#include "tests/game/scripted.h"
#include "tests/store/store_fixture.h"
#include "tests/ui/dialog_driver.h"
#include "ui/Unit3.h"
#include "ui/Unit6.h"
#include "ui/Unit7.h"
#include "ui/Unit8.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::ExpectAllAnswered;
using testing::ModalScript;
using testing::PressKey;
using testing::ScriptedCards;

constexpr CardNumber kTwo = 2, kThree = 3, kNine = 9, kTen = 10;

using HighScoresTest = StoreTest;

// The six rows as the dialog shows them: names, then scores.
QStringList ShownRows(const TRecordsBox& box) {
    QStringList rows;
    for (const char* prefix : {"name", "score"}) {
        for (int place = 1; place <= kScorePlaces; ++place) {
            const QByteArray name = prefix + QByteArray::number(place);
            rows << Child<QLabel>(box, name.constData())->text();
        }
    }
    return rows;
}

// The rows are read from the store at every showing; without a key the labels stay as they were.
TEST_F(HighScoresTest, ShowsTheStoredRows) {
    TRecordsBox box;
    const QStringList design{"Player", "Player", "Player", "Player", "Player", "Player",
                             "100$",   "100$",   "100$",   "100$",   "100$",   "100$"};
    box.show();
    EXPECT_EQ(ShownRows(box), design);
    box.hide();

    StoreValues(DefaultValues());
    RecordScore(250, QStringLiteral("Ann"));
    RecordScore(100, QStringLiteral("Bob"));  // an equal score goes above
    const QStringList recorded{"Ann",  "Bob",  "Player", "Player", "Player", "Player",
                               "250$", "100$", "100$",   "100$",   "100$",   "100$"};
    box.show();
    EXPECT_EQ(ShownRows(box), recorded);
    box.hide();

    ASSERT_TRUE(QFile::remove(SettingsLocation()));
    box.show();
    EXPECT_EQ(ShownRows(box), recorded);
}

// A window that answers the rules' questions with the real dialogs.
class DialogView final : public TableView {
public:
    void Refresh() override {}
    bool AskPlayAgain() override { return kestrune::AskPlayAgain(newBox); }
    void AskBet() override { kestrune::AskBet(priceBox, errBox, *game); }
    void RequestTerminate() override { ++terminateRequests; }

    Game* game = nullptr;
    TNewBox newBox;
    TPriceBox priceBox;
    TErrBox errBox;
    int terminateRequests = 0;
};

// How the player answers the play-again question, and what that means.
struct PlayAgainCase {
    const char* answer;
    std::function<void(QDialog&)> act;
    ModalResult result;
};

std::ostream& operator<<(std::ostream& out, const PlayAgainCase& playAgain) {
    return out << playAgain.answer;
}

const PlayAgainCase kPlayAgainCases[] = {
    {"Yes", [](QDialog& d) { QTest::mouseClick(Child<QPushButton>(d, "BitBtn1"), Qt::LeftButton); },
     mrYes},
    {"Enter", [](QDialog& d) { PressKey(d, Qt::Key_Return); }, mrYes},
    {"No", [](QDialog& d) { QTest::mouseClick(Child<QPushButton>(d, "BitBtn2"), Qt::LeftButton); },
     mrNo},
    {"Esc", [](QDialog& d) { PressKey(d, Qt::Key_Escape); }, mrNo},
    {"CloseBox", [](QDialog& d) { d.close(); }, mrCancel},
};

class PlayAgainTest : public ::testing::TestWithParam<PlayAgainCase> {};

// With the money gone, "New" asks to play again: yes runs the bet dialog and a new game with 100,
// anything else asks the program to end.
TEST_P(PlayAgainTest, AnswersTheQuestion) {
    const PlayAgainCase& playAgain = GetParam();
    DialogView view;
    ScriptedCards cards({kTwo, kThree});
    Game game(view, cards, [] { return std::int64_t{1'765'000'000}; });
    view.game = &game;
    game.SetBet(100);
    game.NewGame();
    cards.Add({kTen, kNine});  // the computer's 19 beats the player's 5
    game.PlayerStops();
    ASSERT_EQ(game.State().score, 0);

    const bool yes = playAgain.result == mrYes;
    ModalScript script;
    script.Then("TNewBox", [&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Вы проиграли"));
        playAgain.act(dialog);
    });
    if (yes) {
        script.Then("TPriceBox", [](QDialog& dialog) { PressKey(dialog, Qt::Key_Return); });
    }
    cards.Add({kTwo, kThree, kTwo, kThree});
    game.MoreCardOrNew();

    ExpectAllAnswered(script);
    EXPECT_EQ(view.newBox.result(), playAgain.result);
    EXPECT_EQ(view.terminateRequests, yes ? 0 : 1);
    EXPECT_EQ(game.State().score, yes ? 100 : 0);
    EXPECT_EQ(game.State().bet, 100);
}

INSTANTIATE_TEST_SUITE_P(Answers, PlayAgainTest, ::testing::ValuesIn(kPlayAgainCases),
                         [](const auto& info) { return std::string(info.param.answer); });

}  // namespace
}  // namespace kestrune
