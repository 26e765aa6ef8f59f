// The window hidden and shown: minimised, closed and exited, from the notification area or without one, and the
// markers it writes to the settings file as it goes.
#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>

#include "desktop/shell/ShowRequest.h"
#include "desktop/shell/WindowFixture.h"

class WindowPresenceTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void init() { Open(); }
    void cleanup() { Close(); }

    void minimiseCloseAndExitHideTheWindowWithTheirFlags() {
        w_->state().CheckTicks = 5;
        w_->showMinimized();
        QTRY_VERIFY(!w_->isVisible());
        QVERIFY(!w_->state().WindowShown);
        QCOMPARE(w_->state().CheckTicks, std::int16_t(0));
        QCOMPARE(Setting("ZEL/Tray"), QString("ABC"));

        w_->move(10, 200);
        w_->TrayDoubleClick();  // from the minimised state: back in the top-right corner
        QTRY_VERIFY(w_->isVisible());
        QTRY_VERIFY(w_->state().WindowShown);
        QCOMPARE(w_->frameGeometry().top(), w_->screen()->geometry().top());

        w_->state().CheckTicks = 3;
        w_->close();
        QVERIFY(!w_->isVisible());
        QVERIFY(!w_->state().WindowShown);
        QCOMPARE(w_->state().CheckTicks, std::int16_t(0));
        QCOMPARE(ended_, 0);
        w_->TrayDoubleClick();
        QTRY_VERIFY(w_->state().WindowShown);

        w_->state().CheckTicks = 4;
        Find<QAction>("mnumnuExit")->trigger();
        QVERIFY(!w_->isVisible());
        QVERIFY(w_->state().WindowShown);  // checks go on after File, Exit
        QCOMPARE(w_->state().CheckTicks, std::int16_t(4));
    }

    void onlyTheMinuteTimerRunsWhileTheWindowIsHidden() {
        w_->SelectTab(3);
        QVERIFY(w_->Timer2().isActive());
        w_->close();
        QVERIFY(!w_->Timer2().isActive());
        QVERIFY(w_->Timer1().isActive());
        w_->TrayDoubleClick();
        QTRY_VERIFY(w_->Timer2().isActive());
        Find<QAction>("mnumnuExit")->trigger();
        QVERIFY(!w_->Timer2().isActive());
    }

    void withoutANotificationAreaTheCloseBoxEndsTheProgram() {
        w_.reset(Make(false));
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_->close();
        QCOMPARE(ended_, 1);
        QCOMPARE(Setting("ZEL/Icon"), QString("PQR"));
    }

    void withoutANotificationAreaFileExitEndsTheProgram() {
        w_.reset(Make(false));
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        Find<QAction>("mnumnuExit")->trigger();
        QCOMPARE(ended_, 1);  // a hidden window without a tray icon could never be reached again
    }

    void trayIconClickOrDoubleClickShowsTheWindow() {
        struct Case {
            QSystemTrayIcon::ActivationReason reason;
            bool shows;
        };
        const Case cases[] = {{QSystemTrayIcon::Trigger, true},  // D-Bus notification areas: a click
                              {QSystemTrayIcon::DoubleClick, true},
                              {QSystemTrayIcon::Context, false},
                              {QSystemTrayIcon::MiddleClick, false}};
        for (const Case& c : cases) {
            w_->close();
            QVERIFY(!w_->isVisible());
            emit w_->trayIcon()->activated(c.reason);
            QCOMPARE(w_->isVisible(), c.shows);
        }
    }

    void theKeyboardGetsTheWindowBackAfterFileExit() {
        // In the task list and Alt+Tab beside its icon: an ordinary window, never a tool window.
        QCOMPARE(w_->windowFlags() & Qt::WindowType_Mask, Qt::Window);
        // A second start of the program asks for the window: shown again, however often.
        QTemporaryDir runtime;
        ShowRequest::Watch(runtime.path(), w_.get(), [this] { w_->mnumnuMainForm_Click(); });
        for (int i = 0; i < 2; ++i) {
            w_->mnumnuExit_Click();
            QVERIFY(!w_->isVisible());
            QVERIFY(ShowRequest::Send(runtime.path()));
            QTRY_VERIFY(w_->isVisible());
        }
        QVERIFY(!ShowRequest::Send(QString()));  // no private runtime folder: nothing is written anywhere
    }

    void trayMenuShowsAndCloses() {
        QCOMPARE(w_->trayIcon()->toolTip(), QString("ZEL Assistant"));
        const auto actions = w_->trayMenu()->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->text(), QString("ZEL Assistant"));
        QVERIFY(actions[1]->isSeparator());
        QCOMPARE(actions[2]->text(), QString("Close"));
        w_->close();
        actions[0]->trigger();
        QTRY_VERIFY(w_->isVisible());
        QVERIFY(w_->state().WindowShown);
        actions[2]->trigger();
        QCOMPARE(ended_, 1);
        QVERIFY(!w_->trayIcon()->isVisible());
        QCOMPARE(Setting("ZEL/Icon"), QString("PQR"));
        QCOMPARE(Setting("ZEL/Tray"), QString("PQR"));
    }

    void aSettingsMarkerChangesItsLineAndKeepsTheRestOfTheFile() {
        const QByteArray before =
            "; kept by hand\r\n[zel]\r\nIcon=PQR\r\ntray = old\r\nList=a;b\r\nwith "
            "blank=1\r\n\r\n[Other]\r\nTray=X\r\n";
        {
            QFile f(folder_->path() + "/ZELUser.ini");
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        w_->showMinimized();  // writes [ZEL] Tray=ABC
        QTRY_VERIFY(!w_->isVisible());
        QFile f(folder_->path() + "/ZELUser.ini");
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray(before).replace("tray = old", "tray =ABC"));
    }
};

QTEST_MAIN(WindowPresenceTest)
#include "WindowPresenceTest.moc"
