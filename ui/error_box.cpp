#include "ui/error_box.h"

#include <QMessageBox>
#include <QString>

namespace kestrune {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

void ShowException(const std::exception& error, QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kestrune"),
                    ErrorBoxText(QString::fromUtf8(error.what())), QMessageBox::Ok, parent);
    // The message can carry a stored text, which is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

}  // namespace kestrune
