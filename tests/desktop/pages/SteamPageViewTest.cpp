// The Steam view over its model: the results copy as a table that says its state, and the same menu sets them
// beside IAPWS-IF97 in a window of its own.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

#include "ViewFixture.h"
#include "desktop/pages/SteamPageView.h"

class SteamPageViewTest : public QObject {
    Q_OBJECT
private slots:
    void resultsCopyAsATableAndCompareWithTheStandard() {
        RecordingHost host;
        SteamPageModel model(host, '.');
        model.SetFormLoading(true);
        model.Startup();
        model.SetFormLoading(false);
        SteamPageView view(model);
        view.Render();
        view.show();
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

        Child<QAction>(&view, "Text1(3)Compare")->trigger();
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
