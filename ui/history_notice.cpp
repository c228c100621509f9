#include "ui/history_notice.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "ui/fixed_size.h"

namespace kestrune {

QString HistoryNoticeText(const history::HistoryNotice& notice) {
    const QString file = QDir::toNativeSeparators(notice.file);
    const QString movedTo = QDir::toNativeSeparators(notice.movedTo);
    switch (notice.kind) {
        case history::HistoryNotice::Kind::MovedAside:
            if (notice.foreign) {
                return QCoreApplication::translate(
                           "HistoryNotice",
                           "The file %1 belongs to another program, so your game history "
                           "could not be kept in it. It was renamed %2 with its contents left "
                           "as they were; a new history has been started.")
                    .arg(file, movedTo);
            }
            return QCoreApplication::translate(
                       "HistoryNotice",
                       "Your game history in %1 was damaged and could not be read. It was "
                       "renamed %2 with its contents left as they were; a new history has "
                       "been started.")
                .arg(file, movedTo);
        case history::HistoryNotice::Kind::Newer:
            return QCoreApplication::translate(
                       "HistoryNotice",
                       "Your game history in %1 was made by a newer version of Kestrune. It is "
                       "kept as it is, and the hands you play now are not being recorded.")
                .arg(file);
        case history::HistoryNotice::Kind::ReadOnly:
            return QCoreApplication::translate(
                       "HistoryNotice",
                       "Your game history in %1 cannot be written to, so the hands you play now "
                       "are not being recorded. The hands already kept can still be seen in "
                       "Statistics.")
                .arg(file);
        case history::HistoryNotice::Kind::NotKept:
            break;
    }
    return QCoreApplication::translate(
               "HistoryNotice",
               "Your game history cannot be saved in %1, so the hands you play now are not "
               "being recorded. The game itself goes on as usual.")
        .arg(file);
}

void ShowHistoryNoticeLater(const history::HistoryNotice& notice, QWidget* parent) {
    const QString text = HistoryNoticeText(notice);
    QTimer::singleShot(0, parent, [text, parent = QPointer<QWidget>(parent)] {
        QMessageBox box(QMessageBox::Information, QStringLiteral("Kestrune"), text,
                        QMessageBox::Ok, parent);
        // The text carries file names, shown as they are, never as markup.
        box.setTextFormat(Qt::PlainText);
        KeepFixedSizeWhenMaximized(box);
        box.exec();
    });
}

}  // namespace kestrune
