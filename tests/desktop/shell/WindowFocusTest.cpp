// Every window by keys and for the screen reader: results that say what they are, the Steam grid as a table, the
// comparison window's table that Tab leaves, context menus from the keyboard, keys that keep the focus, a refused
// unit that says why, the View items' states, Help and About by keys, and a focus frame one can see.
#include <QAccessible>
#include <QComboBox>
#include <QDialog>
#include <QMenuBar>
#include <QLineEdit>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextBrowser>
#include <QToolTip>

#include "desktop/DarkPalette.h"
#include "desktop/kit/AppStyle.h"
#include "desktop/kit/Contrast.h"
#include "desktop/shell/HelpWindow.h"
#include "desktop/shell/WindowFixture.h"

namespace {
// Looks up the window's child named "Announcer" and returns its accessible Name, or an empty
// string when there is no such child; the tests compare this with what a screen reader should have
// been told.
QString AnnouncerSaid(QWidget* window) {
    auto* announcer = window->findChild<QWidget*>("Announcer");
    return announcer ? QAccessible::queryAccessibleInterface(announcer)->text(QAccessible::Name) : QString();
}

// Pixels where the focused look differs from the unfocused one by at least 3:1: the focus frame that is seen.
int PixelsSeenAsFocus(QWidget* w, QWidget* elsewhere) {
    // The focus goes elsewhere first so that the "before" grab shows w unfocused; -1 comes back
    // when elsewhere cannot take the focus, and any check for a positive count then fails.
    elsewhere->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (!elsewhere->hasFocus()) return -1;
    // Each grab follows processEvents so that the repaint for the focus change has happened before
    // the pixels are read.
    const QImage before = w->grab().toImage();
    w->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage after = w->grab().toImage();
    int seen = 0;
    // Pixels are compared at the same coordinates and counted over the size of the "before" image;
    // a ratio of 3.0 or more counts one pixel as part of a visible focus change.
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (Contrast::Ratio(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3.0) ++seen;
    return seen;
}

// The popup a key opens, its active command's text; the popup is closed.
QString NextPopupsActiveCommand(std::function<void()> open) {
    // This text stays if no QMenu is the active popup when the timer fires, so a failed comparison
    // shows that no menu opened.
    QString active = "(no menu)";
    // The timer is set before open() because a context menu runs its own event loop and open()
    // does not return until it closes; after 50 ms the lambda reads the menu from inside that loop
    // and closes it, and the 100 ms wait lets it run before active is returned.
    QTimer::singleShot(50, [&active] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // "(none chosen)" tells an open menu with no highlighted command apart from no menu at
            // all.
            active = menu->activeAction() ? menu->activeAction()->text() : QString("(none chosen)");
            menu->close();
        }
    });
    open();
    QTest::qWait(100);
    return active;
}
}  // namespace

// Each private slot runs between init() and cleanup(), so every test gets a new window in a new
// temporary folder.
class WindowFocusTest : public QObject, WindowFixture {
    Q_OBJECT

    void Activate() {
        // Key clicks reach the focus widget only in the active window, so every keyboard test
        // activates it first and waits for that.
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_.get()));
    }
    // Types 14.696 into the first input of the Steam page (tab 1) and calculates; the tests then
    // expect 180.07 in Text1(0).
    void CalculateSteam() {
        w_->SelectTab(1);
        w_->steam().TypeIn(0, "14.696");
        w_->steam().cmdCalculate_Click();
        w_->RenderAll();
    }

private slots:
    void init() { Open(); }
    void cleanup() {
        Close();
        // The focus-frame test sets a dark application palette, and putting back the default here
        // keeps it from reaching the tests that run later.
        QApplication::setPalette(QPalette());
    }

    void resultsSayPurposeUnitAndValueWhenFocusedAndWhenAnnounced() {
        w_->units().SetInValueText("36");
        w_->RenderAll();
        // The expected name is built from the text the label shows, so the test does not depend on
        // the conversion's digits.
        const QString converted = Find<QLabel>("txtUCOutValue")->text();  // about 3: the page's factor
        CalculateSteam();
        w_->calculator().Number_Click(5);
        w_->RenderAll();
        // Each pair is an object name and its expected accessible name: purpose, unit and value
        // joined by ", ", and no value part while the control is empty.
        const std::pair<const char*, const char*> focused[] = {
            {"Text1(0)", "Liquid enthalpy, btu/lb, 180.07"},
            {"Text1(3)", "Vapor density, lb/ft3, 0.0373"},
            {"Readout", "Calculator display, 5"},
            {"lblVelocityVal", "Velocity, ft/s"},  // no value yet
        };
        QCOMPARE(QAccessible::queryAccessibleInterface(Find("txtUCOutValue"))->text(QAccessible::Name),
                 "Converted value, Feet, " + converted);
        for (auto [name, said] : focused)
            QCOMPARE(QAccessible::queryAccessibleInterface(Find(name))->text(QAccessible::Name), QString(said));
        // Said once as a notification in a status bar (read without the word "notification"), value before unit.
        auto* announcer = w_->findChild<QWidget*>("Announcer");
        // Focused controls say unit before value, while the announcer says "Converted value
        // 48-result Feet", value before unit with no commas, and reaches the reader as a
        // notification inside the status bar.
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->role(), QAccessible::Notification);
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer)->parent()->role(), QAccessible::StatusBar);
        w_->SelectTab(0);
        w_->units().SetInValueText("48");
        w_->RenderAll();
        // QTRY is used because the announcement may arrive after RenderAll returns.
        QTRY_COMPARE(AnnouncerSaid(w_.get()), "Converted value " + Find<QLabel>("txtUCOutValue")->text() + " Feet");
    }

    void theSteamGridIsATableWithItsCaptionsAsHeaders() {
        CalculateSteam();
        // Text1(3) sits at row 1, column 1 of a 5×2 grid; with two columns in row-major order its
        // child index is 1 * 2 + 1 = 3, which the last three checks confirm.
        QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(Find("Text1(3)"));
        QCOMPARE(cell->role(), QAccessible::Cell);
        QVERIFY(cell->text(QAccessible::Description).isEmpty());  // the purpose is in the name, said once
        QAccessibleTableCellInterface* at = cell->tableCellInterface();
        QVERIFY(at);
        QCOMPARE(std::pair(at->rowIndex(), at->columnIndex()), std::pair(1, 1));
        QCOMPARE(at->columnHeaderCells().value(0)->text(QAccessible::Name), QString("Vapor"));
        QCOMPARE(at->rowHeaderCells().value(0)->text(QAccessible::Name), QString("Density, lb/ft3"));
        QAccessibleInterface* grid = cell->parent();
        QCOMPARE(grid->role(), QAccessible::Table);
        QCOMPARE(grid->tableInterface()->rowCount(), 5);
        QCOMPARE(grid->tableInterface()->columnCount(), 2);
        QCOMPARE(grid->tableInterface()->cellAt(1, 1), cell);
        QCOMPARE(grid->indexOfChild(cell), 3);
        QCOMPARE(grid->child(3), cell);
    }

    void theComparisonOpensByKeyAndTabLeavesItsTable() {
        Activate();
        CalculateSteam();
        Find("Text1(0)")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
        QDialog* dialog = nullptr;
        QTRY_VERIFY((dialog = w_->findChild<QDialog*>("If97Comparison")) && dialog->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(dialog));
        auto* table = dialog->findChild<QTableWidget*>("If97Table");
        QCOMPARE(table->currentIndex(), table->model()->index(0, 0));  // the first row is read on entry
        QList<QWidget*> stops;
        table->setFocus(Qt::TabFocusReason);
        for (bool backwards : {false, true}) {
            stops.clear();
            // Six presses in each direction; every stop is recorded, with "-" in the failure
            // message when no widget holds the focus.
            for (int i = 0; i < 6; ++i) {
                QTest::keyClick(QApplication::focusWidget(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                                backwards ? Qt::ShiftModifier : Qt::NoModifier);
                stops << QApplication::focusWidget();
            }
            QString names;
            for (QWidget* s : stops) names += (s ? s->objectName() + "/" + s->metaObject()->className() : "-") + " ";
            QVERIFY2(stops.count(table) == 2, qPrintable(names));  // each third stop: never held
            for (const char* button : {"If97Copy"})
                QVERIFY(stops.contains(dialog->findChild<QWidget*>(button)));
        }
        table->setFocus(Qt::TabFocusReason);
        QTest::keyClick(table, Qt::Key_Down);  // the arrows move among the cells
        QCOMPARE(table->currentIndex().row(), 1);
        QTest::keyClick(table, Qt::Key_I, Qt::ControlModifier);  // again: one window, the new one
        QTRY_COMPARE(w_->findChildren<QDialog*>("If97Comparison").size(), 1);
        dialog = w_->findChild<QDialog*>("If97Comparison");
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
    }

    void shiftF10AndTheMenuKeyOpenContextMenusOnTheirFirstCommand() {
        Activate();
        CalculateSteam();
        struct Case {
            const char* control;
            Qt::Key key;
            Qt::KeyboardModifiers mods;
            const char* first;
        };
        // Each case names the control to focus, the key with its modifiers, and the command
        // expected to be highlighted when the menu opens.
        const Case cases[] = {
            {"Text1(0)", Qt::Key_F10, Qt::ShiftModifier, "&Copy"},
            {"Text1(0)", Qt::Key_Menu, Qt::NoModifier, "&Copy"},
            {"cboSteamOptions", Qt::Key_F10, Qt::ShiftModifier, "Compare with IAPWS-IF97..."},  // the page's menu
        };
        for (const Case& c : cases) {
            // The context-menu keys act on the focus widget, so the control is focused before each
            // press.
            Find(c.control)->setFocus(Qt::TabFocusReason);
            const QString active =
                NextPopupsActiveCommand([&] { QTest::keyClick(QApplication::focusWidget(), c.key, c.mods); });
            QCOMPARE(active, QString(c.first));
        }
        // F10 alone still opens the menu bar.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10);
        // F10 without Shift must open the menu bar rather than a context menu; QTRY waits for an
        // action in it to become active.
        QTRY_VERIFY(w_->menuBar()->activeAction());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }

    void spaceOnAKeyKeepsTheFocusAClickMovesItToTheTabStrip() {
        Activate();
        w_->SelectTab(3);
        QApplication::processEvents();
        // A stopwatch button that goes grey hands the focus to the one that takes over.
        for (auto [name, after] : {std::pair{"Number(7)", "Number(7)"}, {"Operator(1)", "Operator(1)"},
                                   {"cmdStart", "cmdStop"}, {"cmdStop", "cmdContinue"}}) {
            // Space presses the key; for cmdStart and cmdStop the pressed button is disabled, and
            // the focus must move to the button given as "after".
            auto* key = Find<QPushButton>(name);
            key->setFocus(Qt::TabFocusReason);
            QTest::keyClick(key, Qt::Key_Space);
            QApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), Find(after));
        }
        // Only Number(7) entered a digit, so after the operator the display still shows 7.
        QCOMPARE(Find<QLabel>("Readout")->text(), QString("7"));
        QVERIFY(Find<QPushButton>("cmdContinue")->isEnabled());  // Start, then Pause, did their work
        QTest::mouseClick(Find<QPushButton>("Number(2)"), Qt::LeftButton);
        // A mouse click, unlike Space, leaves the focus on the tab strip of SSTab1.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Find<QTabWidget>("SSTab1")->tabBar()));
    }

    void aRefusedUnitSaysWhyAndTheFocusStays() {
        Activate();
        auto* to = Find<QComboBox>("lstUCUnits(1)");
        to->setFocus(Qt::TabFocusReason);
        // The unit text is selected so that "xyz" replaces it rather than being added to it.
        to->lineEdit()->selectAll();
        QTest::keyClicks(to->lineEdit(), "xyz");
        QTest::keyClick(to->lineEdit(), Qt::Key_Tab);
        const QString why = "'xyz' is not in the list of Length units. Choose a unit from the list, or press Escape "
                            "to take back the text.";
        // The focus may settle on the combo box or on its line edit; either one means it stayed on
        // the refused field.
        QTRY_VERIFY(QApplication::focusWidget() == to || QApplication::focusWidget() == to->lineEdit());
        // The same message has to appear both as the tooltip and in the announcer.
        QTRY_COMPARE(QToolTip::text(), why);
        QTRY_COMPARE(AnnouncerSaid(w_.get()), why);
    }

    void viewItemsSayTheirStateAndIf97KeepsTheFocus() {
        Activate();
        w_->SelectTab(1);
        QApplication::processEvents();
        Find("txtIn(0)")->setFocus(Qt::TabFocusReason);
        // mnuSteamIf97 is triggered twice, so it announces checked and then not checked and ends
        // in the state it started in, with the focus still on txtIn(0) each time.
        for (const char* said : {"Steam Properties by IAPWS-IF97, checked", "Steam Properties by IAPWS-IF97, not checked"}) {
            Find<QAction>("mnuSteamIf97")->trigger();
            QApplication::processEvents();
            QCOMPARE(AnnouncerSaid(w_.get()), QString(said));
            QCOMPARE(QApplication::focusWidget(), Find("txtIn(0)"));
        }
        Find<QAction>("mnuMoreUnits")->trigger();
        QCOMPARE(AnnouncerSaid(w_.get()), QString("More Units, checked"));
    }

    void helpAndAboutByKeys() {
        Activate();
        QTest::keyClick(w_.get(), Qt::Key_F1);
        // The cast gives null unless the help window exists and is a QTextBrowser, so
        // QVERIFY(help) covers both cases.
        auto* help = qobject_cast<QTextBrowser*>(Module1::HelpWindowForTests());
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(help));  // the focus in its text
        QVERIFY(help->textInteractionFlags() & Qt::TextSelectableByKeyboard);  // a caret the arrows move
        // The whole help window, frame included, must fit in the screen's available height.
        QVERIFY(help->frameGeometry().height() <= help->screen()->availableGeometry().height());
        QTest::keyClick(help, Qt::Key_Escape);
        // QTRY keeps polling until Escape has closed the help window and the accessor returns
        // null.
        QTRY_VERIFY(!Module1::HelpWindowForTests());

        bool closeFocused = false;
        QString closeName;
        // trigger() opens the About box modally and blocks, so this zero-delay timer runs inside
        // the box's event loop; it records the name and focus of cmdOK and then presses Escape on
        // it. If there is no box or no cmdOK, both flags keep their defaults and the checks fail.
        QTimer::singleShot(0, [&] {
            QWidget* about = QApplication::activeModalWidget();
            auto* close = about ? about->findChild<QPushButton*>("cmdOK") : nullptr;
            if (!close) return;
            closeName = close->accessibleName();
            closeFocused = about->focusWidget() == close;
            QTest::keyClick(close, Qt::Key_Escape);
        });
        Find<QAction>("mnumnuAbout")->trigger();  // returns once the box is closed
        QCOMPARE(closeName, QString("Close"));
        QVERIFY(closeFocused);
    }

    void theFocusFrameStandsOut3To1AndADefaultButtonLooksUnfocused() {
        // The application style is set once, before the loop; only the palette changes between
        // passes.
        QApplication::setStyle(new AppStyle);
        for (const QPalette& palette : {QPalette(), zeltest::DarkPalette()}) {
            QApplication::setPalette(palette);
            // A new window is built under each palette; it replaces the one that init() opened.
            w_.reset(Make());
            QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
            // EnsurePages builds every page now, instead of waiting for them as Open() does.
            w_->EnsurePages();
            Activate();
            CalculateSteam();
            // The tab strip keeps the focus as the page changes: its frame against the tab inside it.
            auto* tabBar = Find<QTabWidget>("SSTab1")->tabBar();
            tabBar->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            const QImage strip = tabBar->grab().toImage();
            // The tab's rectangle is inset by 2 pixels; each column compares the top row of that
            // rectangle with the row 3 pixels below it.
            const QRect frame = tabBar->tabRect(tabBar->currentIndex()).adjusted(2, 2, -2, -2);
            int framed = 0;
            // The columns run from left+4 to right-4, exclusive; since right is left+width-1, that
            // is width-10 columns. For an 80-pixel tab, x goes from left+4 to left+73, which is 70
            // columns, and every one of them must reach 3:1.
            for (int x = frame.left() + 4; x < frame.right() - 4; ++x)
                framed += Contrast::Ratio(strip.pixelColor(x, frame.top()), strip.pixelColor(x, frame.top() + 3)) >= 3.0;
            QVERIFY2(framed >= frame.width() - 10, qPrintable(QString("tab strip: %1 of %2").arg(framed).arg(frame.width() - 10)));
            for (QWidget* w : {Find("Text1(0)"), Find("cmdCalculate")}) {
                // For a 100×25 button this gives 2 * (40 + 12) = 104 pixels: a frame's length,
                // capped so that large controls do not need a longer one.
                const int ring = 2 * (std::min(w->width(), 40) + std::min(w->height(), 12));  // a frame's length, at least
                const int seen = PixelsSeenAsFocus(w, Find("txtIn(0)"));
                QVERIFY2(seen >= ring, qPrintable(QString("%1: %2 of %3").arg(w->objectName()).arg(seen).arg(ring)));
            }
            w_->SelectTab(3);
            QApplication::processEvents();
            // On the calculator page the display must change at least 100 pixels at 3:1 when it
            // takes the focus from Number(7).
            QVERIFY2(PixelsSeenAsFocus(Find("Readout"), Find("Number(7)")) >= 100, "Readout");
            // The default button (Enter presses it) is drawn as any other while unfocused.
            auto* equals = Find<QPushButton>("Operator(4)");
            // The focus is removed so that both grabs show the button unfocused and differ only in
            // its default flag.
            equals->clearFocus();
            QVERIFY(equals->isDefault());
            const QImage asDefault = equals->grab().toImage();
            equals->setDefault(false);
            // Identical images mean the default flag changes nothing that is drawn; the flag is
            // then set again so that Enter keeps working.
            QCOMPARE(equals->grab().toImage(), asDefault);
            equals->setDefault(true);
        }
    }
};

// QTEST_MAIN creates the application and runs every private slot, calling init() and cleanup()
// around each one.
QTEST_MAIN(WindowFocusTest)
#include "WindowFocusTest.moc"
