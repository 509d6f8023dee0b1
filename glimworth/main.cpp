#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setObjectName("frmMain");
    window.setWindowTitle("untitled - Tarnwick Glimworth");
    window.resize(8000 / 15, 8000 / 15);
    window.show();
    return app.exec();
}
