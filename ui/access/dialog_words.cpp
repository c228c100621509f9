#include "ui/access/dialog_words.h"

#include <QWidget>

namespace kestrune {

void NameDialogWithLines(QWidget& dialog, const QStringList& lines) {
    QStringList sentences;
    for (const QString& line : QStringList{dialog.windowTitle()} + lines) {
        if (line.isEmpty()) continue;
        const QChar last = line.back();
        sentences << (last == QLatin1Char('.') || last == QLatin1Char('!') || last == QLatin1Char('?')
                          ? line
                          : line + QLatin1Char('.'));
    }
    dialog.setAccessibleName(sentences.join(QLatin1Char(' ')));
}

}  // namespace kestrune
