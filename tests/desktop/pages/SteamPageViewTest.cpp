// The Steam view over its model: the results copy as a table that says its state, and the same menu sets them
// beside IAPWS-IF97 in a window of its own.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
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
        comparison->close();
    }
};

QTEST_MAIN(SteamPageViewTest)
#include "SteamPageViewTest.moc"
