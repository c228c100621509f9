// What the review of the hands reads from the history file.
#include <stdexcept>

#include "history/hand_pages.h"
#include "history/history_export.h"
#include "history/stored_hand_history.h"

namespace kestrune::history {

std::unique_ptr<HandPages> StoredHandHistory::Hands(const HandFilter& filter) {
    return Reading<std::unique_ptr<HandPages>>([&, this]() -> std::unique_ptr<HandPages> {
        return SqlHandPages::Open(file_.Database(), filter);
    });
}

ExportOutcome StoredHandHistory::Export(const QString& handsFile, const QString& decisionsFile) {
    if (!Ready()) return {false, 0, QStringLiteral("the history cannot be opened")};
    ExportOutcome outcome{false, 0, QStringLiteral("the export failed on an exception")};
    try {
        outcome = ExportHistory(file_.Database(), handsFile, decisionsFile);
    } catch (const std::logic_error& refused) {  // the rules refused a stored value
        MarkDamage(file_.Database().driver(),
                   StoredValueDamaged(QString::fromLocal8Bit(refused.what())));
        outcome.failure = QStringLiteral("the history is damaged");
    } catch (...) {
    }
    // A damaged file found on the way goes aside now: the player is told.
    if (!outcome.written && DamageMarked(file_.Database())) Ready();
    return outcome;
}

}  // namespace kestrune::history
