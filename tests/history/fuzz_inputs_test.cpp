// The history fuzzer's seeds and every input that once failed it, gone
// through as the fuzzer goes through them (fuzz/history_check.h): the
// sanitizer build (make test-sanitize) checks them as closely as the fuzzer.
#include <QDir>
#include <QFile>

#include "fuzz/history_check.h"
#include "tests/history/history_fixture.h"

namespace kestrune::testing {
namespace {

class HistoryFuzzInputsTest : public HistoryTest {};

TEST_F(HistoryFuzzInputsTest, EveryInputIsReadAndTheNextHandRecorded) {
    const QDir inputs(QStringLiteral(KESTRUNE_SOURCE_DIR "/fuzz/history_seeds"));
    const QStringList names = inputs.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << inputs.path().toStdString();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QFile input(inputs.filePath(name));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly));
        EXPECT_TRUE(fuzz::ReadHistoryEveryWay(input.readAll(), Folder()));
    }
}

}  // namespace
}  // namespace kestrune::testing
