// The program's style draws as the user's style does; only the menu bar's overflow picture is made later.
#include <QApplication>
#include <QMenuBar>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>

#include "desktop/kit/AppStyle.h"

// Each private slot runs as one test case, with init before it and cleanup after where the class
// defines them.
class AppStyleTest : public QObject {
    Q_OBJECT

private slots:
    // Four standard pictures, each at 16 and 32 pixels, must match what the base style draws pixel
    // for pixel, since QCOMPARE on QImage fails on any difference.
    void picturesAreTheUsersStyles() {
        AppStyle style;
        const QStyle* own = style.baseStyle();
        for (const QStyle::StandardPixmap icon :
             {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
              QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton})
            for (const int side : {16, 32}) {
                // A null option and widget ask for the picture outside any widget's context.
                const QImage got = style.standardIcon(icon, nullptr, nullptr).pixmap(side, side).toImage();
                QVERIFY2(!got.isNull(), qPrintable(QString("picture %1 at %2").arg(icon).arg(side)));
                QCOMPARE(got, own->standardIcon(icon).pixmap(side, side).toImage());
            }
    }

    // The style is set before the bar is built, so the bar takes it.
    void aNarrowMenuBarShowsItsOverflowPicture() {
        QApplication::setStyle(new AppStyle);
        QMenuBar bar;
        for (const char* title : {"&File", "&View", "&Help", "&Feedback", "&Overflowing"}) bar.addMenu(title);
        // At 60 pixels five menus cannot fit, which makes the bar hide some behind its extension
        // button.
        bar.resize(60, bar.sizeHint().height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto* more = bar.findChild<QToolButton*>("qt_menubar_ext_button");
        QVERIFY(more && more->isVisible());
        QVERIFY(!more->icon().isNull());
        QVERIFY(!more->icon().pixmap(16, 16).isNull());
        // Grabbing paints the button, so its picture is drawn through the style.
        QVERIFY(!more->grab().isNull());
    }
};

QTEST_MAIN(AppStyleTest)
#include "AppStyleTest.moc"
