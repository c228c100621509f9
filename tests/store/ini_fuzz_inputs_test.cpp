// The INI fuzzer's seeds and every input that once failed it (a U+FEFF after
// an escaped character among them): read, written and read again, each stays.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "fuzz/ini_round_trip.h"

namespace kestrune {
namespace {

TEST(IniFuzzInputsTest, EveryInputReadsBackAsItWasRead) {
    const QDir inputs(QStringLiteral(KESTRUNE_SOURCE_DIR "/fuzz/ini_seeds"));
    const QStringList names = inputs.entryList(QDir::Files);
    ASSERT_FALSE(names.isEmpty()) << inputs.path().toStdString();
    for (const QString& name : names) {
        QFile input(inputs.filePath(name));
        ASSERT_TRUE(input.open(QIODevice::ReadOnly));
        EXPECT_EQ(fuzz::IniRoundTripFault(input.readAll()), QString()) << name.toStdString();
    }
}

}  // namespace
}  // namespace kestrune
