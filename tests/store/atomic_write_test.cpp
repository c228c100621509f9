#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <string>

#include "child_process.h"
#include "file_state.h"
#include "store/errors.h"
#include "store/settings_loader.h"
#include "store/settings_store.h"
#include "store/stored_values.h"
#include "store_fixture.h"

namespace kestrune {
namespace {

using AtomicWriteTest = StoreTest;

ino_t Inode(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A write replaces the file through a rename, never rewriting it in place: the path gets a
// new file, and a reader that had the old one open still reads it whole.
TEST_F(AtomicWriteTest, WriteReplacesTheFileByRename) {
    StoreValues({{"back", "55"}, {"1name", "Ann"}});
    const QByteArray before = ReadIniFile();
    const ino_t oldInode = Inode(IniPath());
    QFile oldFile(IniPath());
    ASSERT_TRUE(oldFile.open(QIODevice::ReadOnly));

    WriteSetting("1name", QString(100000, u'b'));

    EXPECT_NE(Inode(IniPath()), oldInode);
    EXPECT_EQ(oldFile.readAll(), before);
    EXPECT_GT(ReadIniFile().size(), 100000);
}

// A writer killed in the middle of a write leaves the old file whole and no part of the new
// one anywhere; the next write succeeds.
TEST_F(AtomicWriteTest, KilledWriterLeavesTheOldFileWhole) {
    StoreValues({{"back", "55"}, {"1name", "Ann"}});
    const QByteArray before = ReadIniFile();
    const QStringList entriesBefore = Entries(SettingsFolder());
    // The limit lets the writer read the small old file but kills it part-way into
    // writing the big new one.
    const pid_t writer = RunInChild([] {
        DieAtFileSize(64 * 1024);
        WriteSetting("1name", QString(1024 * 1024, u'k'));
        return 0;
    });
    ASSERT_EQ(Ending(writer), KilledBy(SIGXFSZ));
    EXPECT_EQ(ReadIniFile(), before);
    EXPECT_EQ(Entries(SettingsFolder()), entriesBefore);
    EXPECT_TRUE(Entries(qEnvironmentVariable("TMPDIR")).isEmpty());

    WriteSetting("back", "60");
    EXPECT_EQ(StoredText("back"), "60");
    EXPECT_EQ(StoredText("1name"), "Ann");
    EXPECT_EQ(Entries(SettingsFolder()), entriesBefore);
}

// What a symbolic link holds, as written; "" for anything else.
std::string LinkText(const QString& path) {
    char text[4096];
    const ssize_t size = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
    return size < 0 ? std::string() : std::string(text, size);
}

// A settings file that is a symbolic link (dotfiles kept elsewhere, linked by GNU Stow) stays
// that link: the write replaces the file the links lead to, with its other values kept. A link
// may be relative, lead through another link, or lead to a file not made yet.
TEST_F(AtomicWriteTest, LinkedSettingsFileStaysALink) {
    struct Link {
        QString path;  // below ConfigHome()
        QString text;  // what it holds; "~" stands for ConfigHome()
    };
    struct Case {
        const char* name;
        QList<Link> links;  // the first is the settings file
        bool targetExists;
    };
    const QString target = "/dotfiles/kestrune/kestrune.ini";
    const Case cases[] = {
        {"absolute", {{"/kestrune/kestrune.ini", "~" + target}}, true},
        {"relative", {{"/kestrune/kestrune.ini", ".." + target}}, true},
        {"chain",
         {{"/kestrune/kestrune.ini", "../stow/kestrune.ini"}, {"/stow/kestrune.ini", "~" + target}},
         true},
        {"dangling", {{"/kestrune/kestrune.ini", "~" + target}}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        for (const char* folder : {"/kestrune", "/stow", "/dotfiles/kestrune"}) {
            ASSERT_TRUE(QDir(ConfigHome() + folder).removeRecursively());
            ASSERT_TRUE(QDir().mkpath(ConfigHome() + folder));
        }
        if (each.targetExists) {
            QFile file(ConfigHome() + target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("[Software]\n21\\back=55\n21\\text=clWhite\n");
        }
        QList<QByteArray> linkTexts;
        for (const Link& link : each.links) {
            linkTexts.append(QFile::encodeName(QString(link.text).replace("~", ConfigHome())));
            ASSERT_EQ(::symlink(linkTexts.last().constData(),
                                QFile::encodeName(ConfigHome() + link.path).constData()),
                      0);
        }

        StoreValues({{"back", "60"}});

        for (qsizetype i = 0; i < each.links.size(); ++i) {
            EXPECT_EQ(LinkText(ConfigHome() + each.links[i].path), linkTexts[i].toStdString());
        }
        QFile written(ConfigHome() + target);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        EXPECT_TRUE(text.contains("21\\back=60\n")) << text.constData();
        EXPECT_EQ(text.contains("21\\text=clWhite\n"), each.targetExists) << text.constData();
        EXPECT_EQ(StoredText("back"), "60");
        EXPECT_EQ(Entries(ConfigHome() + "/dotfiles/kestrune"), QStringList{"kestrune.ini"});
        EXPECT_EQ(Entries(SettingsFolder()), (QStringList{"kestrune.ini", "kestrune.lock"}));
    }
}

// Links that lead round in a circle are no file to write: the write fails and leaves them.
TEST_F(AtomicWriteTest, CircleOfLinksFailsTheWrite) {
    ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
    ASSERT_TRUE(QFile::link("other.ini", IniPath()));
    ASSERT_TRUE(QFile::link("kestrune.ini", SettingsFolder() + "/other.ini"));
    SettingsStore store;
    ASSERT_TRUE(store.OpenKey(kSettingsKeyPath, true));
    EXPECT_THROW(store.WriteString("back", "60"), StoreError);
    EXPECT_EQ(LinkText(IniPath()), "other.ini");
    EXPECT_EQ(LinkText(SettingsFolder() + "/other.ini"), "kestrune.ini");
}

}  // namespace
}  // namespace kestrune
