// The window's menus: File, View and Help, the two service links on the menu bar, and F10 for the bar. Each
// command keeps its own object name and log text.
#include <QAction>
#include <QMenuBar>
#include <functional>

#include "desktop/kit/CompactTabWidget.h"
#include "desktop/online/Banner.h"
#include "desktop/online/WebBrowserModule.h"
#include "desktop/pages/If97StateWindow.h"
#include "desktop/pages/PressureDropPageView.h"
#include "desktop/shell/MainWindow.h"
#include "engine/numeric/Guard.h"

using zel::GuardVoid;

void frmZELAssistant::BuildMenus() {
    auto action = [this](QMenu* menu, const QString& text, const char* name, const char* logText,
                         std::function<void()> fn) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [logText, fn] { GuardVoid(logText, fn); });
        return a;
    };
    QFont menuFont("Arial");
    menuFont.setPointSizeF(8.25);  // the tabs' font (bold, as the window's): one font fewer to load at start
    menuBar()->setFont(menuFont);
    auto* menuStyle = new MenuBarStyle;
    menuStyle->setParent(menuBar());
    menuBar()->setStyle(menuStyle);
    QMenu* file = menuBar()->addMenu("&File");
    file->setObjectName("mnuFile");
    action(file, "&Signoff", "mnumnuSignOff", "frmZELAssistant: mnumnuSignOff_Click", [] {})->setVisible(false);
    action(file, "&Configure...", "mnumnuConfigure", "frmZELAssistant: mnumnuConfigure_Click", [] {
    })->setVisible(false);
    QAction* dash = file->addSeparator();
    dash->setObjectName("mnuDash");
    dash->setVisible(false);
    action(file, "&Exit", "mnumnuExit", "frmZELAssistant: mnumnuExit_Click", [this] { mnumnuExit_Click(); });

    QMenu* view = menuBar()->addMenu("&View");
    view->setObjectName("mnuView");
    action(view, "&Unit Conversion", "mnumnuUconv", "frmZELAssistant: mnumnuUconv_Click",
           [this] { SelectTab(Page::Units); });
    action(view, "&Steam Properties", "mnumnuSProp", "frmZELAssistant: mnumnuSProp_Click",
           [this] { SelectTab(Page::Steam); });
    action(view, "&Pressure Drop", "mnumnuGConst", "frmZELAssistant: mnumnuGConst_Click",
           [this] { SelectTab(Page::PressureDrop); });
    action(view, "&Calculator", "mnumnuCalc", "frmZELAssistant: mnumnuCalc_Click",
           [this] { SelectTab(Page::Calculator); });
    view->addSeparator()->setObjectName("mnuViewDash");
    // Beyond the page's own units; off unless the user turned it on, which the settings file remembers.
    moreUnits_ = action(view, "&More Units", "mnuMoreUnits", "frmZELAssistant: mnuMoreUnits_Click",
                        [this] { SetMoreUnits(moreUnits_->isChecked(), true); });
    moreUnits_->setCheckable(true);
    steamIf97_ = action(view, "Steam Properties by &IAPWS-IF97", "mnuSteamIf97", "frmZELAssistant: mnuSteamIf97_Click",
                        [this] { SetSteamIf97(steamIf97_->isChecked(), true); });
    steamIf97_->setCheckable(true);
    action(view, "Steam S&tate by IAPWS-IF97...", "mnuViewIf97State", "frmZELAssistant: mnuViewIf97State_Click",
           [this] { OpenIf97State(std::max(0, steamModel_->unitSystem().listIndex), this); });
    action(view, "Whole &Line...", "mnuViewWholeLine", "frmZELAssistant: mnuViewWholeLine_Click",
           [this] {
               EnsurePages();  // the menu may come before the first paint has built the pages
               pdropView_->ShowWholeLine();
           });

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    QAction* contents = help->addAction("&Contents");
    contents->setObjectName("mnumnuHTopic");
    contents->setShortcut(QKeySequence::HelpContents);  // F1, as elsewhere
    connect(contents, &QAction::triggered, this, [this] { mnumnuHTopic_Click(); });
    action(help, "&About ZEL Assistant", "mnumnuAbout", "frmZELAssistant: mnumnuAbout_Click",
           [this] { mnumnuAbout_Click(); });

    // Screen readers name an opened menu by its title; F10 opens the menu bar, as on other desktops.
    for (QMenu* menu : {file, view, help}) {
        menu->setWindowTitle(menu->title().remove('&'));
        menu->setAccessibleName(menu->windowTitle());
    }
    auto* f10 = new QAction(this);
    f10->setObjectName("OpenMenuBar");
    f10->setShortcut(Qt::Key_F10);
    connect(f10, &QAction::triggered, this, [this] {
        menuBar()->setFocus(Qt::ShortcutFocusReason);
        menuBar()->setActiveAction(menuBar()->actions().value(0));
    });
    addAction(f10);

    QAction* feedback = menuBar()->addAction("&Feedback");
    feedback->setObjectName("MnuFeedback");
    connect(feedback, &QAction::triggered, this,
            [this] { WebBrowserModule::GoToMyWebPage(this, banner_->pages().serviceRoot + "/zelafeedback.asp"); });
    QAction* site = menuBar()->addAction("&ZEL");
    site->setObjectName("MnuZEL");
    connect(site, &QAction::triggered, this,
            [this] { WebBrowserModule::GoToMyWebPage(this, banner_->pages().serviceRoot); });
}
