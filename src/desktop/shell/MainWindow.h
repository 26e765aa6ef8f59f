#pragma once
// frmZELAssistant: the one working window: its layout (banner box, page title, the tab control with the four
// pages), its menus and the page switching. Its menus are built in MainWindowMenus.cpp, its show/hide bookkeeping
// is in WindowPresence.cpp, the notification icon in TrayPresence, the tab strip's key capture in KeyCodes, the
// tab row in kit/CompactTabWidget.
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "desktop/kit/AppState.h"
#include "desktop/shell/KeyCodes.h"
#include "desktop/shell/Platform.h"
#include "desktop/shell/TrayPresence.h"
#include "engine/calculator/CalculatorModel.h"
#include "engine/calculator/StopwatchModel.h"
#include "engine/pressuredrop/PressureDropPageModel.h"
#include "engine/steam/SteamPageModel.h"
#include "engine/units/UnitsPageModel.h"

#include <QLabel>
class QMenu;
class QAction;
class QPushButton;
class QSystemTrayIcon;
class QTabWidget;
class PageView;
class UnitsPageView;
class SteamPageView;
class PressureDropPageView;
class CalculatorPageView;
class WindowHost;
class Banner;
class TrayPresence;

class frmZELAssistant : public QMainWindow {
    Q_OBJECT
public:
    struct Options {
        Platform platform;
        bool trayAvailable = true;
        std::function<void()> endProgram;               // default: quit the application
        StopwatchModel::Clock clock;                    // default: the system clock
        double twipsPerPixelX = 0, twipsPerPixelY = 0;  // 0: the screen's
        QString serviceUrl;                             // empty: the address this build was configured with
        int bannerTimeBoundMs = 20000;                  // a page load that does not answer fails after this
    };
    explicit frmZELAssistant(Options options);
    // The four pages, in the order of their tabs.
    enum class Page { Units, Steam, PressureDrop, Calculator };
    Page CurrentPage() const;
    ~frmZELAssistant() override;

    AppState& state() { return state_; }
    const Platform& platform() const { return options_.platform; }
    bool trayAvailable() const { return options_.trayAvailable; }

    // Menus and the icon's menu, as the user would choose them.
    void mnumnuExit_Click();
    void SelectTab(Page page);
    void SelectTab(int tab) { SelectTab(static_cast<Page>(tab)); }
    void mnumnuMainForm_Click();
    void mnumnuExitApp_Click();
    void TrayDoubleClick();  // also a single click (Trigger): what D-Bus notification areas send
    void mnumnuAbout_Click();
    void mnumnuHTopic_Click();
    // View > More Units: the Units page's added quantities and units; `remember` writes it to the settings file.
    void SetMoreUnits(bool on, bool remember);
    // View > Steam Properties by IAPWS-IF97: the Steam page computes by the standard; remembered the same way.
    void SetSteamIf97(bool on, bool remember);

    void Capturekeys(int keyCode);
    void LargeFonts(double twipsPerPixelX, double twipsPerPixelY);

    QTimer& Timer1() { return timer1_; }
    QTimer& Timer2() { return timer2_; }
    QPushButton* defaultButton() const { return defaultButton_; }
    QSystemTrayIcon* trayIcon() const { return tray_->icon(); }
    QMenu* trayMenu() const { return tray_->menu(); }
    QWidget* bannerBox() const { return picture1_; }
    Banner& banner() { return *banner_; }
    QString serviceUrl() const { return options_.serviceUrl; }

    UnitsPageModel& units() { return *unitsModel_; }
    SteamPageModel& steam() { return *steamModel_; }
    PressureDropPageModel& pressureDrop() { return *pdropModel_; }
    CalculatorModel& calculator() { return *calcModel_; }
    StopwatchModel& stopwatch() { return *watchModel_; }
    void RenderAll();
    // The Steam, Pressure Drop and Calculator views are built just after the window first paints, so it
    // appears sooner; anything that needs them earlier builds them at once.
    void EnsurePages();

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void BuildMenus();
    void BuildTray();
    void SStab1_Click();
    void ShowPageTitle();                  // the title band: the page's name, and the Steam page's method
    void SayChecked(const QAction* item);  // tells a screen reader the state a View item now has
    void SetTabStops(int tab);
    void Resized(bool minimised);
    void DockTopRight();
    void GoSystemTray();
    void UpdateTimer2();

    Options options_;
    AppState state_;
    std::unique_ptr<WindowHost> host_;
    std::unique_ptr<UnitsPageModel> unitsModel_;
    std::unique_ptr<SteamPageModel> steamModel_;
    std::unique_ptr<PressureDropPageModel> pdropModel_;
    std::unique_ptr<CalculatorModel> calcModel_;
    std::unique_ptr<StopwatchModel> watchModel_;

    QLabel* picture1_ = nullptr;
    QLabel* logo_ = nullptr;
    QLabel* label5_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    UnitsPageView* unitsView_ = nullptr;
    SteamPageView* steamView_ = nullptr;
    PressureDropPageView* pdropView_ = nullptr;
    CalculatorPageView* calcView_ = nullptr;
    QPushButton* defaultButton_ = nullptr;
    QTimer timer1_, timer2_;
    Banner* banner_ = nullptr;
    TrayPresence* tray_ = nullptr;
    QAction* moreUnits_ = nullptr;
    QAction* steamIf97_ = nullptr;
    bool firstShow_ = true;
    bool pagesBuilt_ = false;
    bool boldKeys_ = false;
    std::array<QWidget*, 4> pageHolders_{};
    double pictureHeightTwips_ = 900, pictureTopTwips_ = 12;
};
