// The common frame of the game's dialogs.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

class QPushButton;

namespace kestrune {

// The results a dialog closes with.
enum ModalResult : int { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// A modal dialog of the game: fixed dialog border with a close box only, light
// blue background, 11-pixel "MS Sans Serif", a fixed client size and a fixed
// place on the screen, where it reopens each time. The close box gives Cancel. Esc presses the
// cancel button; a dialog without one ignores Esc. Enter presses the default button.
class TDialog : public QDialog {
    Q_OBJECT

public:
    TDialog(QPoint screenPosition, QSize clientSize, QWidget* parent);

    void reject() override;

protected:
    // Turns `button` into the default button (Enter) that closes with `result`;
    // an OK button gets a check mark.
    void SetDefaultButton(QPushButton* button, ModalResult result);
    // Turns `button` into the cancel button (Esc) that closes with `result`;
    // a Cancel button gets a cross.
    void SetCancelButton(QPushButton* button, ModalResult result);
    // Makes `button` the default button without closing on its click (the
    // caller closes when its own handler is done).
    void MarkDefault(QPushButton* button, ModalResult result);
    // Lets Esc press `button` too, in a dialog whose one closing button is OK.
    void SetEscapeButton(QPushButton* button) { cancelButton_ = button; }

    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPoint screenPosition_;
    QPushButton* cancelButton_ = nullptr;
};

}  // namespace kestrune
