// Writes the program's icon, drawn by the same code the window uses, as the hicolor theme's PNG files:
// <out>/<n>x<n>/apps/<name>.png. A build step, so the installed icons cannot drift from the program's.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "desktop/kit/Artwork.h"

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_icons OUTPUT-FOLDER ICON-NAME\n");
        return 2;
    }
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString dir = QString("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[1])).arg(size);
        if (!QDir().mkpath(dir) || !Artwork::AppIconPixmap(size).save(dir + "/" + argv[2] + ".png")) {
            std::fprintf(stderr, "render_icons: cannot write %s\n", qPrintable(dir));
            return 1;
        }
    }
    return 0;
}
