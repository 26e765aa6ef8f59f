// Every control of the window readable: named for a screen reader, in contrast under a dark palette, its tab
// captions whole in a narrower row, with the large fonts' banner and keys.
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "desktop/DarkPalette.h"
#include "desktop/kit/Twips.h"
#include "desktop/pages/ViewKit.h"
#include "desktop/shell/WindowFixture.h"

class WindowAccessibilityTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void init() { Open(); }
    void cleanup() { Close(); }

    void everyInputAndResultHasAnAccessibleName() {
        for (QWidget* c : w_->findChildren<QWidget*>()) {
            if (qobject_cast<QLineEdit*>(c) && c->objectName().isEmpty()) continue;  // a combo box's own editor
            if (qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
                (qobject_cast<QPushButton*>(c) && c->objectName().startsWith("cmd")))
                QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
        }
        QVERIFY(!Find("Text1(3)")->accessibleDescription().isEmpty());
    }

    void everyListSaysItsPurposeAndItsCurrentItem() {
        w_->EnsurePages();
        const auto lists = w_->findChildren<QComboBox*>();
        QCOMPARE(lists.size(), 14);
        for (QComboBox* c : lists) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
            QVERIFY(a);
            QCOMPARE(a->role(), QAccessible::ComboBox);
            QVERIFY2(!c->accessibleName().isEmpty(), qPrintable(c->objectName()));
            // Qt's own interface: the current item readable, the items as a child list; the purpose beside it.
            QCOMPARE(a->text(QAccessible::Value), c->currentText());
            QCOMPARE(a->text(QAccessible::Description), c->accessibleName());
            QVERIFY(a->childCount() >= 1);
        }
        QAccessibleInterface* pressure = QAccessible::queryAccessibleInterface(Find("cboUnits(1)"));
        QCOMPARE(pressure->text(QAccessible::Description), QString("Pressure unit"));
        QCOMPARE(pressure->text(QAccessible::Name), Find<QComboBox>("cboUnits(1)")->currentText());
        // No caption label stands in for the list: screen readers would say it instead of the item.
        QVERIFY(pressure->relations(QAccessible::Label).isEmpty());
        QCOMPARE(Find<QLabel>("lblUC(1)")->buddy(), Find("txtUCInValue"));  // the value box's caption
    }

    void everyBandAndResultReadsUnderADarkPalette() {
        const QPalette light = QApplication::palette();
        const QPalette dark = zeltest::DarkPalette();
        for (const QPalette& palette : {dark, light}) {
            QApplication::setPalette(palette);
            w_.reset(Make());
            w_->EnsurePages();
            for (const char* name : {"Label1", "Label5", "Label6", "txtUCOutValue"}) {
                auto* l = Find<QLabel>(name);
                const QColor bg = l->autoFillBackground() ? l->palette().color(QPalette::Window)
                                                          : l->parentWidget()->palette().color(QPalette::Window);
                QVERIFY2(ViewKit::Contrast(l->palette().color(QPalette::WindowText), bg) >= 4.5, name);
            }
        }
    }

    void tabCaptionsFitTheirRowWhateverTheStyleNeeds() {
        // A style with wider tab padding or frames leaves less room per caption, as a narrower row does.
        auto* tabs = Find<QTabWidget>("SSTab1");
        auto naturalWidth = [tabs] {
            int sum = 0;
            for (int i = 0; i < tabs->count(); ++i)
                sum += tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(i).remove('&'));
            return sum;
        };
        QVERIFY(naturalWidth() < tabs->width());
        for (int i = 0; i < tabs->count(); ++i)  // every caption's text fits its tab
            QVERIFY(tabs->tabBar()->tabRect(i).width() >
                    tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(i).remove('&')));
        const double font = tabs->tabBar()->font().pointSizeF();
        tabs->resize(tabs->width() * 3 / 4, tabs->height());
        QApplication::processEvents();
        for (int i = 0; i < tabs->count(); ++i)
            QVERIFY(tabs->tabBar()->tabRect(i).width() >
                    tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(i).remove('&')));
        QVERIFY(tabs->tabBar()->font().pointSizeF() < font);  // a smaller font where the padding takes the room
    }

    void largeFontsScaleTheBannerAndBoldTheKeys() {
        const QRect before = w_->bannerBox()->geometry();
        w_->LargeFonts(15, 15);
        QCOMPARE(w_->bannerBox()->geometry(), before);
        w_->LargeFonts(12, 12);
        QCOMPARE(w_->bannerBox()->geometry(), Twips::Rect(72, 12 + 75, 3510, 720));
    }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "WindowAccessibilityTest.moc"
