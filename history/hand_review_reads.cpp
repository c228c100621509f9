// What the review of the hands reads from the history file.
#include "history/hand_history.h"
#include "history/hand_pages.h"
#include "history/history_export.h"

namespace kestrune::history {

std::unique_ptr<HandPages> HandHistory::Hands(const HandFilter& filter) {
    if (!Ready()) return nullptr;
    return SqlHandPages::Open(file_.Database(), filter);
}

ExportOutcome HandHistory::Export(const QString& handsFile, const QString& decisionsFile) {
    if (!Ready()) return {false, 0, QStringLiteral("the history cannot be opened")};
    return ExportHistory(file_.Database(), handsFile, decisionsFile);
}

}  // namespace kestrune::history
