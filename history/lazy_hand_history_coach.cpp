// The window's history passing practice and progress on to the loaded one.
#include "history/lazy_hand_history.h"

namespace kestrune::history {

std::optional<QList<MistakeSpot>> LazyHandHistory::MistakeCounts() {
    HandHistory* loaded = Loaded();
    return loaded != nullptr ? loaded->MistakeCounts() : std::nullopt;
}

bool LazyHandHistory::RecordPractice(const PracticeAnswer& answer) {
    HandHistory* loaded = Loaded();
    return loaded != nullptr && loaded->RecordPractice(answer);
}

std::optional<PracticeFigures> LazyHandHistory::PracticeKept() {
    HandHistory* loaded = Loaded();
    return loaded != nullptr ? loaded->PracticeKept() : std::nullopt;
}

std::optional<Progress> LazyHandHistory::ProgressLine() {
    HandHistory* loaded = Loaded();
    return loaded != nullptr ? loaded->ProgressLine() : std::nullopt;
}

}  // namespace kestrune::history
