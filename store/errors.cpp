#include "store/errors.h"

#include <QtGlobal>

namespace kestrune {

namespace {

const char* const kNotAnInteger =
    QT_TRANSLATE_NOOP("ErrorBox", "'%1' is not a valid integer value");
const char* const kInvalidDataType = QT_TRANSLATE_NOOP("ErrorBox", "Invalid data type for '%1'");
const char* const kWriteFailed = QT_TRANSLATE_NOOP("ErrorBox", "Failed to set data for '%1'");

}  // namespace

Q_LOGGING_CATEGORY(lcStore, "kestrune.store")

MessageError::MessageError(const char* messageTemplate, const QString& subject)
    : std::runtime_error(QString::fromLatin1(messageTemplate).arg(subject).toStdString()),
      template_(messageTemplate),
      subject_(subject) {}

ConversionError::ConversionError(const QString& text) : MessageError(kNotAnInteger, text) {}

StoreError StoreError::InvalidDataType(const QString& valueName) {
    return StoreError(kInvalidDataType, valueName);
}

StoreError StoreError::WriteFailed(const QString& valueName) {
    return StoreError(kWriteFailed, valueName);
}

}  // namespace kestrune
