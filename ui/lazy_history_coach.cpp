// The window's history passing practice and progress on to the loaded one.
#include "ui/lazy_history.h"

namespace kestrune {

// Like the calls in lazy_history.cpp, each of these goes through Loaded(), so any one may be the
// first that loads the library. With no store they give nullopt, or false for RecordPractice.
std::optional<QList<history::MistakeSpot>> LazyHistory::MistakeCounts() {
    history::HandStore* loaded = Loaded();
    return loaded != nullptr ? loaded->MistakeCounts() : std::nullopt;
}

bool LazyHistory::RecordPractice(const history::PracticeAnswer& answer) {
    history::HandStore* loaded = Loaded();
    return loaded != nullptr && loaded->RecordPractice(answer);
}

std::optional<history::PracticeFigures> LazyHistory::PracticeKept() {
    history::HandStore* loaded = Loaded();
    return loaded != nullptr ? loaded->PracticeKept() : std::nullopt;
}

std::optional<history::Progress> LazyHistory::ProgressLine() {
    history::HandStore* loaded = Loaded();
    return loaded != nullptr ? loaded->ProgressLine() : std::nullopt;
}

}  // namespace kestrune
