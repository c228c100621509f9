// What the review of the hands reads from the history file.
#include "history/hand_pages.h"
#include "history/history_export.h"
#include "history/stored_hand_history.h"

namespace kestrune::history {

std::unique_ptr<HandPages> StoredHandHistory::Hands(const HandFilter& filter) {
    if (!Ready()) return nullptr;
    return SqlHandPages::Open(file_.Database(), filter);
}

ExportOutcome StoredHandHistory::Export(const QString& handsFile, const QString& decisionsFile) {
    if (!Ready()) return {false, 0, QStringLiteral("the history cannot be opened")};
    return ExportHistory(file_.Database(), handsFile, decisionsFile);
}

}  // namespace kestrune::history
