// The IAPWS-IF97 state window: opened once from the View menu in the Steam page's units, typed into by keys, its
// answer said once with purpose and unit, a real table that Tab leaves, copied, closed by Escape.
#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QScopeGuard>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

#include "ViewFixture.h"
#include "desktop/kit/Announcer.h"
#include "desktop/pages/If97StateWindow.h"
#include "desktop/shell/WindowFixture.h"

class If97StateWindowTest : public QObject, WindowFixture {
    Q_OBJECT

    QDialog* OpenFromMenu() {
        Find<QAction>("mnuViewIf97State")->trigger();
        auto* dialog = w_->findChild<QDialog*>("If97StateWindow");
        if (dialog) dialog->activateWindow();
        return dialog;
    }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QApplication::processEvents();
    }

private slots:
    void init() { Open(); }
    void cleanup() { Close(); }

    void opensOnceFromTheViewMenuInTheSteamPagesUnitsAndEscapeClosesIt() {
        w_->steam().SelectUnitSystem(1);  // SI: kPa and C
        QPointer<QDialog> dialog = OpenFromMenu();
        QVERIFY(dialog);
        QTRY_COMPARE(QApplication::activeWindow(), dialog.data());
        QCOMPARE(OpenFromMenu(), dialog.data());  // brought to the front, not opened twice
        QCOMPARE(w_->findChildren<QDialog*>("If97StateWindow").size(), 1);
        QCOMPARE(Child<QComboBox>(dialog, "If97Unit(0)")->currentText(), QString("kPa"));
        QCOMPARE(Child<QComboBox>(dialog, "If97Unit(1)")->currentText(), QString("C"));
        QTRY_COMPARE(QApplication::focusWidget(), Child(dialog, "If97Pair"));  // the first control, at the start
        Press(Qt::Key_Escape);
        QTRY_VERIFY(!dialog);
    }

    void typedValuesFillATableWithHeadersAndAreSaidOnceWithPurposeAndUnit() {
        QDialog* dialog = OpenFromMenu();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        auto* view = dialog->findChild<If97StateView*>();
        auto* table = Child<QTableWidget>(dialog, "If97StateTable");
        QTest::keyClicks(Child(dialog, "If97Value(0)"), "100");
        QTest::keyClicks(Child(dialog, "If97Value(1)"), "500");
        QCOMPARE(Child<QLabel>(dialog, "If97StateText")->text(), QString("IAPWS-IF97 region 2, vapour"));
        QCOMPARE(table->rowCount(), 13);
        for (int r = 0; r < 13; ++r) {
            const auto& row = view->model().rows()[static_cast<std::size_t>(r)];
            QCOMPARE(table->verticalHeaderItem(r)->text(), QString::fromStdString(row.name));
            QCOMPARE(table->item(r, 0)->text(), QString::fromStdString(row.value));
            QCOMPARE(table->item(r, 1)->text(), QString::fromStdString(row.unit));
        }
        QCOMPARE(table->item(5, 1)->text(), QString("ft3/lb"));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Value"));
        // A table to assistive technology, each cell under its row's and its column's header.
        QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table);
        QCOMPARE(access->role(), QAccessible::Table);
        QAccessibleTableInterface* cells = access->tableInterface();
        QVERIFY(cells);
        QCOMPARE(cells->rowCount(), 13);
        QAccessibleTableCellInterface* h = cells->cellAt(2, 0)->tableCellInterface();
        // Qt hands out header cells it keeps nowhere: the caller ends them, through Qt's register.
        const QList<QAccessibleInterface*> rowHeads = h->rowHeaderCells(), columnHeads = h->columnHeaderCells();
        const auto free = qScopeGuard([&] {
            for (QAccessibleInterface* head : rowHeads + columnHeads)
                QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(head));
        });
        QCOMPARE(rowHeads.value(0)->text(QAccessible::Name), QString("Specific enthalpy"));
        QCOMPARE(columnHeads.value(0)->text(QAccessible::Name), QString("Value"));
        // Said once the typing settles: the state, then each property with its purpose and unit, the inputs left out.
        auto* announcer = dialog->findChild<Announcer*>();
        QVERIFY(announcer);
        QTRY_VERIFY(announcer->message().startsWith("IAPWS-IF97 region 2, vapour. Specific enthalpy "));
        QVERIFY(announcer->message().contains(" Btu/lb. "));
        QVERIFY(!announcer->message().contains("Temperature 500"));
        // An error is said too, and shown; the focus stays in the box.
        Child(dialog, "If97Value(1)")->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(Child(dialog, "If97Value(1)"), Qt::Key_End);
        QTest::keyClicks(Child(dialog, "If97Value(1)"), "0");
        QVERIFY(Child<QLabel>(dialog, "If97Message")->isVisible());
        QTRY_VERIFY(announcer->message().startsWith("T = 5000 F at 100 psia is outside"));
        QCOMPARE(QApplication::focusWidget(), Child(dialog, "If97Value(1)"));
        // A unit typed and confirmed by Enter; the box's unit is said after its value.
        auto* unit = Child<QComboBox>(dialog, "If97Unit(0)");
        unit->setFocus(Qt::TabFocusReason);
        QVERIFY(unit->lineEdit()->hasSelectedText());  // typing replaces the unit
        QTest::keyClicks(unit->lineEdit(), "bar");
        Press(Qt::Key_Return);
        QCOMPARE(QString::fromStdString(view->model().unit(0).text), QString("bar"));
        QCOMPARE(Child(dialog, "If97Value(0)")->accessibleDescription(), QString("bar"));
        QCOMPARE(Child(dialog, "If97Value(0)")->accessibleName(), QString("Pressure"));
        QCOMPARE(Child(dialog, "If97Pair")->accessibleDescription(), QString("Inputs"));

        Child<QPushButton>(dialog, "If97StateCopy")->click();
        QCOMPARE(QApplication::clipboard()->text(), QString::fromStdString(view->model().Text()));
    }

    void tabReachesEveryControlAndLeavesTheTableBothWays() {
        QDialog* dialog = OpenFromMenu();
        QTRY_COMPARE(QApplication::activeWindow(), dialog);
        QTest::keyClicks(Child(dialog, "If97Value(0)"), "100");
        QList<QWidget*> visited;
        Child(dialog, "If97Pair")->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 10; ++i) {
            Press(Qt::Key_Tab);
            visited << QApplication::focusWidget();
        }
        QStringList names;
        for (QWidget* w : visited) names << (w->objectName().isEmpty() ? w->parentWidget()->objectName() : w->objectName());
        // The atmosphere box is hidden for an absolute unit; Tab goes on from the table to the buttons and around.
        QCOMPARE(names, QStringList({"If97UnitSystem", "If97Value(0)", "If97Unit(0)", "If97Value(1)", "If97Unit(1)",
                                     "If97StateText", "If97StateTable", "If97StateCopy", "If97StateClose", "If97Pair"}));
        Child(dialog, "If97StateTable")->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), Child(dialog, "If97StateText"));
        // Tab into a box with text selects it, so that typing replaces it.
        Child(dialog, "If97UnitSystem")->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Tab);
        QCOMPARE(Child<QLineEdit>(dialog, "If97Value(0)")->selectedText(), QString("100"));
    }
};

QTEST_MAIN(If97StateWindowTest)
#include "If97StateWindowTest.moc"
