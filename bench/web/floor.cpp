// The floor the page's start-up and download are measured against: a bare Qt
// for WebAssembly program, one window with one button where the game's name
// dialog sits, linked with the page's options (web/CMakeLists.txt).
#include <QApplication>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setGeometry(406, 313, 262, 152);
    QPushButton button(QStringLiteral("OK"), &window);
    button.setGeometry(90, 110, 80, 25);
    window.show();
    return QApplication::exec();
}
