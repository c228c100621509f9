#include "store/ini_text.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QTemporaryDir>
#include <random>

#include "store/stored_values.h"
#include "store_fixture.h"

namespace kestrune {
namespace {

// Value names and texts that INI syntax or QSettings treat specially, and the store's own.
const char* const kNames[] = {
    "back", "background", "text", "odds", "1score", "6name", "@",       "@@x",
    "\"",   "\"quoted\"", ";",    "a;b",  "=",      "a=b",   "\\",      "back\\slash",
    " x",   "x ",         "Вася", "%41",  "%U0041", "[x]",   "General", "#",
};
const char* const kTexts[] = {
    "55",
    "32768",
    "16777215",
    "clNavy",
    "0x00030201",
    "$3A",
    "-2147483648",
    "100",
    "Player",
    "1",
    "",
    "@",
    "@Ann",
    "@@",
    "@@x",
    "@ByteArray(x)",
    "@Invalid()",
    "@String(x)",
    "@Rect(1 2 3 4)",
    "\"",
    "\"quoted\"",
    "a;b",
    "; comment",
    "=",
    "x=y",
    "\\",
    "back\\slash",
    "\\x41",
    "  padded  ",
    " lead",
    "trail ",
    " ",
    "Вася ёж",
    "a, b",
    ",",
    "tab\there",
    "line\nbreak",
    "cr\r",
    "#hash",
    "[Software]",
    "%s%n",
    "\x01"
    "1",
    "😀",
    // U+FEFF, alone and after an escaped character: no byte order mark.
    "\xEF\xBB\xBF",
    "\x05\xEF\xBB\xBF",
    "a\xEF\xBB\xBF",
};

// The texts above, and one with a NUL, which QSettings writes in a form of its own.
QStringList Texts() {
    QStringList texts = {QString::fromUtf8("nul\0inside", 10)};
    for (const char* text : kTexts) texts.append(QString::fromUtf8(text));
    return texts;
}

class IniTextTest : public ::testing::Test {
protected:
    // A file name QSettings has not opened in this process (it caches by name).
    QString NewFile() { return folder_.filePath(QString::number(++files_) + ".ini"); }
    static QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder_;
    int files_ = 0;
};

// Every value the store kept through QSettings reads back the same: QSettings writes each
// name and text, the new reader reads the file.
TEST_F(IniTextTest, ReadsWhatQSettingsWrote) {
    QVariantMap written;
    const QString path = NewFile();
    {
        QSettings settings(path, QSettings::IniFormat);
        for (const char* name : kNames) {
            for (const QString& text : Texts()) {
                const QString key = "Software/21/" + QString::fromUtf8(name) + text;
                settings.setValue(key, text);
                written.insert(key, text);
            }
        }
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    const QVariantMap read = ParseIniText(Contents(path));
    EXPECT_EQ(read.keys(), written.keys());
    for (auto it = written.cbegin(); it != written.cend(); ++it) {
        EXPECT_EQ(read.value(it.key()).typeId(), QMetaType::QString) << it.key().toStdString();
        EXPECT_EQ(read.value(it.key()).toString(), it->toString()) << it.key().toStdString();
    }
}

// A file of six bytes, a key and a value of a control character and U+FEFF,
// as the fuzzer first found it: read, written and read again, it stays.
TEST_F(IniTextTest, KeepsAByteOrderMarkInsideAValue) {
    const QVariantMap read = ParseIniText(QByteArray("\x05=\x05\xEF\xBB\xBF"));
    const QVariantMap expected{{QStringLiteral("\x05"), QStringLiteral("\x05\uFEFF")}};
    EXPECT_EQ(read, expected);
    EXPECT_EQ(ParseIniText(IniText(read)), expected);
}

// What the new writer writes, QSettings reads as the same strings.
TEST_F(IniTextTest, QSettingsReadsWhatItWrites) {
    QVariantMap values;
    for (const char* name : kNames) {
        for (const QString& text : Texts())
            values.insert("Software/21/" + QString::fromUtf8(name) + text, text);
    }
    values.insert("general", "a key of no group");
    values.insert("general/x", "a group that looks like the one of no group");
    values.insert("Other/x", "another group");
    QSettings::Status status = QSettings::AccessError;
    const QVariantMap read = ParseIni(IniText(values), &status);
    EXPECT_EQ(status, QSettings::NoError);
    EXPECT_EQ(read.keys(), values.keys());
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        EXPECT_EQ(read.value(it.key()).typeId(), QMetaType::QString) << it.key().toStdString();
        EXPECT_EQ(read.value(it.key()), *it) << it.key().toStdString();
    }
}

// Values of other types, put in by hand or by another program, are no strings to the reader,
// and are written back so that QSettings reads what was there before.
TEST_F(IniTextTest, OtherTypesAreKeptAsTheyWere) {
    const QVariant typed[] = {
        QStringList{"Ann", "Bob"},
        QStringList{"", " x ", "a,b"},
        QByteArray("\x01\xff"),
        QRect(1, 2, 3, 4),
        QVariant(),
        QDateTime(QDate(2026, 1, 2), QTime(3, 4)),
    };
    const QString path = NewFile();
    {
        QSettings settings(path, QSettings::IniFormat);
        for (int n = 0; n < int(std::size(typed)); ++n)
            settings.setValue("Software/21/" + QString::number(n), typed[n]);
    }
    const QVariantMap read = ParseIniText(Contents(path));
    ASSERT_EQ(read.size(), qsizetype(std::size(typed)));
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        EXPECT_NE(it->typeId(), QMetaType::QString) << it.key().toStdString();
    }
    const QString rewritten = NewFile();
    QFile file(rewritten);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(IniText(read));
    file.close();
    const QSettings settings(rewritten, QSettings::IniFormat);
    for (int n = 0; n < int(std::size(typed)); ++n) {
        EXPECT_EQ(settings.value("Software/21/" + QString::number(n)), typed[n]) << n;
    }
}

// On texts made of the characters INI syntax gives a meaning to, the reader finds what
// QSettings finds, and QSettings reads the same back from the writer.
TEST_F(IniTextTest, AgreesWithQSettingsOnMangledTexts) {
    std::mt19937 random(23);
    const char alphabet[] = "[]=\\\n\r\t;,\"@()%abcxU0127 ";
    for (int round = 0; round < 2000; ++round) {
        QByteArray text;
        const int length = random() % 100;
        for (int i = 0; i < length; ++i) {
            text += round % 4 == 0 ? char(random()) : alphabet[random() % (sizeof alphabet - 1)];
        }
        const QVariantMap expected = ParseIni(text);
        const QVariantMap read = ParseIniText(text);
        ASSERT_EQ(read.keys(), expected.keys()) << text.toStdString();
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            // QSettings' own lookup misses keys it read with stray slashes: those are invalid.
            if (it->typeId() == QMetaType::QString) {
                ASSERT_EQ(read.value(it.key()), *it) << text.toStdString();
            }
        }
        QSettings::Status status = QSettings::AccessError;
        const QVariantMap reread = ParseIni(IniText(read), &status);
        ASSERT_EQ(status, QSettings::NoError) << text.toStdString();
        ASSERT_EQ(reread.keys(), read.keys()) << text.toStdString();
        for (auto it = read.cbegin(); it != read.cend(); ++it) {
            if (it->typeId() == QMetaType::QString) {
                ASSERT_EQ(reread.value(it.key()), *it) << text.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace kestrune
