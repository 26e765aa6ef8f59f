#include "desktop/shell/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <ctime>

#include "desktop/kit/Announcer.h"
#include "desktop/kit/Artwork.h"
#include "desktop/kit/Twips.h"
#include "desktop/online/Banner.h"
#include "desktop/online/WebBrowserModule.h"
#include "desktop/pages/CalculatorPageView.h"
#include "desktop/pages/PressureDropPageView.h"
#include "desktop/pages/SteamPageView.h"
#include "desktop/pages/UnitsPageView.h"
#include "desktop/pages/ViewKit.h"
#include "desktop/shell/AboutBox.h"
#include "desktop/shell/HelpWindow.h"
#include "desktop/shell/KeyCodes.h"
#include "desktop/shell/WindowHost.h"
#include "engine/numeric/ArithFns.h"
#include "engine/numeric/Guard.h"

using zel::GuardVoid;

namespace {
// All four tabs in one row of the narrow window: tabs with a narrower padding than the style's own.
class NarrowTabStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (metric == PM_TabBarTabHSpace) return 10;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Alt alone does not take the focus to the menu bar (F10 does, and Alt with a letter opens its menu), as on Linux
// desktops: a screen reader between the keyboard and the program can make Alt+S arrive as Alt alone, and the focus
// went to the menu bar instead of the Steam page.
class MenuBarStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_MenuBar_AltKeyNavigation) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

class CompactTabWidget : public QTabWidget {
public:
    explicit CompactTabWidget(QWidget* parent) : QTabWidget(parent), style_(new NarrowTabStyle) {
        style_->setParent(this);
        tabBar()->setStyle(style_);
    }
    void SetTabFont(const QFont& font) {
        tabFont_ = font;
        FitTabs();
    }

protected:
    // Styles differ in tab padding, frames and fonts: whatever the user's style, the captions fit the row,
    // in a smaller font where they must.
    void FitTabs() {
        QTabBar* bar = tabBar();
        const bool expanding = bar->expanding();
        bar->setExpanding(false);  // the captions' own widths, not the row's
        QFont f = tabFont_;
        for (;;) {
            bar->setFont(f);
            if (bar->sizeHint().width() <= width() || f.pointSizeF() <= 6) break;
            f.setPointSizeF(f.pointSizeF() - 0.25);
        }
        bar->setExpanding(expanding);
    }
    void resizeEvent(QResizeEvent* e) override {
        QTabWidget::resizeEvent(e);
        FitTabs();
    }
    void tabInserted(int index) override {
        QTabWidget::tabInserted(index);
        FitTabs();
    }
    void changeEvent(QEvent* e) override {
        QTabWidget::changeEvent(e);
        if (e->type() == QEvent::StyleChange) FitTabs();
    }

private:
    NarrowTabStyle* style_;
    QFont tabFont_ = font();
};

// The keyboard's "=" key (unshifted; shifted it is "+") gives equals, as Enter does.
int EqualsAsEnter(int code) { return code == 187 ? 13 : code; }

constexpr const char* kTitles[4] = {"  Unit Conversion", "  Steam Properties", "  Pressure Drop", "  Calculator"};
}  // namespace

frmZELAssistant::frmZELAssistant(Options options) : options_(std::move(options)) {
    setObjectName("frmZELAssistant");
    setWindowTitle("ZEL Assistant");
    setWindowIcon(Artwork::AppIcon());
    QFont font("Arial");
    font.setPointSizeF(9.75);
    font.setBold(true);
    setFont(font);
    if (!options_.endProgram) options_.endProgram = [] { QCoreApplication::quit(); };
    if (!options_.clock) options_.clock = [] { return std::time(nullptr); };
    if (options_.serviceUrl.isEmpty()) options_.serviceUrl = ZEL_SERVICE_URL;

    host_ = std::make_unique<WindowHost>(this);
    const char sep = QLocale().decimalPoint().isEmpty() ? '.' : QLocale().decimalPoint().at(0).toLatin1();
    unitsModel_ = std::make_unique<UnitsPageModel>(*host_, sep ? sep : '.');
    steamModel_ = std::make_unique<SteamPageModel>(*host_, sep ? sep : '.');
    pdropModel_ = std::make_unique<PressureDropPageModel>(*host_, sep ? sep : '.');
    calcModel_ = std::make_unique<CalculatorModel>(*host_);
    watchModel_ = std::make_unique<StopwatchModel>(*host_, options_.clock);

    // The client area below the menu bar is 3645 x 5805 twips: the banner, the title and the tab control.
    auto* central = new QWidget(this);
    central->setObjectName("ClientArea");
    central->setFixedSize(Twips::ToPx(3645), Twips::ToPx(5805));
    setCentralWidget(central);

    picture1_ = new QLabel(central);
    picture1_->setObjectName("Picture1");
    picture1_->setAccessibleName("Banner");
    picture1_->setGeometry(Twips::Rect(72, pictureTopTwips_, 3510, pictureHeightTwips_));
    logo_ = new QLabel(picture1_);
    logo_->setObjectName("Logo");
    logo_->setGeometry(0, 0, 234, 60);  // its picture is drawn after the first paint: the banner page covers it

    label5_ = new QLabel(central);
    label5_->setObjectName("Label5");
    QFont titleFont("Arial");
    titleFont.setPointSizeF(8.25);
    titleFont.setBold(true);
    label5_->setFont(titleFont);
    label5_->setAutoFillBackground(true);
    QPalette pal = label5_->palette();
    pal.setColor(QPalette::Window, palette().color(QPalette::Disabled, QPalette::WindowText));
    pal.setColor(QPalette::WindowText, ViewKit::TextOn(pal.color(QPalette::Window), palette()));
    label5_->setPalette(pal);
    label5_->setGeometry(Twips::Rect(105, 930, 3450, 225));

    auto* tabs = new CompactTabWidget(central);
    tabs_ = tabs;
    tabs_->setObjectName("SSTab1");
    tabs_->setAccessibleName("Tools");
    tabs_->setGeometry(Twips::Rect(90, 1185, 3480, 4530));
    tabs_->tabBar()->setExpanding(true);
    tabs_->tabBar()->setUsesScrollButtons(false);
    QFont tabFont("Arial");
    tabFont.setPointSizeF(8.25);
    tabs->SetTabFont(tabFont);
    unitsView_ = new UnitsPageView(*unitsModel_);
    pageHolders_[0] = unitsView_;
    const char* const captions[4] = {"&Units", "&Steam", "&Pressure Drop", "&Calculator"};
    for (int i = 1; i < 4; ++i) {
        pageHolders_[static_cast<std::size_t>(i)] = new QWidget;
        auto* layout = new QVBoxLayout(pageHolders_[static_cast<std::size_t>(i)]);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    for (int i = 0; i < 4; ++i) tabs_->addTab(pageHolders_[static_cast<std::size_t>(i)], captions[i]);
    tabs_->tabBar()->setAccessibleName("Tools");
    tabs_->installEventFilter(this);
    tabs_->tabBar()->installEventFilter(this);
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { SStab1_Click(); });

    timer1_.setObjectName("Timer1");
    timer1_.setInterval(60000);
    banner_ = new Banner(state_, Banner::Pages::For(options_.platform.BannerFolder(), options_.serviceUrl), picture1_,
                         unitsView_, this);
    banner_->setTimeBound(options_.bannerTimeBoundMs);
    connect(&timer1_, &QTimer::timeout, this, [this] { banner_->Timer1_Timer(); });
    timer2_.setObjectName("Timer2");
    timer2_.setInterval(1000);
    connect(&timer2_, &QTimer::timeout, this, [this] {
        watchModel_->Timer2_Timer();
        if (calcView_) calcView_->Render();
    });

    new Announcer(this);  // results that change are told to screen readers through it
    BuildMenus();
    BuildTray();
    setFixedSize(sizeHint());
    Form_Load();
}

frmZELAssistant::~frmZELAssistant() = default;

void frmZELAssistant::BuildMenus() {
    auto action = [this](QMenu* menu, const QString& text, const char* name, const char* logText,
                         std::function<void()> fn) {
        QAction* a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, [logText, fn] { GuardVoid(logText, fn); });
        return a;
    };
    QFont menuFont("Arial");
    menuFont.setPointSizeF(8.25);  // the pages' font: one font fewer to load at start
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
    action(view, "&Unit Conversion", "mnumnuUconv", "frmZELAssistant: mnumnuUconv_Click", [this] { SelectTab(0); });
    action(view, "&Steam Properties", "mnumnuSProp", "frmZELAssistant: mnumnuSProp_Click", [this] { SelectTab(1); });
    action(view, "&Pressure Drop", "mnumnuGConst", "frmZELAssistant: mnumnuGConst_Click", [this] { SelectTab(2); });
    action(view, "&Calculator", "mnumnuCalc", "frmZELAssistant: mnumnuCalc_Click", [this] { SelectTab(3); });

    QMenu* help = menuBar()->addMenu("&Help");
    help->setObjectName("mnuHelp");
    QAction* contents = help->addAction("&Contents");
    contents->setObjectName("mnumnuHTopic");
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

void frmZELAssistant::BuildTray() {
    trayMenu_ = new QMenu("System Tray", this);
    trayMenu_->setObjectName("mnuSystemTray");
    QAction* show = trayMenu_->addAction("ZEL Assistant");
    show->setObjectName("mnumnuMainForm");
    QAction* dash = trayMenu_->addSeparator();
    dash->setObjectName("mnumnuDash1");
    QAction* close = trayMenu_->addAction("Close");
    close->setObjectName("mnumnuExitApp");
    connect(show, &QAction::triggered, this, [this] { mnumnuMainForm_Click(); });
    connect(close, &QAction::triggered, this, [this] { mnumnuExitApp_Click(); });
    tray_ = new QSystemTrayIcon(Artwork::AppIcon(), this);
    tray_->setObjectName("TrayIcon");
    tray_->setToolTip("ZEL Assistant");
    tray_->setContextMenu(trayMenu_);
    connect(tray_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        GuardVoid("frmZELAssistant: Form_MouseMove", [&] {
            // A double click where the notification area reports one; a click (Trigger) is all that D-Bus
            // notification areas (KDE Plasma, GNOME's AppIndicator extension) ever report.
            if (reason == QSystemTrayIcon::DoubleClick || reason == QSystemTrayIcon::Trigger) TrayDoubleClick();
        });
    });
}

void frmZELAssistant::Form_Load() {
    GuardVoid("frmZELAssistant: Form_Load", [&] {
        state_.HomePageLoads = 0;
        state_.WindowShown = true;
        state_.CheckTicks = 0;
        state_.Navigating = true;
        state_.FormLoading = true;
        // The working folder; on the first start it is created and the current folder stays as it is.
        const QString work = options_.platform.WorkingFolder();
        if (!QDir::setCurrent(work)) QDir().mkpath(work);
        state_.Navigating = false;
        timer1_.start();
        LargeFonts(options_.twipsPerPixelX > 0 ? options_.twipsPerPixelX : Twips::PerPixel(),
                   options_.twipsPerPixelY > 0 ? options_.twipsPerPixelY : Twips::PerPixel());
        unitsModel_->PopulateUCProperties();
        watchModel_->Startup();
        tabs_->setCurrentIndex(0);
        SStab1_Click();
        steamModel_->SetFormLoading(true);
        steamModel_->Startup();
        pdropModel_->Startup();
        RenderAll();
        GoSystemTray();
    });
}

void frmZELAssistant::EnsurePages() {
    if (pagesBuilt_) return;
    pagesBuilt_ = true;
    // The banner's first pages: the local page in the banner, the connection test behind it.
    state_.Navigating = true;
    banner_->Start();
    state_.Navigating = false;
    logo_->setPixmap(Artwork::Logo(QSize(234, 60)));
    logo_->lower();
    steamView_ = new SteamPageView(*steamModel_);
    pdropView_ = new PressureDropPageView(*pdropModel_);
    calcView_ = new CalculatorPageView(*calcModel_, *watchModel_);
    if (boldKeys_) calcView_->UseBoldPictures(true);
    const std::array<QWidget*, 4> views{unitsView_, steamView_, pdropView_, calcView_};
    for (std::size_t i = 1; i < 4; ++i) pageHolders_[i]->layout()->addWidget(views[i]);
    SetTabStops(tabs_->currentIndex());
    RenderAll();
}

void frmZELAssistant::RenderAll() {
    unitsView_->Render();
    if (!pagesBuilt_) return;
    steamView_->Render();
    pdropView_->Render();
    calcView_->Render();
}

void frmZELAssistant::GoSystemTray() {
    GuardVoid("frmZELAssistant: GoSystemTray", [&] {
        if (options_.trayAvailable) {
            tray_->show();
            // No taskbar entry while the icon is there: a tool window keeps out of the task list.
            setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint);
        } else {
            setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
        }
        show();
    });
}

void frmZELAssistant::SelectTab(int tab) {
    if (tabs_->currentIndex() == tab)
        SStab1_Click();
    else
        tabs_->setCurrentIndex(tab);  // raises the page switch
}

void frmZELAssistant::SStab1_Click() {
    GuardVoid("frmZELAssistant: SStab1_Click", [&] {
        const int tab = tabs_->currentIndex();
        if (tab != 0) EnsurePages();
        defaultButton_ = !pagesBuilt_ ? nullptr
                         : tab == 1   ? steamView_->calculateButton()
                         : tab == 3   ? calcView_->equalsButton()
                                      : nullptr;
        if (pagesBuilt_)
            for (QPushButton* b : {steamView_->calculateButton(), calcView_->equalsButton()})
                b->setDefault(b == defaultButton_);
        label5_->setText(kTitles[std::clamp(tab, 0, 3)]);
        label5_->setAccessibleName(label5_->text().trimmed());
        SetTabStops(tab);
        UpdateTimer2();
        // The tab strip takes the focus at a change of page, as the tab control does when its tab is clicked: the
        // keyboard goes on from the page just chosen (never from a hidden one), and a screen reader says which.
        if (isActiveWindow())
            QTimer::singleShot(0, this, [this] {
                if (isActiveWindow()) tabs_->tabBar()->setFocus(Qt::TabFocusReason);
            });
    });
}

void frmZELAssistant::UpdateTimer2() {
    // The clock runs only while the Calculator page is current, and not while nobody can see it.
    if (tabs_->currentIndex() == 3 && isVisible() && !isMinimized())
        timer2_.start();
    else
        timer2_.stop();
}

void frmZELAssistant::SetTabStops(int tab) {
    static const char* const logTexts[4] = {"frmZELAssistant: UnitTab", "frmZELAssistant: SteamTab",
                                            "frmZELAssistant: PressureTab", "frmZELAssistant: CalcTab"};
    GuardVoid(logTexts[std::clamp(tab, 0, 3)], [&] {
        const std::array<PageView*, 4> views{unitsView_, steamView_, pdropView_, calcView_};
        for (int page = 0; page < 4; ++page)
            if (PageView* view = views[static_cast<std::size_t>(page)])
                for (QWidget* w : view->TabStops()) w->setFocusPolicy(page == tab ? Qt::StrongFocus : Qt::ClickFocus);
    });
}

void frmZELAssistant::LargeFonts(double x, double y) {
    GuardVoid("frmZELAssistant: LargeFonts", [&] {
        if (x / 15 == 1) return;
        pictureHeightTwips_ = 900 * y / 15;
        pictureTopTwips_ += 75;
        picture1_->setGeometry(Twips::Rect(72, pictureTopTwips_, 3510, pictureHeightTwips_));
        boldKeys_ = true;
        if (calcView_) calcView_->UseBoldPictures(true);
    });
}

void frmZELAssistant::Capturekeys(int keyCode) {
    GuardVoid(" ArithFns : Capturekeys", [&] {
        const auto action = ArithFns::Capturekeys(static_cast<std::int16_t>(keyCode));
        EnsurePages();
        switch (action.kind) {
            case ArithFns::KeyAction::Number: calcModel_->Number_Click(action.index); break;
            case ArithFns::KeyAction::Operator: calcModel_->Operator_Click(action.index); break;
            case ArithFns::KeyAction::SteamCalculate: steamModel_->cmdCalculate_Click(); break;
            case ArithFns::KeyAction::None: return;
        }
        calcView_->Render();
        steamView_->Render();
    });
}

bool frmZELAssistant::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == tabs_ || watched == tabs_->tabBar()) && event->type() == QEvent::KeyPress)
        keyUp_.Press(*static_cast<QKeyEvent*>(event));
    if ((watched == tabs_ || watched == tabs_->tabBar()) && event->type() == QEvent::KeyRelease) {
        GuardVoid("frmZELAssistant: SSTab1_KeyUp", [&] {
            auto* key = static_cast<QKeyEvent*>(event);
            const int code = EqualsAsEnter(keyUp_.Release(*key));
            if (tabs_->currentIndex() == 3 && !key->isAutoRepeat()) Capturekeys(code);
        });
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void frmZELAssistant::keyPressEvent(QKeyEvent* event) {
    // Enter presses the page's default button, as a dialog's would.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && defaultButton_ &&
        defaultButton_->isVisible()) {
        defaultButton_->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void frmZELAssistant::DockTopRight() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect avail = screen->availableGeometry();  // below a top panel, left of a side panel
    move(avail.right() + 1 - frameGeometry().width(), avail.top());
}

void frmZELAssistant::Resized(bool minimised) {
    GuardVoid("frmZELAssistant: Form_resize", [&] {
        if (minimised) {
            options_.platform.WriteSetting("ZEL", "Tray", "ABC");
            state_.WindowShown = false;
            // It lives on in the notification area; hidden once the minimising has finished.
            if (options_.trayAvailable)
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        if (isMinimized()) hide();
                    },
                    Qt::QueuedConnection);
        } else {
            state_.WindowShown = true;
            DockTopRight();
        }
        state_.CheckTicks = 0;
        state_.FormLoading = false;
        steamModel_->SetFormLoading(false);
        UpdateTimer2();
    });
}

void frmZELAssistant::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        const auto* e = static_cast<QWindowStateChangeEvent*>(event);
        const bool wasMinimised = e->oldState() & Qt::WindowMinimized;
        if (isMinimized())
            Resized(true);
        else if (wasMinimised)
            Resized(false);
    }
}

void frmZELAssistant::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (firstShow_) {
        firstShow_ = false;
        Resized(false);  // the first resize comes when the window is first shown
    } else if (!state_.WindowShown) {
        state_.WindowShown = true;  // shown again after a hide: the check count restarts
        state_.CheckTicks = 0;
    }
    UpdateTimer2();
}

void frmZELAssistant::paintEvent(QPaintEvent* event) {
    QMainWindow::paintEvent(event);
    if (!pagesBuilt_) QTimer::singleShot(0, this, [this] { EnsurePages(); });
    if (!state_.WindowShown && isVisible() && !isMinimized()) {
        state_.WindowShown = true;
        state_.CheckTicks = 0;
    }
}

void frmZELAssistant::closeEvent(QCloseEvent* event) {
    if (!options_.trayAvailable) {
        // With no notification area nobody could reach a hidden window: the close box ends the program.
        event->accept();
        mnumnuExitApp_Click();
        return;
    }
    GuardVoid("frmZELAssistant: Form_Unload", [&] {
        hide();
        event->ignore();
        state_.WindowShown = false;
        state_.CheckTicks = 0;
        UpdateTimer2();
    });
}

void frmZELAssistant::mnumnuExit_Click() {
    if (!options_.trayAvailable) {
        // Nothing could bring a hidden window back: Exit ends the program, as the close box does here.
        mnumnuExitApp_Click();
        return;
    }
    hide();  // the connection checks go on: WindowShown stays as it is
    timer2_.stop();
}

void frmZELAssistant::TrayDoubleClick() {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
}

void frmZELAssistant::mnumnuMainForm_Click() {
    GuardVoid("frmZELAssistant: mnumnuMainForm_Click", [&] {
        state_.WindowShown = true;
        showNormal();
        show();
        raise();
        activateWindow();
    });
}

void frmZELAssistant::mnumnuExitApp_Click() {
    GuardVoid("frmZELAssistant: mnumnuExitApp_Click", [&] {
        tray_->hide();
        options_.platform.WriteSetting("ZEL", "Icon", "PQR");
        options_.platform.WriteSetting("ZEL", "Tray", "PQR");
        timer1_.stop();
        timer2_.stop();
        options_.endProgram();
    });
}

void frmZELAssistant::mnumnuAbout_Click() {
    frmAbout about(this);
    about.exec();
}

void frmZELAssistant::mnumnuHTopic_Click() { Module1::ShowHelpContents(options_.platform.HelpFolder()); }
