#include "store_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "store/settings_store.h"
#include "store/stored_values.h"

namespace kestrune {

void StoreTest::SetUp() {
    ASSERT_TRUE(configHome_.isValid());
    savedConfigHome_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome_.path()));
    ASSERT_EQ(SettingsLocation(), IniPath());
    // A temporary folder of the test's own, so that a test can see that the
    // store leaves nothing there (its reads once left copies of the settings).
    savedTempFolder_ = qgetenv("TMPDIR");
    ASSERT_TRUE(QDir().mkpath(configHome_.filePath("tmp")));
    qputenv("TMPDIR", QFile::encodeName(configHome_.filePath("tmp")));
}

void StoreTest::TearDown() {
    qputenv("XDG_CONFIG_HOME", savedConfigHome_);
    qputenv("TMPDIR", savedTempFolder_);
}

void StoreTest::WriteIniFile(const QByteArray& contents) const {
    ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
    QFile file(IniPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(contents), contents.size());
}

QByteArray StoreTest::ReadIniFile() const {
    QFile file(IniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void StoreTest::StoreValues(const QList<NamedText>& values) const {
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kSettingsKeyPath, true));
    store.WriteStrings(values);
}

QString StoreTest::StoredText(const QString& name) const {
    SettingsStore store;
    store.OpenKey(kSettingsKeyPath, false);
    return store.ReadString(name);
}

QVariantMap ParseIni(const QByteArray& contents, QSettings::Status* status) {
    QTemporaryFile copy;
    if (!copy.open() || copy.write(contents) != contents.size() || !copy.flush()) return {};
    const QSettings settings(copy.fileName(), QSettings::IniFormat);
    QVariantMap values;
    for (const QString& key : settings.allKeys()) {
        // As QSettings reads and writes the key: without stray slashes.
        const QString tidy = key.split(u'/', Qt::SkipEmptyParts).join(u'/');
        if (!tidy.isEmpty()) values.insert(tidy, settings.value(key));
    }
    if (status) *status = settings.status();
    return values;
}

}  // namespace kestrune
