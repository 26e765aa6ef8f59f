// The Pressure Drop view over its model: results appear as the values are typed; a material shows its roughness.
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

#include <cmath>

#include "ViewFixture.h"
#include "desktop/pages/PressureDropPageView.h"

namespace {
// The view over a started model, shown, with a host that records.
struct PressureDropOnItsOwn {
    RecordingHost host;
    PressureDropPageModel model{host, '.'};
    PressureDropPageView view{model};
    PressureDropOnItsOwn() {
        model.Startup();
        view.Render();
        view.show();
    }
};

// The page on screen with water in a 2 in line, typed as a user types it.
struct Water : PressureDropOnItsOwn {
    Water() {
        QTest::keyClicks(Child<QLineEdit>(&view, "Text11(0)"), "2");
        QTest::keyClicks(Child<QLineEdit>(&view, "txtFlow"), "10000");
        QTest::keyClicks(Child<QLineEdit>(&view, "txtDensity"), "62.4");
        QTest::keyClicks(Child<QLineEdit>(&view, "txtViscosity"), "1");
    }
};
}  // namespace

class PressureDropPageViewTest : public QObject {
    Q_OBJECT
private slots:
    void resultsAppearWithTheViscositysFirstDigit() {
        Water water;
        PressureDropPageView& view = water.view;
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

    // The page's context menu opens the whole line over the page's inputs; a bad length shows no result there.
    void wholeLineFromThePagesInputs() {
        Water water;
        PressureDropPageView& view = water.view;
        auto* open = view.findChild<QAction*>("mnuWholeLine");
        QVERIFY(open && view.actions().contains(open));
        QVERIFY(Child<QLabel>(&view, "lblPressDropValue")->actions().contains(open));
        open->trigger();
        auto* dialog = view.window()->findChild<QDialog*>("WholeLine");
        QVERIFY(dialog);
        auto* table = Child<QTableWidget>(dialog, "WholeLineTable");
        // 100 ft of the page's pipe: the page's own figure.
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->item(2, 3)->text().toDouble(),
                 table->item(0, 3)->text().toDouble());
        QVERIFY(std::abs(table->item(0, 3)->text().toDouble() -
                         Child<QLabel>(&view, "lblPressDropValue")->text().toDouble()) < 5e-4);
        auto* fitting = Child<QComboBox>(dialog, "WholeLineFitting");
        fitting->setCurrentIndex(fitting->findText("gate valve"));
        emit fitting->activated(fitting->currentIndex());
        Child<QSpinBox>(dialog, "WholeLineCount")->setValue(2);
        Child<QPushButton>(dialog, "WholeLineAdd")->click();
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(1, 0)->text(), QString("gate valve"));
        QCOMPARE(table->item(1, 1)->text(), QString("2"));
        auto* length = Child<QLineEdit>(dialog, "WholeLineLength");
        // Enter after typing a length confirms it; it does not press Add.
        QTest::keyClick(length, Qt::Key_Return);
        QCOMPARE(table->item(1, 1)->text(), QString("2"));
        QVERIFY(dialog->isVisible());
        length->selectAll();
        QTest::keyClicks(length, "-5");
        QCOMPARE(table->rowCount(), 0);
        QVERIFY(!Child<QLabel>(dialog, "WholeLineMessage")->isHidden());
        QCOMPARE(Child<QLabel>(dialog, "WholeLineMessage")->text(), QString("Enter a length of 0 or more."));
        dialog->close();
    }

    void aTextSetByAnAssistiveToolIsTakenAsTyped() {
        PressureDropOnItsOwn page;
        for (auto [box, text] :
             {std::pair{"Text11(0)", "2"}, {"txtFlow", "10000"}, {"txtDensity", "62.4"}, {"txtViscosity", "1"}})
            SetByTool(Child(&page.view, box), text);
        QCOMPARE(Child<QLabel>(&page.view, "lblReNoVal")->text(), QString("31580"));
    }
};

QTEST_MAIN(PressureDropPageViewTest)
#include "PressureDropPageViewTest.moc"
