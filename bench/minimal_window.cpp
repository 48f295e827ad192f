// The reference for the start-up benchmark: a bare window of the same kind as the product's.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Кладомер"));
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return QApplication::exec();
}
