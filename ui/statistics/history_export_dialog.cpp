#include "ui/statistics/history_export_dialog.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include "ui/statistics/statistics_texts.h"

namespace kestrune {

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
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString handsFile = QFileDialog::getSaveFileName(
        parent, tr("Export history"), QDir(folder).filePath(QStringLiteral("kestrune-hands.csv")),
        //: The kind of file in the file dialog of Export history.
        tr("CSV files (*.csv)"));
    if (handsFile.isEmpty()) return;
    const QString decisionsFile = DecisionsFileFor(handsFile);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const history::ExportOutcome outcome = review.Export(handsFile, decisionsFile);
    QApplication::restoreOverrideCursor();
    if (!outcome.written) {
        QMessageBox::warning(parent, tr("Export history"),
                             tr("The history could not be exported: %1").arg(outcome.failure));
        return;
    }
    //: After Export history: how many hands were written, and the two files.
    const QString done = tr("%Ln hand(s) written to %1, and their decisions to %2.", nullptr,
                            int(std::min<qint64>(outcome.hands, INT_MAX)))
                             .arg(QDir::toNativeSeparators(handsFile),
                                  QDir::toNativeSeparators(decisionsFile));
    QMessageBox::information(parent, tr("Export history"), done);
}

}  // namespace kestrune
