// The real main window, offscreen, in a temporary program folder.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QDialog>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <memory>

#include <sys/stat.h>

#include "desktop/DarkPalette.h"
#include "desktop/kit/Twips.h"
#include "desktop/online/Banner.h"
#include "desktop/online/WebBrowserModule.h"
#include "desktop/pages/PageView.h"
#include "desktop/pages/ViewKit.h"
#include "desktop/shell/HelpWindow.h"
#include "desktop/shell/MainWindow.h"
#include "engine/files/ProfileText.h"
#include "engine/numeric/ErrorLog.h"

namespace {
// Runs `check` on the modal box the next action opens, then closes it with its OK button.
void OnNextModal(std::function<void(QWidget*)> check) {
    QTimer::singleShot(0, [check] {
        QWidget* box = QApplication::activeModalWidget();
        QVERIFY(box);
        check(box);
        if (auto* ok = box->findChild<QPushButton*>("cmdOK"))
            ok->click();
        else if (auto* close = box->findChild<QLabel*>("cmdOK"))
            QTest::mouseClick(close, Qt::LeftButton);
        else
            box->close();
    });
}
}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<frmZELAssistant> w_;
    int ended_ = 0;
    std::time_t now_ = 1'760'000'000;

    frmZELAssistant* Make(bool tray = true) {
        frmZELAssistant::Options o;
        o.platform.programFolder = ZEL_PROGRAM_DIR;
        o.platform.dataFolder = Platform::DataFolderFor(ZEL_PROGRAM_DIR);
        o.serviceUrl = "http://127.0.0.1:9";  // nothing listens there: the banner stays offline
        o.platform.filesFolder = folder_->path();
        o.platform.systemFolder = folder_->path();
        o.trayAvailable = tray;
        o.endProgram = [this] { ++ended_; };
        o.clock = [this] { return now_; };
        return new frmZELAssistant(std::move(o));
    }
    template <class T = QWidget>
    T* Find(const char* name) {
        T* c = w_->findChild<T*>(name);
        if (!c) qFatal("no control %s", name);
        return c;
    }
    // Read from the file each time (QSettings keeps a cache that a rewrite within the same second can outlive).
    QString Setting(const char* key) {
        QFile f(folder_->path() + "/ZELUser.ini");
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QByteArray text = f.readAll();
        const QStringList parts = QString(key).split('/');
        const auto value = Profile::ReadProfileString(std::string_view(text.constData(), text.size()),
                                                      parts[0].toStdString(), parts[1].toStdString());
        return value ? QString::fromStdString(*value) : QString();
    }

    // The Steam page calculated for superheated steam at `fahrenheit` and `psia`, and the window rendered.
    void CalculateSuperheated(const char* fahrenheit, const char* psia, bool withMouse) {
        SteamPageModel& steam = w_->steam();
        steam.SelectOption(2);
        steam.TypeIn(0, fahrenheit);
        steam.TypeIn(1, psia);
        steam.PressCalculate(withMouse);
        w_->RenderAll();
    }

private slots:
    void init() {
        folder_ = std::make_unique<QTemporaryDir>();
        ended_ = 0;
        WebBrowserModule::SetOpener([](const QUrl&) { return false; });  // never a real browser from a test
        QDir::setCurrent(QDir::tempPath());
        w_.reset(Make());
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        QTRY_VERIFY(w_->findChild<QWidget*>("SteamPage"));  // the other pages follow the first paint
    }
    void cleanup() {
        w_.reset();
        folder_.reset();
    }

    void moreUnitsIsOffByDefaultAndRememberedWhenTurnedOn() {
        auto* more = Find<QAction>("mnuMoreUnits");
        auto* properties = Find<QComboBox>("cboUCProperties");
        QVERIFY(more->isCheckable());
        QVERIFY(!more->isChecked());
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
        QVERIFY(Find<QLabel>("Text1(1)")->text() != byPage);

        if97->trigger();
        QCOMPARE(Find<QLabel>("Label5")->text(), QString("  Steam Properties"));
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
        QCOMPARE(dialog->findChild<QTableWidget*>("WholeLineTable")->rowCount(), 3);
        dialog->close();
    }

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
        QVERIFY(w_->defaultButton() == nullptr);
        QVERIFY(w_->Timer1().isActive());
        QCOMPARE(w_->Timer1().interval(), 60000);
        QVERIFY(!w_->Timer2().isActive());
        QVERIFY(w_->state().WindowShown);
        QVERIFY(!w_->state().FormLoading);
        QCOMPARE(w_->state().CheckTicks, std::int16_t(0));
        QCOMPARE(w_->windowTitle(), QString("ZEL Assistant"));
        QCOMPARE(w_->centralWidget()->size(), QSize(Twips::ToPx(3645), Twips::ToPx(5805)));
        QCOMPARE(w_->minimumSize(), w_->maximumSize());  // fixed size
        // Docked to the top-right corner of the screen.
        const QRect screen = w_->screen()->geometry();
        QCOMPARE(w_->frameGeometry().right(), screen.right());
        QCOMPARE(w_->frameGeometry().top(), screen.top());
    }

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
            QCOMPARE(Find("cmdStart")->focusPolicy(), c.tab == 3 ? Qt::StrongFocus : Qt::ClickFocus);
            QCOMPARE(Find("txtIn(0)")->focusPolicy(), c.tab == 1 ? Qt::StrongFocus : Qt::ClickFocus);
            QCOMPARE(Find("txtUCInValue")->focusPolicy(), c.tab == 0 ? Qt::StrongFocus : Qt::ClickFocus);
        }
        // The View menu switches pages too.
        Find<QAction>("mnumnuSProp")->trigger();
        QCOMPARE(Find<QTabWidget>("SSTab1")->currentIndex(), 1);
    }

    void minimiseCloseAndExitHideTheWindowWithTheirFlags() {
        w_->state().CheckTicks = 5;
        w_->showMinimized();
        QTRY_VERIFY(!w_->isVisible());
        QVERIFY(!w_->state().WindowShown);
        QCOMPARE(w_->state().CheckTicks, std::int16_t(0));
        QCOMPARE(Setting("ZEL/Tray"), QString("ABC"));

        w_->move(10, 200);
        w_->TrayDoubleClick();  // from the minimised state: back in the top-right corner
        QTRY_VERIFY(w_->isVisible());
        QTRY_VERIFY(w_->state().WindowShown);
        QCOMPARE(w_->frameGeometry().top(), w_->screen()->geometry().top());

        w_->state().CheckTicks = 3;
        w_->close();
        QVERIFY(!w_->isVisible());
        QVERIFY(!w_->state().WindowShown);
        QCOMPARE(w_->state().CheckTicks, std::int16_t(0));
        QCOMPARE(ended_, 0);
        w_->TrayDoubleClick();
        QTRY_VERIFY(w_->state().WindowShown);

        w_->state().CheckTicks = 4;
        Find<QAction>("mnumnuExit")->trigger();
        QVERIFY(!w_->isVisible());
        QVERIFY(w_->state().WindowShown);  // checks go on after File, Exit
        QCOMPARE(w_->state().CheckTicks, std::int16_t(4));
    }

    void onlyTheMinuteTimerRunsWhileTheWindowIsHidden() {
        w_->SelectTab(3);
        QVERIFY(w_->Timer2().isActive());
        w_->close();
        QVERIFY(!w_->Timer2().isActive());
        QVERIFY(w_->Timer1().isActive());
        w_->TrayDoubleClick();
        QTRY_VERIFY(w_->Timer2().isActive());
        Find<QAction>("mnumnuExit")->trigger();
        QVERIFY(!w_->Timer2().isActive());
    }

    void withoutANotificationAreaTheCloseBoxEndsTheProgram() {
        w_.reset(Make(false));
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_->close();
        QCOMPARE(ended_, 1);
        QCOMPARE(Setting("ZEL/Icon"), QString("PQR"));
    }

    void withoutANotificationAreaFileExitEndsTheProgram() {
        w_.reset(Make(false));
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        Find<QAction>("mnumnuExit")->trigger();
        QCOMPARE(ended_, 1);  // a hidden window without a tray icon could never be reached again
    }

    void trayIconClickOrDoubleClickShowsTheWindow() {
        struct Case {
            QSystemTrayIcon::ActivationReason reason;
            bool shows;
        };
        const Case cases[] = {{QSystemTrayIcon::Trigger, true},  // D-Bus notification areas: a click
                              {QSystemTrayIcon::DoubleClick, true},
                              {QSystemTrayIcon::Context, false},
                              {QSystemTrayIcon::MiddleClick, false}};
        for (const Case& c : cases) {
            w_->close();
            QVERIFY(!w_->isVisible());
            emit w_->trayIcon()->activated(c.reason);
            QCOMPARE(w_->isVisible(), c.shows);
        }
    }

    void calculatorKeysActOnTheCharacterOfThePress() {
        w_->SelectTab(3);
        QTabBar* bar = Find<QTabWidget>("SSTab1")->tabBar();
        bar->setFocus();
        // Physical keys as X11 numbers them; Shift let go before or after the key it shifted.
        enum : quint32 {
            kShift = 50,
            k2 = 11,
            k3 = 12,
            k4 = 13,
            k6 = 15,
            k8 = 17,
            k9 = 18,
            kMinus = 20,
            kEqual = 21,
            kEnter = 36,
            kKpSeparator = 91,
            kKp5 = 84
        };
        auto send = [&](QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers mods, quint32 scan, const QString& text) {
            QKeyEvent e(type, key, mods, scan, 0, 0, text);
            QApplication::sendEvent(bar, &e);
        };
        auto digit = [&](int d, quint32 scan) {
            send(QEvent::KeyPress, Qt::Key(Qt::Key_0 + d), Qt::NoModifier, scan, QString::number(d));
            send(QEvent::KeyRelease, Qt::Key(Qt::Key_0 + d), Qt::NoModifier, scan, QString::number(d));
        };
        auto shifted = [&](Qt::Key shiftedKey, const QString& shiftedText, Qt::Key plainKey, const QString& plainText,
                           quint32 scan, bool shiftUpFirst) {
            send(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier, kShift, {});
            send(QEvent::KeyPress, shiftedKey, Qt::ShiftModifier, scan, shiftedText);
            if (shiftUpFirst) {
                send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, kShift, {});
                send(QEvent::KeyRelease, plainKey, Qt::NoModifier, scan, plainText);
            } else {
                send(QEvent::KeyRelease, shiftedKey, Qt::ShiftModifier, scan, shiftedText);
                send(QEvent::KeyRelease, Qt::Key_Shift, Qt::ShiftModifier, kShift, {});
            }
        };
        auto enter = [&] {
            send(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, kEnter, "\r");
            send(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, kEnter, "\r");
        };
        for (bool shiftUpFirst : {true, false}) {
            Find<QPushButton>("Cancel")->click();
            digit(9, k9);
            shifted(Qt::Key_Asterisk, "*", Qt::Key_8, "8", k8, shiftUpFirst);
            digit(4, k4);
            send(QEvent::KeyPress, Qt::Key_Minus, Qt::NoModifier, kMinus, "-");
            send(QEvent::KeyRelease, Qt::Key_Minus, Qt::NoModifier, kMinus, "-");
            digit(6, k6);
            enter();
            QCOMPARE(Find<QLabel>("Readout")->text(), QString("30"));

            Find<QPushButton>("Cancel")->click();
            digit(2, k2);
            shifted(Qt::Key_Plus, "+", Qt::Key_Equal, "=", kEqual, shiftUpFirst);
            digit(3, k3);
            enter();
            QCOMPARE(Find<QLabel>("Readout")->text(), QString("5"));
        }
        // The keypad's separator key, a comma on German and other layouts, is the point.
        Find<QPushButton>("Cancel")->click();
        digit(2, k2);
        send(QEvent::KeyPress, Qt::Key_Comma, Qt::KeypadModifier, kKpSeparator, ",");
        send(QEvent::KeyRelease, Qt::Key_Comma, Qt::KeypadModifier, kKpSeparator, ",");
        send(QEvent::KeyPress, Qt::Key_5, Qt::KeypadModifier, kKp5, "5");
        send(QEvent::KeyRelease, Qt::Key_5, Qt::KeypadModifier, kKp5, "5");
        QCOMPARE(Find<QLabel>("Readout")->text(), QString("2.5"));
    }

    void settingsFilesThatAreNotOursAreLeftAloneAndNothingWaits() {
        // A stale lock of another tool is not ours to wait on; a file past 1 MiB, or a FIFO, is not a settings file.
        const QString ini = folder_->path() + "/ZELUser.ini";
        QFile(ini + ".lock").open(QIODevice::WriteOnly);
        {
            QFile big(ini);
            QVERIFY(big.open(QIODevice::WriteOnly));
            big.write(QByteArray(2 << 20, ';'));
        }
        QElapsedTimer clock;
        clock.start();
        w_->platform().WriteSetting("ZEL", "Tray", "ABC");
        QCOMPARE(QFileInfo(ini).size(), qint64(2 << 20));
        QFile::remove(ini);
        QCOMPARE(mkfifo(ini.toLocal8Bit().constData(), 0600), 0);
        w_->platform().WriteSetting("ZEL", "Tray", "ABC");
        QVERIFY(QFileInfo(ini).isFile() == false);
        QVERIFY(clock.elapsed() < 1000);

        // With no folder to write at all, the program knows it (and says so once at start).
        qputenv("XDG_DATA_HOME", "/proc/zel-nowhere");
        QVERIFY(!Platform::ForProgramFolder("/proc").filesWritable);
        qunsetenv("XDG_DATA_HOME");
        QVERIFY(Platform::ForProgramFolder(folder_->path()).filesWritable);
    }

    void aSettingsMarkerChangesItsLineAndKeepsTheRestOfTheFile() {
        const QByteArray before =
            "; kept by hand\r\n[zel]\r\nIcon=PQR\r\ntray = old\r\nList=a;b\r\nwith "
            "blank=1\r\n\r\n[Other]\r\nTray=X\r\n";
        {
            QFile f(folder_->path() + "/ZELUser.ini");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        w_->showMinimized();  // writes [ZEL] Tray=ABC
        QTRY_VERIFY(!w_->isVisible());
        QFile f(folder_->path() + "/ZELUser.ini");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(before).replace("tray = old", "tray =ABC"));
    }

    void trayMenuShowsAndCloses() {
        QCOMPARE(w_->trayIcon()->toolTip(), QString("ZEL Assistant"));
        const auto actions = w_->trayMenu()->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->text(), QString("ZEL Assistant"));
        QVERIFY(actions[1]->isSeparator());
        QCOMPARE(actions[2]->text(), QString("Close"));
        w_->close();
        actions[0]->trigger();
        QTRY_VERIFY(w_->isVisible());
        QVERIFY(w_->state().WindowShown);
        actions[2]->trigger();
        QCOMPARE(ended_, 1);
        QVERIFY(!w_->trayIcon()->isVisible());
        QCOMPARE(Setting("ZEL/Icon"), QString("PQR"));
        QCOMPARE(Setting("ZEL/Tray"), QString("PQR"));
    }

    void messageBoxIsCentredOverTheWindowAndFocusReturns() {
        auto* box = Find<QLineEdit>("txtUCInValue");
        QTest::keyClicks(box, "1");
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
        QTest::keyClicks(box, "a");
        QCOMPARE(first, QString("Enter valid numeric value."));
        QVERIFY((boxCentre - windowCentre).manhattanLength() <= 12);
        QCOMPARE(Find<QLabel>("txtUCOutValue")->text(), QString("0.083333"));
        QCOMPARE(w_->focusWidget(), box);
    }

    void timersKeepFiringWhileTheMessageBoxIsOpen() {
        w_->SelectTab(3);
        w_->stopwatch().cmdStart_Click();
        QSignalSpy ticks(&w_->Timer2(), &QTimer::timeout);
        OnNextModal([&](QWidget*) { QTRY_VERIFY_WITH_TIMEOUT(ticks.count() >= 1, 3000); });
        w_->calculator().Number_Click(0);
        w_->calculator().Operator_Click(5);  // square root of 0: a message
        QVERIFY(ticks.count() >= 1);
    }

    void errorsAreLoggedBesideTheProgram() {
        auto previous =
            ERRLOG::SetSink(std::make_shared<ERRLOG::FileSink>(w_->platform().ErrorLogPath().toStdString()));
        auto* to = Find<QComboBox>("lstUCUnits(1)");
        to->lineEdit()->clear();
        QTest::keyClicks(to->lineEdit(), "parsecs");
        QTest::keyClicks(Find<QLineEdit>("txtUCInValue"), "3");
        ERRLOG::SetSink(previous);
        QFile log(w_->platform().ErrorLogPath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        QVERIFY2(text.startsWith("9\tUConCalcs : GetLengthUnitsConvFac \t"), qPrintable(text));
        QVERIFY(text.endsWith("\r\n"));
        QCOMPARE(Find<QLabel>("txtUCOutValue")->text(), QString("0"));
    }

    void keyCaptureDrivesTheCalculatorAndF9TheSteamPage() {
        w_->SelectTab(3);
        QTabBar* bar = Find<QTabWidget>("SSTab1")->tabBar();
        bar->setFocus();
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            const char* text;
        };
        const Key keys[] = {{Qt::Key_2, Qt::NoModifier, "2"},      {Qt::Key_Asterisk, Qt::ShiftModifier, "*"},
                            {Qt::Key_3, Qt::KeypadModifier, "3"},  {Qt::Key_Plus, Qt::ShiftModifier, "+"},
                            {Qt::Key_1, Qt::NoModifier, "1"},      {Qt::Key_Period, Qt::NoModifier, "."},
                            {Qt::Key_5, Qt::NoModifier, "5"},      {Qt::Key_Equal, Qt::NoModifier, "="},
                            {Qt::Key_Return, Qt::NoModifier, "\r"}};
        for (const Key& k : keys) QTest::keyRelease(bar, k.key, k.mods);
        QCOMPARE(Find<QLabel>("Readout")->text(), QString("7.5"));  // 2 * 3 + 1.5: '*' multiplies, '+' adds

        w_->steam().TypeIn(0, "14.696");
        QTest::keyRelease(bar, Qt::Key_F9);
        QCOMPARE(Find<QLabel>("Text1(0)")->text(), QString("180.07"));
        w_->SelectTab(0);
        QTest::keyRelease(bar, Qt::Key_5);  // other pages: keys do not reach the calculator
        QCOMPARE(Find<QLabel>("Readout")->text(), QString("7.5"));
    }

    void steamAndCalculatorWorkThroughTheWindow() {
        // (The pages' own controls are tested with their views on their own in tests/desktop/pages/.)
        // Steam: superheated, calculated by mouse; then Enter, the window's default button, calculates again.
        w_->SelectTab(1);
        CalculateSuperheated("300", "14.696", true);
        QVERIFY(!Find<QLabel>("Text1(1)")->text().isEmpty());
        QTest::keyClicks(Find<QLineEdit>("txtIn(0)"), "0");  // 3000: out of range, a message
        OnNextModal([](QWidget* m) { QCOMPARE(m->findChild<QLabel*>("Label1")->text(), QString("Valid Range:")); });
        QTest::keyClick(Find<QLineEdit>("txtIn(0)"), Qt::Key_Return);
        QCOMPARE(Find<QLabel>("Text1(1)")->text(), QString());

        // Calculator: the keys by mouse.
        w_->SelectTab(3);
        for (const char* name : {"Number(9)", "Operator(5)", "Operator(1)", "Number(1)", "Operator(4)"})
            QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton);
        QCOMPARE(Find<QLabel>("Readout")->text(), QString("4"));
        QCOMPARE(w_->focusWidget(), Find<QTabWidget>("SSTab1")->tabBar());
        QTest::mouseClick(Find<QPushButton>("cmdStart"), Qt::LeftButton);
        now_ += 125;
        QTRY_COMPARE_WITH_TIMEOUT(Find<QLabel>("txtTimer")->text(), QString("2 min 5 sec"), 3000);  // the next tick
    }

    void everyInputAndResultHasAnAccessibleName() {
        for (QWidget* c : w_->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(c) && c->objectName().isEmpty()) continue;  // a combo box's own editor
            if (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
                (qobject_cast<QPushButton*>(c) && c->objectName().startsWith("cmd")))
                QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
        }
        QVERIFY(!Find("Text1(3)")->accessibleDescription().isEmpty());
    }

    void everyListSaysItsPurposeAndItsCurrentItem() {
        w_->EnsurePages();
        const auto lists = w_->findChildren<QComboBox*>();
        QCOMPARE(lists.size(), 14);
        for (QComboBox* c : lists) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::ComboBox);
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
            // Qt's own interface: the current item readable, the items as a child list; the purpose beside it.
            QCOMPARE(a->text(QAccessible::Value), c->currentText());
            QCOMPARE(a->text(QAccessible::Description), c->accessibleName());
            QVERIFY(a->childCount() >= 1);
        }
        QAccessibleInterface* pressure = QAccessible::queryAccessibleInterface(Find("cboUnits(1)"));
        QCOMPARE(pressure->text(QAccessible::Description), QString("Pressure unit"));
        QCOMPARE(pressure->text(QAccessible::Name), Find<QComboBox>("cboUnits(1)")->currentText());
        // No caption label stands in for the list: screen readers would say it instead of the item.
        QVERIFY(pressure->relations(QAccessible::Label).isEmpty());
        QCOMPARE(Find<QLabel>("lblUC(1)")->buddy(), Find("txtUCInValue"));  // the value box's caption
    }

    void everyBandAndResultReadsUnderADarkPalette() {
        const QPalette light = QApplication::palette();
        const QPalette dark = zeltest::DarkPalette();
        for (const QPalette& palette : {dark, light}) {
            QApplication::setPalette(palette);
            w_.reset(Make());
            w_->EnsurePages();
            for (const char* name : {"Label1", "Label5", "Label6", "txtUCOutValue"}) {
                auto* l = Find<QLabel>(name);
                const QColor bg = l->autoFillBackground() ? l->palette().color(QPalette::Window)
                                                          : l->parentWidget()->palette().color(QPalette::Window);
                QVERIFY2(ViewKit::Contrast(l->palette().color(QPalette::WindowText), bg) >= 4.5, name);
            }
        }
    }

    void tabCaptionsFitTheirRowWhateverTheStyleNeeds() {
        // A style with wider tab padding or frames leaves less room per caption, as a narrower row does.
        auto* tabs = Find<QTabWidget>("SSTab1");
        auto naturalWidth = [tabs] {
            int sum = 0;
            for (int i = 0; i < tabs->count(); ++i)
                sum += tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(i).remove('&'));
            return sum;
        };
        QVERIFY(naturalWidth() < tabs->width());
        for (int i = 0; i < tabs->count(); ++i)  // every caption's text fits its tab
            QVERIFY(tabs->tabBar()->tabRect(i).width() >
                    tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(i).remove('&')));
        const double font = tabs->tabBar()->font().pointSizeF();
        tabs->resize(tabs->width() * 3 / 4, tabs->height());
        QApplication::processEvents();
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY(tabs->tabBar()->tabRect(i).width() >
                    tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(i).remove('&')));
        QVERIFY(tabs->tabBar()->font().pointSizeF() < font);  // a smaller font where the padding takes the room
    }

    void typingAfterAClickOnTheCalculatorDisplayReachesTheCalculator() {
        // (The display's Copy, the steam grid's copy and comparison window are tested with their views on their own.)
        w_->EnsurePages();
        w_->SelectTab(3);
        for (const char* name : {"Number(4)", "Number(2)"}) QTest::mouseClick(Find<QPushButton>(name), Qt::LeftButton);
        auto* readout = Find<QLabel>("Readout");
        readout->setFocus();
        QTest::keyClick(readout, Qt::Key_5);  // the key goes up to the window's key capture
        QCOMPARE(readout->text(), QString("425"));
    }

    // Tabs from the tab strip through the current page and back around, forwards or backwards; returns the
    // widgets the focus visited, in order.
    QList<QWidget*> TabAround(bool backwards, int presses) {
        QList<QWidget*> visited;
        for (int i = 0; i < presses; ++i) {
            QWidget* from = QApplication::focusWidget();
            if (!from) break;
            QTest::keyClick(from, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
            QApplication::processEvents();
            QApplication::processEvents();
            visited << QApplication::focusWidget();
        }
        return visited;
    }

    void theKeyboardReachesEveryControlOfEveryPageAndIsNeverTrapped() {
        w_->EnsurePages();
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        auto* tabs = Find<QTabWidget>("SSTab1");
        w_->units().SetInValueText("12");
        w_->RenderAll();
        // Every page reached from every other page: a walk through all twelve ordered pairs.
        const QList<int> walk = {0, 1, 2, 0, 2, 1, 3, 2, 3, 0, 3, 1, 0};
        for (int page : walk) {
            w_->SelectTab(page);
            QApplication::processEvents();
            auto* view = qobject_cast<PageView*>(tabs->widget(page)->findChild<PageView*>()
                                                     ? tabs->widget(page)->findChild<PageView*>()
                                                     : tabs->widget(page));
            QVERIFY(view);
            QList<QWidget*> wanted;
            for (QWidget* w : view->TabStops())
                if (w->isVisible() && w->isEnabled()) wanted << w;
            for (bool backwards : {false, true}) {
                tabs->tabBar()->setFocus(Qt::OtherFocusReason);
                const QList<QWidget*> visited = TabAround(backwards, 2 * static_cast<int>(wanted.size()) + 6);
                const QString where = QString("page %1 %2").arg(page).arg(backwards ? "backwards" : "forwards");
                for (qsizetype i = 0; i < visited.size(); ++i) {
                    QVERIFY2(visited[i] && visited[i]->isVisible(), qPrintable(where + ": a hidden control"));
                    if (i > 0)
                        QVERIFY2(visited[i] != visited[i - 1],
                                 qPrintable(where + ": stuck on " + visited[i]->objectName()));
                }
                for (QWidget* w : wanted)
                    QVERIFY2(visited.contains(w) || std::any_of(visited.begin(), visited.end(),
                                                                [w](QWidget* v) { return v && w->isAncestorOf(v); }),
                             qPrintable(where + ": never reached " + w->objectName()));
            }
        }
        // Escape takes back a unit the list does not have, and the focus can leave again.
        w_->SelectTab(0);
        auto* to = Find<QComboBox>("lstUCUnits(1)");
        to->setFocus(Qt::TabFocusReason);
        to->lineEdit()->setText("ft");
        QTest::keyClick(to, Qt::Key_Escape);
        QCOMPARE(to->currentText(), QString("Feet"));
        QTest::keyClick(to->lineEdit(), Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
        QVERIFY(QApplication::focusWidget() != to->lineEdit() && QApplication::focusWidget() != to);
        // The page's shortcut from inside a page: the focus lands on the tab strip, never on a hidden box.
        Find("txtUCInValue")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(tabs->tabBar()));
        QCOMPARE(tabs->currentIndex(), 1);
        // F10 opens the menu bar at its first menu; the menus have names a screen reader can say.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        QTRY_VERIFY(w_->menuBar()->activeAction());
        QCOMPARE(w_->menuBar()->activeAction()->text(), QString("&File"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(Find<QMenu>("mnuView")->accessibleName(), QString("View"));
    }

    void keyboardComfortsOnTheCalculator() {
        w_->EnsurePages();
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
        w_->SelectTab(3);
        auto* bar = Find<QTabWidget>("SSTab1")->tabBar();
        bar->setFocus();
        auto* readout = Find<QLabel>("Readout");
        // The "=" key is equals, as Enter is.
        for (auto [key, text] :
             {std::pair{Qt::Key_2, "2"}, {Qt::Key_Plus, "+"}, {Qt::Key_3, "3"}, {Qt::Key_Equal, "="}})
            QTest::keyClick(bar, key, Qt::NoModifier);
        QCOMPARE(readout->text(), QString("5"));
        // Ctrl+C copies the display whenever the page is shown, wherever the focus is on it.
        QGuiApplication::clipboard()->clear();
        QTest::keySequence(bar, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("5"));
        // A key reached by Tab takes typing as the tab strip does: each digit once.
        Find<QPushButton>("Cancel")->click();
        Find<QPushButton>("Number(7)")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_4);
        QCOMPARE(readout->text(), QString("4"));
        // Announced: the display's change reaches the window's notification for screen readers.
        auto* announcer = w_->findChild<QWidget*>("Announcer");
        QVERIFY(announcer);
        QTRY_VERIFY(QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name).contains("4"));
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
    }

    void largeFontsScaleTheBannerAndBoldTheKeys() {
        const QRect before = w_->bannerBox()->geometry();
        w_->LargeFonts(15, 15);
        QCOMPARE(w_->bannerBox()->geometry(), before);
        w_->LargeFonts(12, 12);
        QCOMPARE(w_->bannerBox()->geometry(), Twips::Rect(72, 12 + 75, 3510, 720));
    }

    void aboutBoxIsCentredOnTheScreenAndModal() {
        QRect about;
        QString version;
        OnNextModal([&](QWidget* m) {
            about = m->frameGeometry();
            version = m->findChild<QLabel*>("Label1")->text();
            QVERIFY(m->windowFlags() & Qt::FramelessWindowHint);
        });
        Find<QAction>("mnumnuAbout")->trigger();
        QCOMPARE(version, QString("Version 1.01"));
        const QRect screen = w_->screen()->geometry();
        QVERIFY((about.center() - screen.center()).manhattanLength() <= 2);
    }

    void serviceMenusOpenTheBrowserAndTheBannerSitsInItsBox() {
        QList<QUrl> opened;
        WebBrowserModule::SetOpener([&](const QUrl& url) {
            opened << url;
            return true;
        });
        Find<QAction>("MnuFeedback")->trigger();
        Find<QAction>("MnuZEL")->trigger();
        QCOMPARE(opened, (QList<QUrl>{QUrl("http://127.0.0.1:9/zelafeedback.asp"), QUrl("http://127.0.0.1:9")}));
        auto* banner = Find("WebViewer1");
        QCOMPARE(banner->parentWidget(), w_->bannerBox());
        QVERIFY(banner->width() > w_->bannerBox()->width());  // clipped by its box
        QVERIFY(Find("UnitsPage")->isAncestorOf(Find("WebViewer2")));
        QVERIFY(w_->banner().WebViewer1().currentAddress().toString().endsWith("/zel.htm"));
        QVERIFY(opened.size() == 2);  // the program's own banner navigations opened nothing
        WebBrowserModule::SetOpener([](const QUrl&) { return false; });
    }

    void helpOpensItsContentsWhateverTheCurrentFolder() {
        QDir::setCurrent(QDir::rootPath());
        Find<QAction>("mnumnuHTopic")->trigger();
        auto* help = qobject_cast<QTextBrowser*>(Module1::HelpWindowForTests());
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->source().toLocalFile().endsWith("/help/index.html"));
        help->close();
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
