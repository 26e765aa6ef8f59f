// A second yardstick for memory: no code of ours, only Qt Widgets with the kinds of controls the program shows
// (a menu bar, a web page strip, four tabs of drop-down lists, edit boxes, labels, a table, buttons and a spin box,
// and a notification icon with its menu), measured the same way as the program and the bare window.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QSystemTrayIcon>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "desktop/shell/StartupProbe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    for (const char* title : {"&File", "&View", "&Help"}) {
        QMenu* menu = window.menuBar()->addMenu(title);
        for (int i = 0; i < 5; ++i) menu->addAction(QString("Command %1").arg(i));
    }
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    auto* strip = new QTextBrowser;
    strip->setHtml("<p>A local page</p>");
    strip->setFixedHeight(48);
    layout->addWidget(strip);
    auto* tabs = new QTabWidget;
    for (int t = 0; t < 4; ++t) {
        auto* page = new QWidget;
        for (int i = 0; i < 3; ++i) {
            auto* list = new QComboBox(page);
            list->addItems({"Inches", "Feet", "Meters"});
            list->setGeometry(5, 5 + 25 * i, 120, 22);
            (new QLineEdit(page))->setGeometry(130, 5 + 25 * i, 80, 22);
        }
        for (int i = 0; i < 8; ++i) (new QLabel(QString("Label %1").arg(i), page))->setGeometry(5, 90 + 18 * i, 200, 16);
        if (t == 1) {
            (new QTableWidget(4, 2, page))->setGeometry(5, 240, 200, 80);
            (new QPushButton("Calculate", page))->setGeometry(5, 330, 80, 24);
        }
        if (t == 3) {
            for (int i = 0; i < 20; ++i)
                (new QPushButton(QString::number(i), page))->setGeometry(5 + 40 * (i % 5), 240 + 26 * (i / 5), 36, 24);
            (new QSpinBox(page))->setGeometry(150, 5, 50, 22);
        }
        tabs->addTab(page, QString("Page %1").arg(t));
    }
    layout->addWidget(tabs);
    window.setCentralWidget(central);
    window.resize(243, 420);
    window.show();
    QSystemTrayIcon tray(window.style()->standardIcon(QStyle::SP_ComputerIcon));
    QMenu trayMenu;
    trayMenu.addAction("Show");
    trayMenu.addAction("Close");
    tray.setContextMenu(&trayMenu);
    tray.show();
    StartupProbe probe;
    probe.Watch(&window);
    return app.exec();
}
