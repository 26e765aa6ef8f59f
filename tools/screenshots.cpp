// Saves a picture of each page of the main window (run under Xvfb by tools/screenshots.sh).
#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QDir>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "desktop/DarkPalette.h"
#include "desktop/shell/MainWindow.h"

// Usage: zel_screenshots [OUT-FOLDER] [--dark] [SUFFIX]   e.g. docs --dark @2x (with QT_SCALE_FACTOR=2)
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? argv[1] : "docs";
    const bool dark = argc > 2 && QString(argv[2]) == "--dark";
    const QString suffix = (dark ? QString("-dark") : QString()) + (argc > 3 ? argv[3] : "");
    if (dark) {
        QApplication::setStyle("Fusion");  // the palette in full, as a colour tool applies it
        QApplication::setPalette(zeltest::DarkPalette());
    }
    QDir().mkpath(out);
    QTemporaryDir folder;
    frmZELAssistant::Options options;
    options.platform.programFolder = QCoreApplication::applicationDirPath();
    options.platform.dataFolder = Platform::DataFolderFor(QCoreApplication::applicationDirPath());
    options.serviceUrl = "http://127.0.0.1:9";  // offline: the local banner page
    options.platform.filesFolder = options.platform.systemFolder = folder.path();
    options.trayAvailable = false;
    frmZELAssistant w(std::move(options));
    w.show();
    w.EnsurePages();

    // A few typical inputs, so each page shows results as a user would see them.
    w.units().SetInValueText("12");
    w.steam().TypeIn(0, "150");
    w.steam().PressCalculate(false);
    using Box = PressureDropPageModel::Box;
    w.pressureDrop().Type(Box::PipeId, "2");
    w.pressureDrop().Type(Box::Flow, "10000");
    w.pressureDrop().Type(Box::Density, "62.4");
    w.pressureDrop().Type(Box::Viscosity, "1");
    for (int k : {1, 2, 10, 5, 3, 2, 4}) w.calculator().Number_Click(k == 10 ? 10 : k);
    w.calculator().Operator_Click(2);
    w.calculator().Number_Click(3);
    w.stopwatch().cmdStart_Click();
    w.RenderAll();

    const char* names[4] = {"units", "steam", "pressure-drop", "calculator"};
    for (int tab = 0; tab < 4; ++tab) {
        w.SelectTab(tab);
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        w.grab().save(out + "/" + names[tab] + suffix + ".png");
    }
    // View > More Units: 100 kPa in psi, by the page's own table through Pascals.
    w.SetMoreUnits(true, false);
    UnitsPageModel& units = w.units();
    units.SelectProperty(5);
    units.OpenUnitList(0);
    const auto& items = units.units(0).items;
    units.SelectUnit(0, static_cast<int>(std::find(items.begin(), items.end(), "kPa") - items.begin()));
    units.SelectUnit(1, 6);
    units.SetInValueText("100");
    w.RenderAll();
    w.SelectTab(0);
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    w.grab().save(out + "/units-more" + suffix + ".png");
    w.SetMoreUnits(false, false);
    units.SetInValueText("12");
    w.RenderAll();
    // The Steam results' "Compare with IAPWS-IF97" window, and the page computing by IAPWS-IF97.
    w.SelectTab(1);
    if (auto* compare = w.findChild<QAction*>("mnuSteamCompare")) compare->trigger();
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "If97Comparison") {
            top->grab().save(out + "/steam-compare" + suffix + ".png");
            top->close();
        }
    w.SetSteamIf97(true, false);
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    w.grab().save(out + "/steam-if97" + suffix + ".png");
    w.SetSteamIf97(false, false);
    // The Pressure Drop page's Whole Line window: 350 ft with four elbows, two gate valves and an exit, 20 ft up.
    w.SelectTab(2);
    if (auto* open = w.findChild<QAction*>("mnuWholeLine")) open->trigger();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "WholeLine") {
            auto type = [top](const char* name, const QString& text) {
                auto* box = top->findChild<QLineEdit*>(name);
                box->setText(text);
                emit box->textEdited(text);
            };
            type("WholeLineLength", "350");
            type("WholeLineElevation", "20");
            auto* fitting = top->findChild<QComboBox*>("WholeLineFitting");
            for (auto [name, count] : {std::pair{"90 elbow", 4}, {"gate valve", 2}, {"exit", 1}}) {
                fitting->setCurrentIndex(fitting->findText(name));
                emit fitting->activated(fitting->currentIndex());
                top->findChild<QSpinBox*>("WholeLineCount")->setValue(count);
                top->findChild<QPushButton*>("WholeLineAdd")->click();
            }
            for (int i = 0; i < 10; ++i) QApplication::processEvents();
            top->grab().save(out + "/whole-line" + suffix + ".png");
            top->close();
        }
    // View > Steam State by IAPWS-IF97: a condensate flash, 100 psia and 500 Btu/lb, in the Steam page's units.
    if (auto* open = w.findChild<QAction*>("mnuViewIf97State")) open->trigger();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "If97StateWindow") {
            auto* pair = top->findChild<QComboBox*>("If97Pair");
            pair->setCurrentIndex(1);
            emit pair->activated(1);
            top->findChild<QLineEdit*>("If97Value(0)")->setText("100");
            top->findChild<QLineEdit*>("If97Value(1)")->setText("500");
            for (int i = 0; i < 10; ++i) QApplication::processEvents();
            top->grab().save(out + "/steam-state" + suffix + ".png");
            top->close();
        }
    // The message box, the About box and the help window, as a user meets them, at each scale and palette.
    auto grabModal = [&](const QString& name) {
        QTimer::singleShot(300, [name, out, suffix] {
            if (QWidget* box = QApplication::activeModalWidget()) {
                box->grab().save(out + "/" + name + suffix + ".png");
                box->close();
            }
        });
    };
    w.SelectTab(0);
    grabModal("message");
    w.units().SetInValueText("12a");
    grabModal("about");
    w.mnumnuAbout_Click();
    w.mnumnuHTopic_Click();
    for (int i = 0; i < 10; ++i) QApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "HelpWindow") top->grab().save(out + "/help" + suffix + ".png");
    return 0;
}
