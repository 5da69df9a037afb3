// The yardstick of the start-screen benchmark: a bare Qt main window of the program's kind (a
// menu bar, a button, 1280 x 800) that shows itself and waits to be ended.

#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare Qt main window"));
    window.menuBar()->addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Quit"), &application,
                                                                 &QApplication::quit);
    window.setCentralWidget(new QPushButton(QStringLiteral("New project"), &window));
    window.resize(1280, 800);
    window.show();
    return application.exec();
}
