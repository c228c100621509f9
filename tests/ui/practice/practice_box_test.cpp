// The Practice window: the totals it deals from the mistakes kept, every answer judged at
// once and kept, the end after ten right in a row, and Esc.
#include "ui/practice/practice_box.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "tests/game/chance_model.h"
#include "tests/ui/dialog_driver.h"
#include "tests/ui/statistics/fake_hand_history.h"
#include "ui/cards/card_images.h"

namespace kestrune {
namespace {

using testing::Child;
using testing::FakeHandHistory;
namespace model = testing::model;

int PointsOf(const QList<qint32>& cards) {
    int points = 0;
    for (qint32 card : cards) points += model::kRankPoints[(card - 1) % 13];
    return points;
}

// The move the tests' own chances call best on `points`.
history::Move ModelBest(int points) {
    return model::WinIfDraw(points) > model::WinOnStop(points) ? history::Move::Draw
                                                               : history::Move::Stop;
}

QString Percent(double chance) { return QString::number(chance * 100, 'f', 1) + '%'; }

class PracticeBoxTest : public ::testing::Test {
protected:
    // A shown Practice window dealing with a generator seeded at `seconds`.
    std::unique_ptr<TPracticeBox> Shown(std::int64_t seconds = 1'765'000'000) {
        auto box = std::make_unique<TPracticeBox>(history, images, nullptr, &random,
                                                  [seconds] { return seconds; });
        box->show();
        return box;
    }
    static QString Text(const QWidget& box, const char* label) {
        return Child<QLabel>(box, label)->text();
    }
    // Presses the button of `move`, and returns the answer kept for it.
    history::PracticeAnswer Answer(TPracticeBox& box, history::Move move) {
        const qsizetype before = history.answers.size();
        QTest::mouseClick(
            Child<QPushButton>(box, move == history::Move::Draw ? "DrawButton" : "StopButton"),
            Qt::LeftButton);
        EXPECT_EQ(history.answers.size(), before + 1);
        return history.answers.last();
    }

    FakeHandHistory history;
    CardImages images;
    MersenneSource random;
};

// Mistakes on 16 and 18 kept: every hand is on one of them. Each answer is judged as the
// tests' own chances judge it and shows both chances; it is kept with its hand and move.
// Ten right in a row end the run with the count of right answers.
TEST_F(PracticeBoxTest, DrillsTheTotalsGotWrongAndEndsAfterTenRight) {
    history.mistakes =
        QList<history::MistakeSpot>{{history::Move::Stop, 16, 7}, {history::Move::Draw, 18, 3}};
    auto box = Shown();
    // The C locale of the tests lists them with a comma.
    EXPECT_EQ(Text(*box, "TotalsLabel").toStdString(),
              "Hands on the totals you most often get wrong: 16, 18.");
    int answered = 0;
    // One wrong answer first, then right ones.
    while (Child<QPushButton>(*box, "StopButton")->isEnabled()) {
        ASSERT_LT(answered, 20);
        const QString question = Text(*box, "QuestionLabel");
        const bool wrong = answered == 0;
        // The question names the points; the answer kept holds the hand it was about.
        const int points = question.section(". ", -1).section(' ', 0, 0).toInt();
        ASSERT_TRUE(points == 16 || points == 18) << question.toStdString();
        const history::Move best = ModelBest(points);
        const history::Move other =
            best == history::Move::Draw ? history::Move::Stop : history::Move::Draw;
        const history::PracticeAnswer kept = Answer(*box, wrong ? other : best);
        ++answered;
        EXPECT_EQ(PointsOf(kept.cards), points);
        EXPECT_EQ(kept.right, !wrong);
        const QString verdict = Text(*box, "VerdictLabel");
        EXPECT_TRUE(verdict.startsWith(wrong ? "Wrong." : "Right.")) << verdict.toStdString();
        EXPECT_TRUE(verdict.contains(Percent(model::WinOnStop(points))) &&
                    verdict.contains(Percent(model::WinIfDraw(points))))
            << verdict.toStdString();
    }
    EXPECT_EQ(answered, 11);
    EXPECT_EQ(Text(*box, "ScoreLabel").toStdString(),
              "Ten right in a row: practice done. Right answers: 10 of 11.");
    EXPECT_FALSE(Child<QPushButton>(*box, "DrawButton")->isEnabled());
    EXPECT_TRUE(box->isVisible());
}

// Without mistakes kept (or a history that cannot be read) the window says it deals 14 to
// 17. Esc after answers ends the run and says how many were right; the next Esc closes.
TEST_F(PracticeBoxTest, DefaultTotalsAndEscEndsTheRunFirst) {
    auto box = Shown();
    EXPECT_EQ(Text(*box, "TotalsLabel").toStdString(),
              "No mistakes recorded yet: hands on 14 to 17 points, where stopping looks safe.");
    EXPECT_TRUE(box->accessibleDescription().startsWith(Text(*box, "TotalsLabel")));
    Answer(*box, history::Move::Stop);  // wrong on 14 to 17
    Answer(*box, history::Move::Draw);  // right
    EXPECT_EQ(history.answers[0].right, false);
    EXPECT_EQ(history.answers[1].right, true);
    QTest::keyClick(box.get(), Qt::Key_Escape);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(Text(*box, "ScoreLabel").toStdString(), "Practice ended. Right answers: 1 of 2.");
    EXPECT_FALSE(Child<QPushButton>(*box, "StopButton")->isEnabled());
    QTest::keyClick(box.get(), Qt::Key_Escape);
    EXPECT_FALSE(box->isVisible());

    // Shown again: a new run.
    box->show();
    EXPECT_TRUE(Child<QPushButton>(*box, "StopButton")->isEnabled());
    EXPECT_EQ(Text(*box, "ScoreLabel").toStdString(), "Right answers: 0 of 0. In a row: 0 of 10.");
}

}  // namespace
}  // namespace kestrune
