// The Units view over its model: typing and choosing reach the model, and its state comes back.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ViewFixture.h"
#include "desktop/pages/UnitsPageView.h"

namespace {
// The view over a started model, shown, with a host that records.
struct UnitsOnItsOwn {
    RecordingHost host;
    UnitsPageModel model{host, '.'};
    UnitsPageView view{(model.PopulateUCProperties(), model)};
    UnitsOnItsOwn() {
        view.Render();
        view.show();
    }
};
}  // namespace

class UnitsPageViewTest : public QObject {
    Q_OBJECT
private slots:
    void anotherPropertyConvertsTheTypedValueAtOnce() {
        UnitsOnItsOwn page;
        auto& view = page.view;
        auto& host = page.host;
        QTest::keyClicks(Child<QLineEdit>(&view, "txtUCInValue"), "100");
        auto* property = Child<QComboBox>(&view, "cboUCProperties");
        property->setCurrentIndex(6);
        emit property->activated(6);
        QCOMPARE(Child<QLabel>(&view, "txtUCOutValue")->text(), QString("37.7778"));
        // Invalid text gets the page's message; nothing else is decided in the view.
        QTest::keyClicks(Child<QLineEdit>(&view, "txtUCInValue"), "x");
        QCOMPARE(host.messages, std::vector<std::string>{"Enter valid numeric value."});
    }

    void noResultStandsBesideATypedNameThatIsNoUnit() {
        UnitsOnItsOwn page;
        auto& view = page.view;
        QTest::keyClicks(Child<QLineEdit>(&view, "txtUCInValue"), "12");
        QCOMPARE(Child<QLabel>(&view, "txtUCOutValue")->text(), QString("0.999996"));
        auto* to = Child<QComboBox>(&view, "lstUCUnits(1)");
        to->lineEdit()->selectAll();
        QTest::keyClicks(to->lineEdit(), "Bar");
        QCOMPARE(Child<QLabel>(&view, "txtUCOutValue")->text(), QString());
        QCOMPARE(to->currentText(), QString("Bar"));  // the typing itself is left alone
    }

    void withMoreUnitsATypedSymbolBecomesItsEntryWhenTabbedAway() {
        UnitsOnItsOwn page;
        auto& view = page.view;
        page.model.SetMoreUnits(true);
        view.Render();
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        auto* property = Child<QComboBox>(&view, "cboUCProperties");
        property->setCurrentIndex(5);  // Pressure
        emit property->activated(5);
        QTest::keyClicks(Child<QLineEdit>(&view, "txtUCInValue"), "100");
        auto* to = Child<QComboBox>(&view, "lstUCUnits(1)");
        to->setFocus();
        to->lineEdit()->selectAll();
        QTest::keyClicks(to->lineEdit(), "kPa a");  // no entry is written so, but it names kPa
        QTest::keyClick(to->lineEdit(), Qt::Key_Tab);
        QCOMPARE(to->currentText(), QString("kPa"));
        QCOMPARE(Child<QLabel>(&view, "txtUCOutValue")->text(), QString("0.01"));  // 100 dynes/sq cm
        QVERIFY(!to->hasFocus());
    }

    void aTextSetByAnAssistiveToolIsTakenAsTyped() {
        UnitsOnItsOwn page;
        auto& view = page.view;
        SetByTool(Child(&view, "txtUCInValue"), "12");
        QCOMPARE(Child<QLabel>(&view, "txtUCOutValue")->text(), QString("0.999996"));
        SetByTool(Child<QComboBox>(&view, "lstUCUnits(1)")->lineEdit(), "Met");
        QCOMPARE(page.model.units(1).text, std::string("Met"));
    }
};

QTEST_MAIN(UnitsPageViewTest)
#include "UnitsPageViewTest.moc"
