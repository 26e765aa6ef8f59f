// The Calculator view over its models: every key through one group, in the keyboard's reach, in reading order.
#include <QLabel>
#include <QPushButton>

#include "ViewFixture.h"
#include "desktop/pages/CalculatorPageView.h"

class CalculatorPageViewTest : public QObject {
    Q_OBJECT
private slots:
    void theKeysPressTheCalculatorAndAreTabStops() {
        RecordingHost host;
        CalculatorModel calc(host);
        StopwatchModel watch(host, [] { return std::time_t(1'760'000'000); });
        watch.Startup();
        CalculatorPageView view(calc, watch);
        view.Render();
        view.show();
        for (const char* name : {"Number(9)", "Operator(5)", "Operator(1)", "Number(1)", "Operator(4)"})
            QTest::mouseClick(Child<QPushButton>(&view, name), Qt::LeftButton);
        QCOMPARE(Child<QLabel>(&view, "Readout")->text(), QString("4"));  // sqrt 9 + 1
        const QList<QWidget*> stops = view.TabStops();
        QCOMPARE(stops.size(), 1 + 25 + 3 + 4);  // display, keys, clock, date, stopwatch, its four buttons
        QCOMPARE(stops.front(), Child(&view, "Readout"));
        QCOMPARE(stops.back(), Child(&view, "cmdClear"));
    }
};

QTEST_MAIN(CalculatorPageViewTest)
#include "CalculatorPageViewTest.moc"
