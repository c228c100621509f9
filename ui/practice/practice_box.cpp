/*
 * Runs the Practice dialog. Each showing starts a drill on totals chosen from the coach's kept
 * mistakes, and each Stop or Another card answer is judged, recorded and followed by the next hand
 * until the drill finishes. ownRandom_ is declared before random_, so the reference binds after
 * any owned source exists. drill_ is empty before the first showing and after Esc stops a run, and
 * Answer ignores clicks then.
 */
#include "ui/practice/practice_box.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QPushButton>

#include "ui/fonts.h"
#include "ui/practice/practice_hand.h"
#include "ui/practice/practice_texts.h"
#include "ui/translations.h"
#include "ui_practice_box.h"

namespace kestrune {

namespace {

std::unique_ptr<RandomSource> OwnRandomUnless(RandomSource* supplied) {
    // With a supplied source none is owned, and random_ refers to the caller's.
    if (supplied) return nullptr;
    return std::make_unique<MersenneSource>();
}

// The totals to deal from the mistakes kept; none kept or none readable: the default.
PracticeTotals TotalsFrom(const std::optional<QList<history::MistakeSpot>>& counts) {
    std::vector<MistakeTally> tallies;
    for (const history::MistakeSpot& count : counts.value_or(QList<history::MistakeSpot>())) {
        // Every move other than Draw counts as Stop.
        const PlayerMove move =
            count.move == history::Move::Draw ? PlayerMove::Draw : PlayerMove::Stop;
        tallies.push_back({move, count.points, count.count});
    }
    return PracticeTotals::From(tallies);
}

}  // namespace

TPracticeBox::TPracticeBox(history::CoachSource& coach, const CardImages& images, QWidget* parent,
                           RandomSource* random, SecondsClock clock)
    : TDialog(QPoint(153, 170), QSize(680, 372), parent),
      ui_(std::make_unique<Ui::TPracticeBox>()),
      coach_(coach),
      images_(images),
      ownRandom_(OwnRandomUnless(random)),
      random_(random ? *random : *ownRandom_),
      clock_(std::move(clock)),
      announcer_(*this) {
    InstallEnglishPluralForms();
    SetUpControls(*this, [this] { ui_->setupUi(this); });
    SetDefaultButton(ui_->CloseButton, mrOk);
    connect(ui_->StopButton, &QPushButton::clicked, this, [this] { Answer(PlayerMove::Stop); });
    connect(ui_->DrawButton, &QPushButton::clicked, this, [this] { Answer(PlayerMove::Draw); });
}

TPracticeBox::~TPracticeBox() = default;

void TPracticeBox::showEvent(QShowEvent* event) {
    StartRun();
    TDialog::showEvent(event);
}

void TPracticeBox::StartRun() {
    const PracticeTotals totals = TotalsFrom(coach_.MistakeCounts());
    // Reseeded from clock_ on every run, a supplied source included, before the drill draws from
    // it.
    random_.Seed(clock_());
    // emplace replaces the drill of any earlier run.
    drill_.emplace(random_, totals.totals);
    ui_->TotalsLabel->setText(PracticeTexts::Totals(totals));
    ui_->VerdictLabel->clear();
    ui_->ScoreLabel->setText(PracticeTexts::Score(0, 0, 0));
    // Re-enabled because EndRun disabled them at the end of an earlier run.
    for (QPushButton* button : {ui_->StopButton, ui_->DrawButton}) button->setEnabled(true);
    ui_->StopButton->setFocus();
    AskNext();
    // A screen reader hears why these totals, then the first hand, as the window opens.
    setAccessibleDescription(ui_->TotalsLabel->text() + QLatin1Char(' ') +
                             ui_->QuestionLabel->text());
}

void TPracticeBox::AskNext() {
    ui_->HandView->ShowCards(images_, drill_->Hand());
    ui_->QuestionLabel->setText(PracticeTexts::Question(drill_->Hand(), drill_->Points()));
}

void TPracticeBox::Answer(PlayerMove move) {
    // Also catches clicks queued after a finish or after Esc reset the drill.
    if (!drill_ || drill_->Finished()) return;
    const PracticeVerdict verdict = drill_->Answer(move);
    history::PracticeAnswer answer;
    answer.answered = QDateTime::currentDateTime();
    answer.cards = QList<qint32>(verdict.cards.begin(), verdict.cards.end());
    answer.move = move == PlayerMove::Draw ? history::Move::Draw : history::Move::Stop;
    answer.right = verdict.right;
    // A practice that cannot be kept goes on: the history tells the player once.
    coach_.RecordPractice(answer);

    const QString judged = PracticeTexts::Verdict(verdict);
    ui_->VerdictLabel->setText(judged);
    ui_->ScoreLabel->setText(
        PracticeTexts::Score(drill_->Right(), drill_->Answered(), drill_->RightInARow()));
    // A finishing answer gets no next question: its verdict is spoken with the summary instead.
    if (drill_->Finished()) {
        EndRun(PracticeTexts::Finished(drill_->Right(), drill_->Answered()), judged);
        return;
    }
    AskNext();
    // Spoken after AskNext, so the question label already holds the new hand.
    announcer_.Say(judged + QLatin1Char(' ') + ui_->QuestionLabel->text());
}

void TPracticeBox::EndRun(const QString& summary, const QString& lastVerdict) {
    ui_->QuestionLabel->clear();
    ui_->ScoreLabel->setText(summary);
    for (QPushButton* button : {ui_->StopButton, ui_->DrawButton}) button->setEnabled(false);
    ui_->CloseButton->setFocus();
    announcer_.Say(lastVerdict.isEmpty() ? summary : lastVerdict + QLatin1Char(' ') + summary);
}

void TPracticeBox::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Cancel)) {
        TDialog::keyPressEvent(event);
        return;
    }
    // Esc after at least one answer ends the run but keeps the window. Resetting drill_ makes the
    // next Esc reach reject(); with no answers, or a finished run, Esc closes at once.
    if (drill_ && !drill_->Finished() && drill_->Answered() > 0) {
        ui_->VerdictLabel->clear();
        EndRun(PracticeTexts::Stopped(drill_->Right(), drill_->Answered()));
        drill_.reset();
        return;
    }
    reject();
}

}  // namespace kestrune
