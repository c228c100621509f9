#include "history/lazy_hand_history.h"

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <QCoreApplication>
#include <QLibrary>

#include "history/history_log.h"
#include "history/history_module.h"
#include "history/history_place.h"

namespace kestrune::history {
namespace {

#ifdef KESTRUNE_HISTORY_LINKED
// The history is linked into the program (a web page's, which loads no
// library): opened by calling its entry point.
std::unique_ptr<HandHistory> OpenHistoryLibrary() {
    return std::unique_ptr<HandHistory>(kestrune_open_history());
}
#else
// The entry point of a history library the program has loaded already, by
// linking it as the windows' tests and benchmarks do; nothing otherwise.
OpenHistory AlreadyLoaded() {
#ifdef Q_OS_WIN
    const HMODULE module = ::GetModuleHandleA("kestrune_history_sql.dll");
    return module != nullptr ? reinterpret_cast<OpenHistory>(::GetProcAddress(module, kOpenHistory))
                             : nullptr;
#else
    return reinterpret_cast<OpenHistory>(::dlsym(RTLD_DEFAULT, kOpenHistory));
#endif
}

// Opens the history from the program itself or the first place that holds its
// library, and leaves the library loaded for the rest of the run; nothing when
// none does. The places are the program's own folder and the install's
// library folder, by whole path: never the system's search for a library of
// that name, which another program's folder could answer.
std::unique_ptr<HandHistory> OpenHistoryLibrary() {
    if (const OpenHistory open = AlreadyLoaded()) return std::unique_ptr<HandHistory>(open());
    const QString name = QLatin1String(kHistoryModule);
    const QString programFolder = QCoreApplication::applicationDirPath();
    const QStringList places{
        programFolder + u'/' + name,
        programFolder + QStringLiteral("/" KESTRUNE_HISTORY_FROM_PROGRAM "/") + name};
    QStringList failures;
    for (const QString& place : places) {
        QLibrary library(place);
        const auto open = reinterpret_cast<OpenHistory>(library.resolve(kOpenHistory));
        if (open != nullptr) return std::unique_ptr<HandHistory>(open());
        failures.append(library.errorString());
    }
    qCWarning(lcHistory).noquote() << "The history library cannot be loaded:" << failures.join(u"; ");
    return nullptr;
}
#endif

}  // namespace

LazyHandHistory::LazyHandHistory() = default;

LazyHandHistory::~LazyHandHistory() = default;

void LazyHandHistory::SetNotify(Notify notify) {
    notify_ = std::move(notify);
    if (loaded_) loaded_->SetNotify(notify_);
}

HandHistory* LazyHandHistory::Loaded() {
    if (triedLoading_) return loaded_.get();
    triedLoading_ = true;
    loaded_ = OpenHistoryLibrary();
    if (loaded_) {
        loaded_->SetNotify(notify_);
    } else if (notify_) {
        notify_({HistoryNotice::Kind::NotKept, HistoryFileIn(DefaultFolder()),
                  {}, false});
    }
    return loaded_.get();
}

bool LazyHandHistory::RecordHand(GameEntry& game, const HandRecord& hand) {
    HandHistory* loaded = Loaded();
    return loaded != nullptr && loaded->RecordHand(game, hand);
}

bool LazyHandHistory::EndGame(qint64 gameId, bool finished, const QDateTime& ended) {
    HandHistory* loaded = Loaded();
    return loaded != nullptr && loaded->EndGame(gameId, finished, ended);
}

std::optional<Lifetime> LazyHandHistory::LifetimeFigures() {
    HandHistory* loaded = Loaded();
    return loaded != nullptr ? loaded->LifetimeFigures() : std::nullopt;
}

std::optional<QList<GameSummary>> LazyHandHistory::GamesBefore(qint64 beforeId, int count) {
    HandHistory* loaded = Loaded();
    return loaded != nullptr ? loaded->GamesBefore(beforeId, count) : std::nullopt;
}

std::optional<MoneyLine> LazyHandHistory::MoneyOf(qint64 gameId) {
    HandHistory* loaded = Loaded();
    return loaded != nullptr ? loaded->MoneyOf(gameId) : std::nullopt;
}

bool LazyHandHistory::Reset() {
    HandHistory* loaded = Loaded();
    return loaded != nullptr && loaded->Reset();
}

std::unique_ptr<HandPages> LazyHandHistory::Hands(const HandFilter& filter) {
    auto* review = dynamic_cast<HandReview*>(Loaded());
    return review != nullptr ? review->Hands(filter) : nullptr;
}

ExportOutcome LazyHandHistory::Export(const QString& handsFile, const QString& decisionsFile) {
    auto* review = dynamic_cast<HandReview*>(Loaded());
    if (review == nullptr) return {false, 0, QStringLiteral("the history library is not loaded")};
    return review->Export(handsFile, decisionsFile);
}

}  // namespace kestrune::history
