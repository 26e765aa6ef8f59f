// The Calculator view over its models: every key through one group, in the keyboard's reach, in reading order;
// the display copies.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>

#include "ViewFixture.h"
#include "desktop/pages/CalculatorPageView.h"

namespace {
// The view over a calculator and a started stopwatch on a fixed clock, shown, with a host that records.
struct CalculatorOnItsOwn {
    RecordingHost host;
    CalculatorModel calc{host};
    StopwatchModel watch{host, [] { return std::time_t(1'760'000'000); }};
    CalculatorPageView view{calc, (watch.Startup(), watch)};
    CalculatorOnItsOwn() {
        view.Render();
        view.show();
    }
};
}  // namespace

class CalculatorPageViewTest : public QObject {
    Q_OBJECT
private slots:
    void theKeysPressTheCalculatorAndAreTabStops() {
        CalculatorOnItsOwn page;
        CalculatorPageView& view = page.view;
        for (const char* name : {"Number(9)", "Operator(5)", "Operator(1)", "Number(1)", "Operator(4)"})
            QTest::mouseClick(Child<QPushButton>(&view, name), Qt::LeftButton);
        QCOMPARE(Child<QLabel>(&view, "Readout")->text(), QString("4"));  // sqrt 9 + 1
        const QList<QWidget*> stops = view.TabStops();
        QCOMPARE(stops.size(), 1 + 25 + 3 + 4);  // display, keys, clock, date, stopwatch, its four buttons
        QCOMPARE(stops.front(), Child(&view, "Readout"));
        QCOMPARE(stops.back(), Child(&view, "cmdClear"));
    }

    // (Typing on the display after a click reaches the calculator through the window's key capture: tested there.)
    void theDisplayCanBeCopied() {
        CalculatorOnItsOwn page;
        CalculatorPageView& view = page.view;
        view.activateWindow();  // the Copy is the window's shortcut
        QVERIFY(QTest::qWaitForWindowActive(&view));
        for (const char* name : {"Number(4)", "Number(2)"})
            QTest::mouseClick(Child<QPushButton>(&view, name), Qt::LeftButton);
        auto* readout = Child<QLabel>(&view, "Readout");
        readout->setFocus();
        QTest::keySequence(readout, QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("42"));
    }
};

QTEST_MAIN(CalculatorPageViewTest)
#include "CalculatorPageViewTest.moc"
