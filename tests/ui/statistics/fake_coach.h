// Practice and progress with figures fixed by the test.
#pragma once

#include "history/coach.h"

namespace kestrune::testing {

// Answers with what the test put in; nothing (unreadable) where it put
// nothing. Practice answers are kept in `answers`.
class FakeCoach final : public history::CoachSource {
public:
    std::optional<QList<history::MistakeSpot>> MistakeCounts() override { return mistakes; }
    bool RecordPractice(const history::PracticeAnswer& answer) override {
        answers.append(answer);
        return true;
    }
    std::optional<history::PracticeFigures> PracticeKept() override { return practice; }
    std::optional<history::Progress> ProgressLine() override { return progress; }

    std::optional<QList<history::MistakeSpot>> mistakes;
    QList<history::PracticeAnswer> answers;
    std::optional<history::PracticeFigures> practice;
    std::optional<history::Progress> progress;
};

}  // namespace kestrune::testing
