#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QList>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>

#include "store/key_storage.h"

namespace kestrune {

// Points the settings at a fresh configuration folder for one test
// (XDG_CONFIG_HOME), so no test touches the real user's file.
class StoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString ConfigHome() const { return configHome_.path(); }
    QString SettingsFolder() const { return ConfigHome() + "/kestrune"; }
    QString IniPath() const { return SettingsFolder() + "/kestrune.ini"; }

    void WriteIniFile(const QByteArray& contents) const;
    QByteArray ReadIniFile() const;
    // Writes values into "Software\21" through the store, creating the key.
    void StoreValues(const QList<NamedText>& values) const;
    // One value of "Software\21" read through a fresh store.
    QString StoredText(const QString& name) const;

private:
    QTemporaryDir configHome_;
    QByteArray savedConfigHome_;
    QByteArray savedTempFolder_;
};

// Every value QSettings reads from these bytes, by full key. It parses a
// private copy: QSettings caches what it read of a file name for the process.
QVariantMap ParseIni(const QByteArray& contents, QSettings::Status* status = nullptr);

}  // namespace kestrune
