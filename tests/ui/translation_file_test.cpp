// The translation files against the texts of the sources: lupdate brings a
// copy of each .ts up to date, as `update_translations` would, and every text
// the windows show must then have a finished translation that keeps the
// source's numbered markers. A text added to the sources without a
// translation fails here as well as one left unfinished.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <vector>

namespace kestrune {
namespace {

struct Entry {
    QString context;
    QString source;
    QStringList translations;  // the one translation, or each plural form of a count's text
    QString type;  // "unfinished", "vanished", "obsolete" or empty for a finished one
};

// The texts of a <translation> element: its own text, or its plural forms.
QStringList ReadTranslation(QXmlStreamReader& xml) {
    QStringList forms;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("translation")) break;
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
        else if (xml.isCharacters())
            text += xml.text();
    }
    return forms.isEmpty() ? QStringList{text} : forms;
}

std::vector<Entry> ReadEntries(QFile& file) {
    std::vector<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            entries.push_back({context, xml.readElementText(), {}, {}});
        } else if (xml.name() == QLatin1String("translation") && !entries.empty()) {
            entries.back().type = xml.attributes().value(QLatin1String("type")).toString();
            entries.back().translations = ReadTranslation(xml);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return entries;
}

// The .ts file, as lupdate leaves a copy of it after reading the sources; a
// file of plural forms only takes only the texts with a count.
std::vector<Entry> UpdatedEntries(const QString& tsFile, bool pluralOnly) {
    QTemporaryDir folder;
    const QString copy = folder.filePath(QFileInfo(tsFile).fileName());
    EXPECT_TRUE(QFile::copy(tsFile, copy)) << tsFile.toStdString();
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // Texts no longer in the sources are dropped: only the current ones count.
    QStringList arguments{QStringLiteral("@" KESTRUNE_TRANSLATED_SOURCES),
                          QStringLiteral("-no-obsolete"), QStringLiteral("-ts"), copy};
    if (pluralOnly) arguments << QStringLiteral("-pluralonly");
    lupdate.start(QStringLiteral(KESTRUNE_LUPDATE), arguments);
    EXPECT_TRUE(lupdate.waitForFinished(60'000));
    const QString output = QString::fromLocal8Bit(lupdate.readAll());
    EXPECT_EQ(lupdate.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(lupdate.exitCode(), 0) << output.toStdString();
    QFile file(copy);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << output.toStdString();
    return ReadEntries(file);
}

std::string Describe(const Entry& entry) {
    return (entry.context + QStringLiteral(": \"") + entry.source + QStringLiteral("\" -> \"") +
            entry.translations.join(QStringLiteral("\" | \"")) + QLatin1Char('"'))
        .toStdString();
}

// The markers %1, %2 … of a text, and %n for a count, sorted.
std::string Markers(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text)) found << match.captured();
    found.sort();
    return found.join(QLatin1Char(' ')).toStdString();
}

// The files the program is built with, each list separated by "|".
std::vector<std::string> TranslationFiles() {
    std::vector<std::string> files;
    for (const char* list : {KESTRUNE_TS_FILES, KESTRUNE_PLURAL_TS_FILES}) {
        for (const QString& file : QString::fromUtf8(list).split(QLatin1Char('|')))
            files.push_back(file.toStdString());
    }
    return files;
}

bool PluralOnly(const std::string& file) {
    return QString::fromUtf8(KESTRUNE_PLURAL_TS_FILES)
        .split(QLatin1Char('|'))
        .contains(QString::fromStdString(file));
}

class TranslationFileTest : public ::testing::TestWithParam<std::string> {
protected:
    static std::vector<Entry> Entries() {
        return UpdatedEntries(QString::fromStdString(GetParam()), PluralOnly(GetParam()));
    }
};

TEST_P(TranslationFileTest, EveryTextOfTheSourcesIsTranslated) {
    const std::vector<Entry> entries = Entries();
    ASSERT_FALSE(entries.empty()) << "lupdate found no texts in the sources";
    for (const Entry& entry : entries) {
        EXPECT_TRUE(entry.type.isEmpty()) << entry.type.toStdString() << ": " << Describe(entry);
        for (const QString& translation : entry.translations)
            EXPECT_FALSE(translation.isEmpty()) << "empty: " << Describe(entry);
    }
}

// A translation, in each of its plural forms, shows every value its source
// shows, and no other.
TEST_P(TranslationFileTest, TranslationsKeepTheMarkers) {
    for (const Entry& entry : Entries()) {
        for (const QString& translation : entry.translations)
            EXPECT_EQ(Markers(translation), Markers(entry.source)) << Describe(entry);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TranslationFileTest, ::testing::ValuesIn(TranslationFiles()),
    [](const ::testing::TestParamInfo<std::string>& info) {
        return QFileInfo(QString::fromStdString(info.param)).baseName().toStdString();
    });

}  // namespace
}  // namespace kestrune
