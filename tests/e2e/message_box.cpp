// Shows a message box of the kind the game's error box is (error icon, one OK
// button) with the caption and text given on the command line. The end-to-end
// tests compare its pixels with the box the game shows, which checks the game's
// message without reading text off the screen.
#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include "ui/fonts.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) return 2;
    // The game's font, which the game gives its message boxes too.
    QApplication::setFont(kestrune::StandardFont());
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(argv[1]), QString::fromUtf8(argv[2]),
                    QMessageBox::Ok);
    return box.exec() == QMessageBox::Ok ? 0 : 1;
}
