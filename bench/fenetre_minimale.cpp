// The yardstick of the start-up benchmark: the least a Qt 6 Widgets program does to show a
// window, one empty window and the event loop.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setWindowTitle(QStringLiteral("fenetre_minimale"));
    fenetre.show();
    return application.exec();
}
