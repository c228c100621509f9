#include "ui/error_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QString>

#include "store/errors.h"
#include "ui/fixed_size.h"

namespace kestrune {

QString ErrorBoxText(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

QString ErrorMessage(const std::exception& error) {
    if (const auto* ours = dynamic_cast<const MessageError*>(&error))
        return QCoreApplication::translate("ErrorBox", ours->Template()).arg(ours->Subject());
    return QString::fromUtf8(error.what());
}

void ShowException(const std::exception& error, QWidget* parent) {
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Kestrune"),
                    ErrorBoxText(ErrorMessage(error)), QMessageBox::Ok, parent);
    // The message can carry a stored text, which is shown as it is, never as markup.
    box.setTextFormat(Qt::PlainText);
    KeepFixedSizeWhenMaximized(box);  // a message box has a fixed size too
    box.exec();
}

}  // namespace kestrune
