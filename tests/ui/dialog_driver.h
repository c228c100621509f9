// Drives the real dialogs from a test: answers each modal dialog as it is
// shown, types and presses keys as a player would.
#pragma once

#include <gtest/gtest.h>

#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <stdexcept>
#include <string>

class QDialog;
class QLineEdit;

namespace kestrune::testing {

// Each step names the dialog it expects by class ("TNameBox", "QMessageBox")
// and acts on it from inside its modal loop. A dialog shown out of turn or
// after the last step is a fault, and so is a step that throws (a missing
// child): the dialog is closed, and GaveUp() turns true so that a loop which
// would show its dialog again can be ended.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QDialog&)>;

    ModalScript();
    ~ModalScript() override;

    ModalScript& Then(const QString& dialogClass, Step act);

    bool GaveUp() const { return gaveUp_; }
    // The faults seen, and a note for each step that never ran.
    QStringList Faults() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Answer(QDialog& dialog);
    void GiveUp(QDialog& dialog, const QString& fault);

    struct Expected {
        QString dialogClass;
        Step act;
    };
    std::deque<Expected> steps_;
    QStringList faults_;
    bool gaveUp_ = false;
};

// A test failure naming each fault of the script: a dialog shown out of turn,
// or a step that never ran.
void ExpectAllAnswered(const ModalScript& script);

// What Child() throws when the child is not there: callers use the child at
// once, so the test must stop there instead of crashing on a null pointer.
// GoogleTest reports it as a failure of the test body, and ModalScript as a
// fault of the step it ends.
class MissingChild : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The child of `parent` with this object name and class; throws MissingChild
// if there is none.
template <typename T>
T* Child(const QObject& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    if (child == nullptr) {
        throw MissingChild(std::string("no ") + T::staticMetaObject.className() + " named " +
                           name);
    }
    return child;
}

// The class of a dialog without its namespace, e.g. "TErrBox".
QString DialogClass(const QDialog& dialog);

// Replaces the text of an edit box as a player would: select all, delete, type.
void TypeInto(QLineEdit& edit, const QString& text);

// Presses a key on the widget that has the keyboard focus in `dialog`.
void PressKey(QDialog& dialog, Qt::Key key);

}  // namespace kestrune::testing
