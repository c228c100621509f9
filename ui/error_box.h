#pragma once

#include <exception>
#include <stdexcept>
#include <utility>

class QString;
class QWidget;

namespace kestrune {

// The text of the program's error box: the message with a "." added when its
// last character sorts after ".".
QString ErrorBoxText(const QString& message);

// An error's message in the player's language: the program's own errors are
// translated with their value name or text put in unchanged; any other error
// gives its what() (UTF-8).
QString ErrorMessage(const std::exception& error);

// Shows an error's message in the program's error box: an error icon,
// OK and the caption "Kestrune".
void ShowException(const std::exception& error, QWidget* parent);

// Runs one command. An error from outside the program (a text that is not a
// number, a store that cannot be read or written: a std::runtime_error) ends
// the command where it is raised and is shown in the error box; the program
// then carries on. Any other exception is a fault of the program and goes on
// to the caller. Returns false when the command was ended by an error.
template <typename Command>
bool RunCommand(QWidget* parent, Command&& command) {
    try {
        std::forward<Command>(command)();
        return true;
    } catch (const std::runtime_error& error) {
        ShowException(error, parent);
        return false;
    }
}

}  // namespace kestrune
