// The Practice window.
#pragma once

#include <QString>
#include <memory>
#include <optional>

#include "game/hand_flow.h"
#include "game/practice.h"
#include "history/coach.h"
#include "ui/access/announcer.h"
#include "ui/dialog_frame.h"

namespace Ui {
class TPracticeBox;
}

namespace kestrune {

class CardImages;

// "Practice": hands dealt to the totals the player gets wrong most, each
// answered with Stop or Another card and judged at once with the exact
// chances of both moves. No money, no bet, no high scores: each answer is kept
// apart in the history. A run ends after ten right answers in a row, or on
// Esc, and says how many were right; Esc or Close then closes the window, as
// the close box does at any time.
class TPracticeBox : public TDialog {
    Q_OBJECT

public:
    // `coach` and `images` outlive the window. The hands are dealt with the
    // game's own generator seeded with `clock`, unless a test gives `random`.
    TPracticeBox(history::CoachSource& coach, const CardImages& images, QWidget* parent,
                 RandomSource* random = nullptr, SecondsClock clock = CalendarSeconds);
    ~TPracticeBox() override;

protected:
    // Every showing starts a new run.
    void showEvent(QShowEvent* event) override;
    // Esc: a run with answers ends first and says how it went; then Esc closes.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void StartRun();
    void Answer(PlayerMove move);
    void AskNext();
    // Shows how the run went, and tells a screen reader the last verdict with it.
    void EndRun(const QString& summary, const QString& lastVerdict = {});

    std::unique_ptr<Ui::TPracticeBox> ui_;
    history::CoachSource& coach_;
    const CardImages& images_;
    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource& random_;
    SecondsClock clock_;
    std::optional<PracticeDrill> drill_;  // the run going on, if any
    Announcer announcer_;
};

}  // namespace kestrune
