// libFuzzer target: a history file with damaged pages, read every way the
// game reads it (history_check.h). The mutator damages one page of the file
// at a time in place, keeping its length, so that the rest stays a database
// and the damage reaches past SQLite's first look at the header.
#include <QCoreApplication>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/history_check.h"

namespace {

// The smallest page SQLite knows; the seeds are written in pages of this size.
constexpr std::size_t kPage = 512;

// In memory where the system has it: SQLite's syncs of a disk would take
// most of each run.
QString Folder() {
    static QTemporaryDir folder(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                    ? QStringLiteral("/dev/shm/history_fuzzer-XXXXXX")
                                    : QString());
    return folder.path() + QStringLiteral("/kestrune");
}

}  // namespace

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static int argc = 1;
    static char name[] = "history_fuzzer";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // The history would go to the player's own folder otherwise.
    qputenv("XDG_DATA_HOME", QFile::encodeName(Folder() + QStringLiteral("-data")));
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
    if (size < kPage) return LLVMFuzzerMutate(data, size, maxSize);
    const std::size_t pages = size / kPage;
    std::uint8_t* page = data + (seed % pages) * kPage;
    std::vector<std::uint8_t> copy(page, page + kPage);
    const std::size_t mutated = LLVMFuzzerMutate(copy.data(), kPage, kPage);
    std::memcpy(page, copy.data(), std::min(mutated, kPage));
    return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kestrune::fuzz::ReadHistoryEveryWay(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), Folder());
    return 0;
}
