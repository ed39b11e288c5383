// Build tool: writes the program's icon, the one the tray shows, as a PNG for the desktop menu.
#include "ui/common/pictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-program-icon OUTPUT.png\n");
        return 2;
    }
    return programIcon().pixmap(128, 128).save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
