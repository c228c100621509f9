/*
 * Forwards every history call to a store made by a shared library, loading that library only when
 * the first call needs it. Loaded() is the single gate: it tries once and caches either the store
 * or its absence, so a failed load is neither retried nor reported twice. SetNotify may come
 * before or after loading, because the callback is kept and handed on whenever a store exists.
 * With no store, calls give false, nullopt or null. Hands and Export reach the store only when it
 * also implements HandReview.
 */
#include "ui/lazy_history.h"

#include <QCoreApplication>
#include <QLibrary>

#include "history/history_log.h"
#include "history/history_module.h"
#include "history/history_place.h"

namespace kestrune {
namespace {

// Opens the history from the first place that holds its library, and leaves
// the library loaded for the rest of the run; nothing when none does. Last
// comes the name alone, for the system's search: a program that links the
// library, as the windows' tests and benchmarks do, has it loaded already.
std::unique_ptr<history::HandStore> OpenHistoryLibrary() {
    const QString name = QLatin1String(history::kHistoryModule);
    const QString programFolder = QCoreApplication::applicationDirPath();
    // Tried in this order: the program's folder, then the build-time folder relative to the
    // program, then the bare name for the system's search.
    const QStringList places{programFolder + u'/' + name,
                             programFolder + QStringLiteral("/" KESTRUNE_HISTORY_FROM_PROGRAM "/") + name,
                             name};
    QStringList failures;
    for (const QString& place : places) {
        // The QLibrary going out of scope does not unload the library, so a store made by its code
        // stays usable.
        QLibrary library(place);
        // resolve loads the file first; a missing file and a missing symbol both give null and
        // move on to the next place.
        const auto open = reinterpret_cast<history::OpenHistory>(library.resolve(history::kOpenHistory));
        if (open != nullptr) return std::unique_ptr<history::HandStore>(open());
        // Each place's reason is kept, so the single warning lists every failure.
        failures.append(library.errorString());
    }
    qCWarning(lcHistory).noquote() << "The history library cannot be loaded:" << failures.join(u"; ");
    return nullptr;
}

}  // namespace

LazyHistory::LazyHistory() = default;

LazyHistory::~LazyHistory() = default;

void LazyHistory::SetNotify(Notify notify) {
    notify_ = std::move(notify);
    if (loaded_) loaded_->SetNotify(notify_);
}

history::HandStore* LazyHistory::Loaded() {
    if (triedLoading_) return loaded_.get();
    // Set before loading, so a failure is remembered and later calls return null at once.
    triedLoading_ = true;
    loaded_ = OpenHistoryLibrary();
    if (loaded_) {
        loaded_->SetNotify(notify_);
    } else if (notify_) {
        // Only a listener already set hears of the failure, and only on this first try.
        notify_({history::HistoryNotice::Kind::NotKept, history::HistoryFileIn(history::DefaultFolder()),
                  {}, false});
    }
    return loaded_.get();
}

bool LazyHistory::RecordHand(history::GameEntry& game, const history::HandRecord& hand) {
    history::HandStore* loaded = Loaded();
    return loaded != nullptr && loaded->RecordHand(game, hand);
}

bool LazyHistory::EndGame(qint64 gameId, bool finished, const QDateTime& ended) {
    history::HandStore* loaded = Loaded();
    return loaded != nullptr && loaded->EndGame(gameId, finished, ended);
}

std::optional<history::Lifetime> LazyHistory::LifetimeFigures() {
    history::HandStore* loaded = Loaded();
    return loaded != nullptr ? loaded->LifetimeFigures() : std::nullopt;
}

std::optional<QList<history::GameSummary>> LazyHistory::Games() {
    history::HandStore* loaded = Loaded();
    return loaded != nullptr ? loaded->Games() : std::nullopt;
}

std::optional<history::MoneyLine> LazyHistory::MoneyOf(qint64 gameId) {
    history::HandStore* loaded = Loaded();
    return loaded != nullptr ? loaded->MoneyOf(gameId) : std::nullopt;
}

bool LazyHistory::Reset() {
    history::HandStore* loaded = Loaded();
    return loaded != nullptr && loaded->Reset();
}

std::unique_ptr<history::HandPages> LazyHistory::Hands(const history::HandFilter& filter) {
    // dynamic_cast of null gives null, so a missing store and a store without HandReview both give
    // no pages.
    auto* review = dynamic_cast<history::HandReview*>(Loaded());
    return review != nullptr ? review->Hands(filter) : nullptr;
}

history::ExportOutcome LazyHistory::Export(const QString& handsFile, const QString& decisionsFile) {
    auto* review = dynamic_cast<history::HandReview*>(Loaded());
    if (review == nullptr) return {false, 0, QStringLiteral("the history library is not loaded")};
    return review->Export(handsFile, decisionsFile);
}

}  // namespace kestrune
