#include "ui/statistics/history_export_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/statistics/statistics_texts.h"

namespace kestrune {

#ifdef __EMSCRIPTEN__
namespace {

// Hands a written file to the browser, which saves it among the downloads
// under its name.
void Download(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        QFileDialog::saveFileContent(file.readAll(), QFileInfo(path).fileName());
}

}  // namespace
#endif

QString HistoryExportDialog::DecisionsFileFor(const QString& handsFile) {
    const QFileInfo hands(handsFile);
    QString name = hands.completeBaseName();
    const qsizetype at = name.lastIndexOf(QLatin1String("hands"), -1, Qt::CaseInsensitive);
    if (at >= 0) {
        name.replace(at, 5, QStringLiteral("decisions"));
    } else {
        name += QStringLiteral("-decisions");
    }
    const QString suffix = hands.suffix().isEmpty() ? QString() : u'.' + hands.suffix();
    return hands.dir().filePath(name + suffix);
}

void HistoryExportDialog::Run(QWidget* parent, history::HandReview& review) {
#ifdef __EMSCRIPTEN__
    // A page cannot write where the player chooses: the files are written in
    // the program's memory, then downloaded.
    const QTemporaryDir memory;
    const QString handsFile = memory.filePath(QStringLiteral("kestrune-hands.csv"));
#else
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString handsFile = QFileDialog::getSaveFileName(
        parent, tr("Export history"), QDir(folder).filePath(QStringLiteral("kestrune-hands.csv")),
        //: The kind of file in the file dialog of Export history.
        tr("CSV files (*.csv)"));
    if (handsFile.isEmpty()) return;
#endif
    const QString decisionsFile = DecisionsFileFor(handsFile);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const history::ExportOutcome outcome = review.Export(handsFile, decisionsFile);
    QApplication::restoreOverrideCursor();
    if (!outcome.written) {
        QMessageBox::warning(parent, tr("Export history"),
                             tr("The history could not be exported: %1").arg(outcome.failure));
        return;
    }
#ifdef __EMSCRIPTEN__
    Download(handsFile);
    Download(decisionsFile);
    const QString shownHands = QFileInfo(handsFile).fileName();
    const QString shownDecisions = QFileInfo(decisionsFile).fileName();
#else
    const QString shownHands = QDir::toNativeSeparators(handsFile);
    const QString shownDecisions = QDir::toNativeSeparators(decisionsFile);
#endif
    //: After Export history: how many hands were written, and the two files.
    const QString done = tr("%Ln hand(s) written to %1, and their decisions to %2.", nullptr,
                            int(std::min<qint64>(outcome.hands, INT_MAX)))
                             .arg(shownHands, shownDecisions);
    QMessageBox::information(parent, tr("Export history"), done);
}

}  // namespace kestrune
