// The Steam view over its model: the results copy as a table that says its state, and the same menu sets them
// beside IAPWS-IF97 in a window of its own.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "ViewFixture.h"
#include "desktop/pages/SteamPageView.h"

namespace {
// The view over a model started as the window starts it, shown, with a host that records.
struct SteamOnItsOwn {
    RecordingHost host;
    SteamPageModel model{host, '.'};
    SteamPageView view{(model.SetFormLoading(true), model.Startup(), model.SetFormLoading(false), model)};
    SteamOnItsOwn() {
        view.Render();
        view.show();
    }
};
}  // namespace

class SteamPageViewTest : public QObject {
    Q_OBJECT
private slots:
    // Superheated: the option's captions, typed values, Calculate by mouse.
    void typedValuesCalculateByTheMouse() {
        SteamOnItsOwn page;
        auto& view = page.view;
        auto* options = Child<QComboBox>(&view, "cboSteamOptions");
        options->setCurrentIndex(2);
        emit options->activated(2);
        QCOMPARE(Child<QLabel>(&view, "lblIn(1)")->text(), QString("Pressure, psia:"));
        QTest::keyClicks(Child<QLineEdit>(&view, "txtIn(0)"), "300");
        QTest::keyClicks(Child<QLineEdit>(&view, "txtIn(1)"), "14.696");
        QTest::mouseClick(Child<QPushButton>(&view, "cmdCalculate"), Qt::LeftButton);
        QCOMPARE(Child<QLabel>(&view, "Text1(0)")->text(), QString("T > Tsat"));
        QCOMPARE(Child<QLabel>(&view, "lblOut(0)")->text(),
                 QString::fromUtf8("Saturation Temp = 212.00 \u00b0 F at 14.70 psia"));
        QVERIFY(page.model.CalcMouseDown());
    }

    void aTextSetByAnAssistiveToolIsTakenAsTyped() {
        SteamOnItsOwn page;
        SetByTool(Child(&page.view, "txtIn(0)"), "14.696");
        QCOMPARE(page.model.txtIn(0).text, std::string("14.696"));
    }

    void resultsCopyAsATableAndCompareWithTheStandard() {
        SteamOnItsOwn steam;
        SteamPageModel& model = steam.model;
        SteamPageView& view = steam.view;
        model.TypeIn(0, "14.696");
        model.PressCalculate(false);
        view.Render();
        auto* cell = Child<QLabel>(&view, "Text1(3)");
        Child<QAction>(&view, "Text1(3)Copy")->trigger();  // the context menu's Copy, or Ctrl+C on the focused cell
        const QStringList rows = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 7);
        QCOMPARE(rows[0], Child<QLabel>(&view, "lblOut(0)")->text());  // the state the table is for
        QCOMPARE(rows[1], QString("\tLiquid\tVapor"));
        QCOMPARE(rows[2].split('\t').size(), 3);
        QCOMPARE(rows[2].split('\t')[1], Child<QLabel>(&view, "Text1(0)")->text());
        QCOMPARE(cell->contextMenuPolicy(), Qt::ActionsContextMenu);

        Child<QAction>(&view, "mnuSteamCompare")->trigger();  // the page's Ctrl+I, its menus and each cell's
        QWidget* comparison = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "If97Comparison") comparison = top;
        QVERIFY(comparison);
        auto* table = comparison->findChild<QTableWidget*>("If97Table");
        QCOMPARE(table->rowCount(), 10);  // five quantities, liquid and vapour
        QVERIFY(table->item(0, 0)->text().startsWith("Enthalpy"));
        QCOMPARE(table->item(0, 1)->text(), Child<QLabel>(&view, "Text1(0)")->text());
        // The state at the top; numbers right-aligned, the standard's to one decimal more than the page's.
        QVERIFY(comparison->findChild<QLabel*>("If97State")->text().startsWith("T = "));
        QVERIFY(comparison->findChild<QLabel*>("If97State")->text().contains("psia (saturation); IAPWS-IF97 regions 1 and 2"));
        QVERIFY(table->item(0, 2)->textAlignment() & Qt::AlignRight);
        const QString page = table->item(0, 1)->text(), standard = table->item(0, 2)->text();
        QCOMPARE(standard.size() - standard.indexOf('.'), page.size() - page.indexOf('.') + 1);
        QCOMPARE(table->item(0, 4)->text().split('.').last().size(), 2);
        // Sized to its contents: every row shown, nothing below the last.
        QVERIFY(table->height() <= table->horizontalHeader()->height() + 10 * table->rowHeight(0) + 2 * table->frameWidth() + 2);
        QVERIFY(table->height() >= table->horizontalHeader()->height() + 10 * table->rowHeight(0));
        // Copy: its state, a header row and ten tab-separated rows.
        comparison->findChild<QPushButton*>("If97Copy")->click();
        const QStringList copied = QGuiApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
        QCOMPARE(copied.size(), 12);
        QCOMPARE(copied[1], QString("Quantity\tPage\tIAPWS-IF97\tDifference\t%"));
        QCOMPARE(copied[2].split('\t').size(), 5);
        QCOMPARE(copied[2].split('\t')[2], standard);
        comparison->close();
    }
};

QTEST_MAIN(SteamPageViewTest)
#include "SteamPageViewTest.moc"
