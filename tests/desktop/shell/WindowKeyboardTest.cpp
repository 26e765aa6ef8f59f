// The keyboard in the window: the keys its tab strip captures for the calculator and the Steam page, and Tab
// through every page without a trap.
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>

#include "desktop/pages/PageView.h"
#include "desktop/shell/WindowFixture.h"

class WindowKeyboardTest : public QObject, WindowFixture {
    Q_OBJECT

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

private slots:
    void init() { Open(); }
    void cleanup() { Close(); }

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
};

QTEST_MAIN(WindowKeyboardTest)
#include "WindowKeyboardTest.moc"
