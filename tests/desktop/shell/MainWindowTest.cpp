// The main window: how it starts, its pages and their title band, its menus and dialogs, the message box, the
// error log beside the program.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>

#include "desktop/kit/Twips.h"
#include "desktop/online/Banner.h"
#include "desktop/shell/HelpWindow.h"
#include "desktop/shell/WindowFixture.h"
#include "engine/numeric/ErrorLog.h"

// Drives the whole main window through WindowFixture: init opens a new window before each test
// slot and cleanup closes it, so every test starts from the window's first state. Controls are
// found by object name with Find, then driven by simulated keys and clicks or through the page
// models the window exposes, and checked by their labels, timers, focus and the settings written.
// OnNextModal is always set before the action that raises a modal box, so its check runs while
// that box is open. now_ moves the fixture's clock forward, and Setting reads back a stored key.
class MainWindowTest : public QObject, WindowFixture {
    Q_OBJECT

    // The Steam page calculated for superheated steam at `fahrenheit` and `psia`, and the window rendered.
    void CalculateSuperheated(const char* fahrenheit, const char* psia, bool withMouse) {
        SteamPageModel& steam = w_->steam();
        steam.SelectOption(2);
        steam.TypeIn(0, fahrenheit);
        steam.TypeIn(1, psia);
        // withMouse is passed on so callers can calculate as a click or as a keypress.
        steam.PressCalculate(withMouse);
        // The model is driven directly rather than through its controls, so the views must be
        // rendered before their labels show the results.
        w_->RenderAll();
    }

private slots:
    // QtTest calls init and cleanup around every slot, which keeps one test's window from leaking
    // into the next.
    void init() { Open(); }
    void cleanup() { Close(); }

    void startsOnTheUnitsPageWithEveryPageReady() {
        QCOMPARE(Find<QTabWidget>("SSTab1")->currentIndex(), 0);
        QCOMPARE(Find<QLabel>("Label5")->text(), QString("  Unit Conversion"));
        QCOMPARE(Find<QComboBox>("cboUCProperties")->currentText(), QString("Length"));
        QCOMPARE(Find<QComboBox>("lstUCUnits(1)")->currentText(), QString("Feet"));
        QCOMPARE(Find<QComboBox>("lstUCUnits(0)")->currentText(), QString("Inches"));
        QCOMPARE(Find<QLabel>("Readout")->text(), QString("0"));
        QCOMPARE(Find<QLabel>("txtTimer")->text(), QString("0 sec"));
        QVERIFY(!Find<QPushButton>("cmdStop")->isEnabled());
        QVERIFY(!Find<QPushButton>("cmdClear")->isEnabled());
        QVERIFY(Find<QPushButton>("cmdStart")->isEnabled());
        QCOMPARE(Find<QComboBox>("cboSteamOptions")->currentText(), QString("Saturated Steam: Pressures"));
        QCOMPARE(Find<QLabel>("lblIn(0)")->text(), QString("Saturation Pressure, psia:"));
        QCOMPARE(Find<QComboBox>("cmbMaterial")->currentText(), QString("Drawn Tubing"));
        QVERIFY(!Find<QLabel>("lblRoughnessVal")->isHidden());
        // The Units page has no default button, so Return in its value box presses nothing.
        QVERIFY(w_->defaultButton() == nullptr);
        QVERIFY(w_->Timer1().isActive());
        // Timer1 runs once a minute from the start; Timer2, the stopwatch's clock, stays off until
        // the Calculator page is shown.
        QCOMPARE(w_->Timer1().interval(), 60000);
        QVERIFY(!w_->Timer2().isActive());
        QVERIFY(w_->state().WindowShown);
        QVERIFY(!w_->state().FormLoading);
        QCOMPARE(w_->state().CheckTicks, std::int16_t(0));
        QCOMPARE(w_->windowTitle(), QString("ZEL Assistant"));
        // The size is given in twips and converted with Twips::ToPx, the same conversion the
        // window uses.
        QCOMPARE(w_->centralWidget()->size(), QSize(Twips::ToPx(3645), Twips::ToPx(5805)));
        // Equal minimum and maximum sizes keep the user from resizing the window.
        QCOMPARE(w_->minimumSize(), w_->maximumSize());  // fixed size
        // Docked to the top-right corner of the screen.
        const QRect screen = w_->screen()->geometry();
        QCOMPARE(w_->frameGeometry().right(), screen.right());
        QCOMPARE(w_->frameGeometry().top(), screen.top());
    }

    // The first window creates Zel under the fixture's folder but stays in the temporary folder;
    // only a second window, made with Make, finds the folder and moves into it.
    void createsTheWorkingFolderAndUsesItNextTime() {
        const QString work = folder_->path() + "/Zel";
        QVERIFY(QDir(work).exists());
        QCOMPARE(QDir::currentPath(), QDir(QDir::tempPath()).canonicalPath());
        std::unique_ptr<frmZELAssistant> second(Make());
        QCOMPARE(QDir::currentPath(), QDir(work).canonicalPath());
    }

    void pageSwitchSetsTitleDefaultButtonTabStopsAndClock() {
        struct Case {
            int tab;
            const char* title;
            const char* defaultButton;
            bool clock;
        };
        // Each case gives the tab index, its title band, the default button's object name (nullptr
        // for none) and whether Timer2 runs; ending on tab 0 checks that leaving the Calculator
        // stops the clock.
        const Case cases[] = {{3, "  Calculator", "Operator(4)", true},
                              {1, "  Steam Properties", "cmdCalculate", false},
                              {2, "  Pressure Drop", nullptr, false},
                              {0, "  Unit Conversion", nullptr, false}};
        for (const Case& c : cases) {
            w_->SelectTab(c.tab);
            QCOMPARE(Find<QLabel>("Label5")->text(), QString(c.title));
            QCOMPARE(w_->defaultButton() ? w_->defaultButton()->objectName() : QString(),
                     QString(c.defaultButton ? c.defaultButton : ""));
            QCOMPARE(w_->Timer2().isActive(), c.clock);
            // Only the shown page's controls get StrongFocus, and ClickFocus keeps the others out
            // of the Tab chain.
            QCOMPARE(Find("cmdStart")->focusPolicy(), c.tab == 3 ? Qt::StrongFocus : Qt::ClickFocus);
            QCOMPARE(Find("txtIn(0)")->focusPolicy(), c.tab == 1 ? Qt::StrongFocus : Qt::ClickFocus);
            QCOMPARE(Find("txtUCInValue")->focusPolicy(), c.tab == 0 ? Qt::StrongFocus : Qt::ClickFocus);
        }
        // The View menu switches pages too.
        Find<QAction>("mnumnuSProp")->trigger();
        QCOMPARE(Find<QTabWidget>("SSTab1")->currentIndex(), 1);
    }

    void steamAndCalculatorWorkThroughTheWindow() {
        // (The pages' own controls are tested with their views on their own in tests/desktop/pages/.)
        // Steam: superheated, calculated by mouse; then Enter, the window's default button, calculates again.
        w_->SelectTab(1);
        CalculateSuperheated("300", "14.696", true);
        QVERIFY(!Find<QLabel>("Text1(1)")->text().isEmpty());
        // The typed 0 is appended to 300, giving 3000, which is out of range.
        QTest::keyClicks(Find<QLineEdit>("txtIn(0)"), "0");  // 3000: out of range, a message
        // Set before Return, because the range message is modal and Return comes back only after
        // it closes.
        OnNextModal([](QWidget* m) { QCOMPARE(m->findChild<QLabel*>("Label1")->text(), QString("Valid Range:")); });
        QTest::keyClick(Find<QLineEdit>("txtIn(0)"), Qt::Key_Return);
        // After a failed calculation the result is cleared rather than left from the earlier one.
        QCOMPARE(Find<QLabel>("Text1(1)")->text(), QString());

        // Calculator: the keys by mouse.
        w_->SelectTab(3);
        // Operator(5) takes the square root of 9, giving 3, and with 1 the result is 4;
        // Operator(4) is the page's default button.
        for (const char* name : {"Number(9)", "Operator(5)", "Operator(1)", "Number(1)", "Operator(4)"})
            QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton);
        QCOMPARE(Find<QLabel>("Readout")->text(), QString("4"));
        // Clicking the keys leaves the focus on the tab bar.
        QCOMPARE(w_->focusWidget(), Find<QTabWidget>("SSTab1")->tabBar());
        QTest::mouseClick(Find<QPushButton>("cmdStart"), Qt::LeftButton);
        // With the clock 125 seconds on, the stopwatch reads 2 min 5 sec at its next tick, waited
        // for up to 3000 ms.
        now_ += 125;
        QTRY_COMPARE_WITH_TIMEOUT(Find<QLabel>("txtTimer")->text(), QString("2 min 5 sec"), 3000);  // the next tick
    }

    void moreUnitsIsOffByDefaultAndRememberedWhenTurnedOn() {
        auto* more = Find<QAction>("mnuMoreUnits");
        auto* properties = Find<QComboBox>("cboUCProperties");
        QVERIFY(more->isCheckable());
        QVERIFY(!more->isChecked());
        // 17 properties without the extra units, 20 with them.
        QCOMPARE(properties->count(), 17);
        QVERIFY(Setting("ZEL/MoreUnits").isEmpty());  // nothing written until the user chooses

        more->trigger();
        QVERIFY(more->isChecked());
        QCOMPARE(properties->count(), 20);
        QCOMPARE(properties->itemText(19), QString("Standard Gas Flow"));
        QCOMPARE(Setting("ZEL/MoreUnits"), QString("1"));
        properties->setCurrentIndex(5);
        emit properties->activated(5);
        QVERIFY(Find<QComboBox>("lstUCUnits(1)")->findText("kPa") >= 0);

        // The next start reads it back; turned off, the page is its own again and that is remembered too.
        w_.reset(Make());
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        QVERIFY(Find<QAction>("mnuMoreUnits")->isChecked());
        QCOMPARE(Find<QComboBox>("cboUCProperties")->count(), 20);
        Find<QAction>("mnuMoreUnits")->trigger();
        QCOMPARE(Find<QComboBox>("cboUCProperties")->count(), 17);
        QCOMPARE(Setting("ZEL/MoreUnits"), QString("0"));
    }

    void steamByIf97IsOffByDefaultAndSaysSoWhenOn() {
        auto* if97 = Find<QAction>("mnuSteamIf97");
        QVERIFY(if97->isCheckable() && !if97->isChecked());
        // The Page enum names the same index the other tests pass as a number.
        w_->SelectTab(frmZELAssistant::Page::Steam);
        QCOMPARE(Find<QLabel>("Label5")->text(), QString("  Steam Properties"));
        CalculateSuperheated("650", "250", false);
        const QString byPage = Find<QLabel>("Text1(1)")->text();

        if97->trigger();
        QCOMPARE(Setting("ZEL/SteamIf97"), QString("1"));
        QCOMPARE(Find<QLabel>("Label5")->text(), QString("  Steam Properties (IAPWS-IF97)"));
        QCOMPARE(Find<QLabel>("Label6")->text(), QString("  Steam Properties (IF97)"));
        // The ten values are the standard's, as zel if97 gives them for the state, rounded as the page rounds:
        // h 1345.11 Btu/lb (zel if97 --p 250 --p-unit psia --T 650 --T-unit F --h-unit Btu/lb: 1345.11436).
        QCOMPARE(Find<QLabel>("Text1(1)")->text(), QString("1345.11"));
        // The result changes as soon as the menu is toggled, with no Calculate pressed.
        QVERIFY(Find<QLabel>("Text1(1)")->text() != byPage);

        if97->trigger();
        QCOMPARE(Find<QLabel>("Label5")->text(), QString("  Steam Properties"));
        // Turning the standard off brings back exactly the page's own earlier result.
        QCOMPARE(Find<QLabel>("Text1(1)")->text(), byPage);
        QCOMPARE(Setting("ZEL/SteamIf97"), QString("0"));
    }

    void wholeLineOpensFromTheViewMenuOverThePressureDropPage() {
        using Box = PressureDropPageModel::Box;
        w_->pressureDrop().Type(Box::PipeId, "2");
        w_->pressureDrop().Type(Box::Flow, "10000");
        w_->pressureDrop().Type(Box::Density, "62.4");
        w_->pressureDrop().Type(Box::Viscosity, "1");
        Find<QAction>("mnuViewWholeLine")->trigger();
        auto* dialog = w_->findChild<QDialog*>("WholeLine");
        QVERIFY(dialog && dialog->isVisible());
        // Three rows are expected for the four values typed into the model.
        QCOMPARE(dialog->findChild<QTableWidget*>("WholeLineTable")->rowCount(), 3);
        dialog->close();
    }

    void aboutBoxIsCentredOnTheScreenAndModal() {
        QRect about;
        QString version;
        // The box is modal, so its geometry and version label can only be read inside the handler.
        OnNextModal([&](QWidget* m) {
            about = m->frameGeometry();
            version = m->findChild<QLabel*>("Label1")->text();
            QVERIFY(m->windowFlags() & Qt::FramelessWindowHint);
        });
        Find<QAction>("mnumnuAbout")->trigger();
        QCOMPARE(version, QString("Version 1.01"));
        const QRect screen = w_->screen()->geometry();
        // The centres may differ by up to 2 pixels.
        QVERIFY((about.center() - screen.center()).manhattanLength() <= 2);
    }

    void serviceMenusOpenTheBrowserAndTheBannerSitsInItsBox() {
        QList<QUrl> opened;
        // The opener is replaced so the menus record their addresses instead of starting a
        // browser.
        WebBrowserModule::SetOpener([&](const QUrl& url) {
            opened << url;
            return true;
        });
        Find<QAction>("MnuFeedback")->trigger();
        Find<QAction>("MnuZEL")->trigger();
        QCOMPARE(opened, (QList<QUrl>{QUrl("http://127.0.0.1:9/zelafeedback.asp"), QUrl("http://127.0.0.1:9")}));
        auto* banner = Find("WebViewer1");
        QCOMPARE(banner->parentWidget(), w_->bannerBox());
        // The banner is wider than its box, so the box shows only part of it.
        QVERIFY(banner->width() > w_->bannerBox()->width());  // clipped by its box
        QVERIFY(Find("UnitsPage")->isAncestorOf(Find("WebViewer2")));
        QVERIFY(w_->banner().WebViewer1().currentAddress().toString().endsWith("/zel.htm"));
        // Still two: the banner's own navigation does not go through the opener.
        QVERIFY(opened.size() == 2);  // the program's own banner navigations opened nothing
        // Later tests get an opener that refuses, so nothing is ever opened for them.
        WebBrowserModule::SetOpener([](const QUrl&) { return false; });
    }

    void helpOpensItsContentsWhateverTheCurrentFolder() {
        // With the current folder at the root, the help can't be found by a path relative to the
        // current folder.
        QDir::setCurrent(QDir::rootPath());
        Find<QAction>("mnumnuHTopic")->trigger();
        auto* help = qobject_cast<QTextBrowser*>(Module1::HelpWindowForTests());
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->source().toLocalFile().endsWith("/help/index.html"));
        help->close();
    }

    void messageBoxIsCentredOverTheWindowAndFocusReturns() {
        auto* box = Find<QLineEdit>("txtUCInValue");
        QTest::keyClicks(box, "1");
        // 1 inch is 0.083333 feet.
        QCOMPARE(Find<QLabel>("txtUCOutValue")->text(), QString("0.083333"));
        QPoint boxCentre, windowCentre;
        QString first;
        OnNextModal([&](QWidget* m) {
            boxCentre = m->frameGeometry().center();
            windowCentre = w_->frameGeometry().center();
            first = m->findChild<QLabel*>("Label1")->text();
            QCOMPARE(m->findChild<QLabel*>("Label2")->text(), QString());
            QCOMPARE(m->windowTitle(), QString("ZEL Assistant"));
        });
        // The text becomes 1a, which is not a number.
        QTest::keyClicks(box, "a");
        QCOMPARE(first, QString("Enter valid numeric value."));
        // The box's centre may lie up to 12 pixels from the window's.
        QVERIFY((boxCentre - windowCentre).manhattanLength() <= 12);
        // The last valid result stays after the message.
        QCOMPARE(Find<QLabel>("txtUCOutValue")->text(), QString("0.083333"));
        QCOMPARE(w_->focusWidget(), box);
    }

    void timersKeepFiringWhileTheMessageBoxIsOpen() {
        w_->SelectTab(3);
        w_->stopwatch().cmdStart_Click();
        QSignalSpy ticks(&w_->Timer2(), &QTimer::timeout);
        // The handler waits inside the modal box for up to 3000 ms, so a tick can only be counted
        // if Timer2 fires while the box is open.
        OnNextModal([&](QWidget*) { QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, 3000); });
        w_->calculator().Number_Click(0);
        // The square root of 0 raises a message box.
        w_->calculator().Operator_Click(5);  // square root of 0: a message
        QVERIFY(ticks.count() >= 1);
    }

    void errorsAreLoggedBesideTheProgram() {
        // The log goes to the file beside the program while the bad unit is typed; the earlier
        // sink is restored before the file is read, so nothing more is written to it.
        auto previous =
            ERRLOG::SetSink(std::make_shared<ERRLOG::FileSink>(w_->platform().ErrorLogPath().toStdString()));
        auto* to = Find<QComboBox>("lstUCUnits(1)");
        to->lineEdit()->clear();
        // parsecs is not one of the length units, so the conversion logs an error.
        QTest::keyClicks(to->lineEdit(), "parsecs");
        QTest::keyClicks(Find<QLineEdit>("txtUCInValue"), "3");
        ERRLOG::SetSink(previous);
        QFile log(w_->platform().ErrorLogPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        // Each log line starts with the error number and a tab, then the routine that failed.
        QVERIFY2(text.startsWith("9\tUConCalcs : GetLengthUnitsConvFac \t"), qPrintable(text));
        // Lines end with a carriage return and line feed.
        QVERIFY(text.endsWith("\r\n"));
        QCOMPARE(Find<QLabel>("txtUCOutValue")->text(), QString("0"));
    }
};

// QTEST_MAIN creates the application and runs each private slot; the moc include is needed because
// Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
