#pragma once

#include <QLoggingCategory>
#include <QString>
#include <stdexcept>

namespace kestrune {

// An error whose message is one of the program's fixed texts with a value name
// or a stored or typed text put in it, unchanged, where the text has "%1"; it is
// never used as a format string. what() is the English message in UTF-8; the
// window shows the same message in the player's language (context "ErrorBox").
class MessageError : public std::runtime_error {
public:
    const char* Template() const { return template_; }
    const QString& Subject() const { return subject_; }

protected:
    MessageError(const char* messageTemplate, const QString& subject);

private:
    const char* template_;
    QString subject_;
};

// A text that is not a number or colour the program can read.
class ConversionError : public MessageError {
public:
    explicit ConversionError(const QString& text);
};

// A settings value that could not be read or written.
class StoreError : public MessageError {
public:
    static StoreError InvalidDataType(const QString& valueName);
    static StoreError WriteFailed(const QString& valueName);

private:
    using MessageError::MessageError;
};

// Why the settings could not be read or written, on standard error: the player
// sees one message whatever the cause, the log says which it was.
Q_DECLARE_LOGGING_CATEGORY(lcStore)

}  // namespace kestrune
