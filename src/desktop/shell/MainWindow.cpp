/*
 * Builds the models over one WindowHost, then lays out in twips a banner box, a title band and a
 * four-tab control. The Units view exists from the start, while EnsurePages builds the other three
 * once, when they are first needed. Every change of page runs through SStab1_Click, which picks
 * the default button, sets the title and tab stops, updates Timer2 and then gives the tab strip
 * the focus. Key releases caught on the tab strip go through Capturekeys to ArithFns and on to the
 * calculator or steam model, after which both views render again.
 */
#include "desktop/shell/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <ctime>

#include "desktop/kit/Announcer.h"
#include "desktop/kit/Artwork.h"
#include "desktop/kit/ContextMenuKeys.h"
#include "desktop/kit/CompactTabWidget.h"
#include "desktop/kit/Twips.h"
#include "desktop/online/Banner.h"
#include "desktop/pages/CalculatorPageView.h"
#include "desktop/pages/PressureDropPageView.h"
#include "desktop/pages/SteamPageView.h"
#include "desktop/pages/UnitsPageView.h"
#include "desktop/pages/ViewKit.h"
#include "desktop/shell/AboutBox.h"
#include "desktop/shell/HelpWindow.h"
#include "desktop/shell/KeyCodes.h"
#include "desktop/shell/TrayPresence.h"
#include "desktop/shell/WindowHost.h"
#include "engine/numeric/ArithFns.h"
#include "engine/numeric/Guard.h"

using zel::GuardVoid;

namespace {
// Indexed by tab; the leading spaces indent the title band's text and are trimmed off for its
// accessible name.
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
    // Missing hooks get defaults here, so the rest of the window can call them without checking.
    if (!options_.endProgram) options_.endProgram = [] { QCoreApplication::quit(); };
    if (!options_.clock) options_.clock = [] { return std::time(nullptr); };
    if (options_.serviceUrl.isEmpty()) options_.serviceUrl = ZEL_SERVICE_URL;

    // The host is made first because every model below is given a reference to it.
    host_ = std::make_unique<WindowHost>(this);
    // A decimal point outside Latin-1 converts to 0, so each model then falls back to '.'.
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
    label5_->setFont(ViewKit::PageFont(true));
    label5_->setAutoFillBackground(true);
    QPalette pal = label5_->palette();
    // The band's background is the disabled text colour, and ViewKit::TextOn derives the text
    // colour from that background.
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
    QFont tabFont("Arial");  // its weight is the window's (bold): no weight of its own
    tabFont.setPointSizeF(8.25);
    tabs->SetTabFont(tabFont);
    unitsView_ = new UnitsPageView(*unitsModel_);
    pageHolders_[0] = unitsView_;
    const char* const captions[4] = {"&Units", "&Steam", "&Pressure Drop", "&Calculator"};
    // Pages 1 to 3 start as empty holders with zero-margin layouts, which EnsurePages later fills.
    for (int i = 1; i < 4; ++i) {
        pageHolders_[static_cast<std::size_t>(i)] = new QWidget;
        auto* layout = new QVBoxLayout(pageHolders_[static_cast<std::size_t>(i)]);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    for (int i = 0; i < 4; ++i) tabs_->addTab(pageHolders_[static_cast<std::size_t>(i)], captions[i]);
    tabs_->tabBar()->setAccessibleName("Tools");
    // Releases reach the calculator only while its page is current and the key is not
    // auto-repeating; on other pages the filter still swallows them.
    auto* keys = new KeyCodes::TabStripKeys(this, [this](int code, const QKeyEvent& key) {
        GuardVoid("frmZELAssistant: SSTab1_KeyUp", [&] {
            if (CurrentPage() == Page::Calculator && !key.isAutoRepeat()) Capturekeys(code);
        });
    });
    // Watching the tab widget also catches keys that propagate up from its pages; the bar is a
    // widget of its own and needs its own filter.
    keys->Watch(tabs_);
    keys->Watch(tabs_->tabBar());
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { SStab1_Click(); });

    timer1_.setObjectName("Timer1");
    // Once a minute the banner's Timer1_Timer runs; Form_Load starts this timer.
    timer1_.setInterval(60000);
    banner_ = new Banner(state_, Banner::Pages::For(options_.platform.BannerFolder(), options_.serviceUrl), picture1_,
                         unitsView_, this);
    banner_->setTimeBound(options_.bannerTimeBoundMs);
    connect(&timer1_, &QTimer::timeout, this, [this] { banner_->Timer1_Timer(); });
    timer2_.setObjectName("Timer2");
    timer2_.setInterval(1000);
    // The stopwatch ticks each second; the calculator view renders only once EnsurePages has built
    // it.
    connect(&timer2_, &QTimer::timeout, this, [this] {
        watchModel_->Timer2_Timer();
        if (calcView_) calcView_->Render();
    });

    new Announcer(this);  // results that change are told to screen readers through it
    ContextMenuKeys::Install();
    // BuildMenus must come before Form_Load, because SetMoreUnits and SetSteamIf97 check its View
    // items. The fixed size is taken after the menu bar exists, so the bar's height counts.
    BuildMenus();
    BuildTray();
    setFixedSize(sizeHint());
    Form_Load();
}

// Members, the models included, are destroyed only after this body has run.
frmZELAssistant::~frmZELAssistant() {
    // The views and windows first, while the models they call as the focus leaves them still live.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void frmZELAssistant::BuildTray() {
    tray_ = new TrayPresence(this, options_.trayAvailable,
                             {[this] { mnumnuMainForm_Click(); }, [this] { mnumnuExitApp_Click(); },
                              [this] { GuardVoid("frmZELAssistant: Form_MouseMove", [&] { TrayDoubleClick(); }); }});
}

void frmZELAssistant::Form_Load() {
    GuardVoid("frmZELAssistant: Form_Load", [&] {
        // The state flags are reset before any page starts, and Navigating is held true only
        // around the change of folder.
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
        // Saved choices are applied with remember false, so nothing is written back and nothing is
        // announced at start.
        if (options_.platform.ReadSetting("ZEL", "MoreUnits") == "1") SetMoreUnits(true, false);
        if (options_.platform.ReadSetting("ZEL", "SteamIf97") == "1") SetSteamIf97(true, false);
        watchModel_->Startup();
        // The first addTab already made 0 current, so this emits no change, and SStab1_Click is
        // called directly.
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
    // The flag is set before building, so a nested call during the build returns at once.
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
    // LargeFonts may have run before this view existed; boldKeys_ carries its choice over.
    if (boldKeys_) calcView_->UseBoldPictures(true);
    const std::array<QWidget*, 4> views{unitsView_, steamView_, pdropView_, calcView_};
    // Index 0 is skipped because the Units view is its own holder.
    for (std::size_t i = 1; i < 4; ++i) pageHolders_[i]->layout()->addWidget(views[i]);
    // The new views' controls need their focus policies set for the current tab.
    SetTabStops(tabs_->currentIndex());
    RenderAll();
}

void frmZELAssistant::RenderAll() {
    unitsView_->Render();
    // Before EnsurePages runs, only the Units view exists.
    if (!pagesBuilt_) return;
    steamView_->Render();
    pdropView_->Render();
    calcView_->Render();
}

void frmZELAssistant::SetMoreUnits(bool on, bool remember) {
    // Setting the check here keeps the menu item in step when the call comes from the settings
    // rather than from the menu.
    moreUnits_->setChecked(on);
    unitsModel_->SetMoreUnits(on);
    unitsView_->Render();
    if (remember) {
        options_.platform.WriteSetting("ZEL", "MoreUnits", on ? "1" : "0");
        SayChecked(moreUnits_);
    }
}

void frmZELAssistant::SetSteamIf97(bool on, bool remember) {
    steamIf97_->setChecked(on);
    steamModel_->SetMethod(on ? Steam::Method::If97 : Steam::Method::Correlations);
    // May be null before EnsurePages; the model keeps the method either way.
    if (steamView_) steamView_->Render();
    ShowPageTitle();  // the title says which method; the focus stays where the user is
    if (remember) {
        options_.platform.WriteSetting("ZEL", "SteamIf97", on ? "1" : "0");
        SayChecked(steamIf97_);
    }
}

void frmZELAssistant::SelectTab(Page page) {
    const int tab = static_cast<int>(page);
    // setCurrentIndex on the current tab emits nothing, so SStab1_Click runs directly to refresh
    // the title, the tab stops and the focus.
    if (tabs_->currentIndex() == tab)
        SStab1_Click();
    else
        tabs_->setCurrentIndex(tab);  // raises the page switch
}

void frmZELAssistant::SStab1_Click() {
    GuardVoid("frmZELAssistant: SStab1_Click", [&] {
        const int tab = tabs_->currentIndex();
        if (CurrentPage() != Page::Units) EnsurePages();
        // Enter's target is Calculate on Steam and equals on Calculator; there is none on the
        // other pages or before the views exist.
        defaultButton_ = !pagesBuilt_                        ? nullptr
                         : CurrentPage() == Page::Steam      ? steamView_->calculateButton()
                         : CurrentPage() == Page::Calculator ? calcView_->equalsButton()
                                                             : nullptr;
        // Only the chosen button keeps the default mark; the other one's mark is cleared.
        if (pagesBuilt_)
            for (QPushButton* b : {steamView_->calculateButton(), calcView_->equalsButton()})
                b->setDefault(b == defaultButton_);
        ShowPageTitle();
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

void frmZELAssistant::ShowPageTitle() {
    const int tab = tabs_->currentIndex();
    // The clamp keeps an index of -1 (no current tab) inside the table. On Steam, for example, the
    // text is "  Steam Properties" followed by the model's method note.
    label5_->setText(kTitles[std::clamp(tab, 0, 3)] +
                     QString::fromStdString(CurrentPage() == Page::Steam ? steamModel_->MethodNote() : ""));
    label5_->setAccessibleName(label5_->text().trimmed());
}

void frmZELAssistant::SayChecked(const QAction* item) {
    // A screen reader says a menu item's state as it is reached, not the state a choice gave it.
    Announcer::SayFor(this, item->text().remove('&') + (item->isChecked() ? ", checked" : ", not checked"));
}

frmZELAssistant::Page frmZELAssistant::CurrentPage() const { return static_cast<Page>(tabs_->currentIndex()); }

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
        // At 15 twips per pixel the layout stays as built. For x = y = 20, the banner grows to 900
        // * 20 / 15 = 1200 twips high and moves down from 12 to 87.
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
        // The key code is narrowed to 16 bits for ArithFns, which decides whether it is a digit,
        // an operator or the Steam page's Calculate.
        const auto action = ArithFns::Capturekeys(static_cast<std::int16_t>(keyCode));
        // The pages are built before acting because both views render below.
        EnsurePages();
        switch (action.kind) {
            case ArithFns::KeyAction::Number: calcModel_->Number_Click(action.index); break;
            case ArithFns::KeyAction::Operator: calcModel_->Operator_Click(action.index); break;
            case ArithFns::KeyAction::SteamCalculate: steamModel_->cmdCalculate_Click(); break;
            // Unused keys return before any render.
            case ArithFns::KeyAction::None: return;
        }
        calcView_->Render();
        steamView_->Render();
    });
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

void frmZELAssistant::mnumnuAbout_Click() {
    // Runs modally on the stack and is destroyed when exec returns.
    frmAbout about(this);
    about.exec();
}

void frmZELAssistant::mnumnuHTopic_Click() { Module1::ShowHelpContents(options_.platform.HelpFolder()); }
