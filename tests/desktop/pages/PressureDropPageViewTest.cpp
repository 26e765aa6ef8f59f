// The Pressure Drop view over its model: results appear as the values are typed; a material shows its roughness.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "ViewFixture.h"
#include "desktop/pages/PressureDropPageView.h"

class PressureDropPageViewTest : public QObject {
    Q_OBJECT
private slots:
    void resultsAppearWithTheViscositysFirstDigit() {
        RecordingHost host;
        PressureDropPageModel model(host, '.');
        model.Startup();
        PressureDropPageView view(model);
        view.Render();
        view.show();
        QTest::keyClicks(Child<QLineEdit>(&view, "Text11(0)"), "2");
        QTest::keyClicks(Child<QLineEdit>(&view, "txtFlow"), "10000");
        QTest::keyClicks(Child<QLineEdit>(&view, "txtDensity"), "62.4");
        QTest::keyClicks(Child<QLineEdit>(&view, "txtViscosity"), "1");
        QCOMPARE(Child<QLabel>(&view, "lblReNoVal")->text(), QString("31580"));
        QCOMPARE(Child<QLabel>(&view, "lblFricFacVal")->text(), QString("0.0233"));
        QCOMPARE(Child<QLineEdit>(&view, "txtFlow")->maxLength(), 8);
        auto* material = Child<QComboBox>(&view, "cmbMaterial");
        material->setCurrentIndex(8);
        emit material->activated(8);
        QVERIFY(!Child<QLineEdit>(&view, "txtRoughnessVal")->isHidden());
        QVERIFY(Child<QLabel>(&view, "lblRoughnessVal")->isHidden());
        // Each number box says its unit to a screen reader.
        QCOMPARE(Child<QLineEdit>(&view, "txtFlow")->accessibleDescription(), QString("lb/hr"));
    }
};

QTEST_MAIN(PressureDropPageViewTest)
#include "PressureDropPageViewTest.moc"
