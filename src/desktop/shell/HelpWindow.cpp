/*
 * Keeps at most one help browser window at a time: ShowHelpContents builds it on first use, or
 * again after the user has closed it, loads the folder's index.html or a not-installed notice into
 * it, and brings it to the front. HelpWindowForTests hands out the same pointer.
 */
#include "desktop/shell/HelpWindow.h"

#include <QFileInfo>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>

#include "desktop/kit/Artwork.h"
#include "desktop/kit/WindowFit.h"
#include "engine/numeric/Guard.h"

namespace Module1 {
namespace {
// Becomes null by itself when the window is deleted on close, which is how the next call knows to
// build a new one.
QPointer<QTextBrowser> helpWindow;
}

void ShowHelpContents(const QString& helpFolder) {
    zel::GuardVoid(" ContextIDs : ShowHelpContents ", [&] {
        if (!helpWindow) {
            helpWindow = new QTextBrowser;
            helpWindow->setObjectName("HelpWindow");
            helpWindow->setAttribute(Qt::WA_DeleteOnClose);
            helpWindow->setWindowTitle("ZEL Assistant Help");
            helpWindow->setWindowIcon(Artwork::AppIcon());
            helpWindow->setOpenExternalLinks(true);
            // Read by keys: a caret in the text that the arrows, Page Up and Page Down move (and a screen reader
            // follows), links reached by Tab; Escape closes the window.
            helpWindow->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
            auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), helpWindow);
            QObject::connect(escape, &QShortcut::activated, helpWindow, &QWidget::close);
            helpWindow->resize(560, 600);
            FitToScreen(helpWindow);
        }
        const QString contents = helpFolder + "/index.html";
        if (QFileInfo::exists(contents)) {
            // With the folder as a search path, the pages' relative links and images resolve
            // against it.
            helpWindow->setSearchPaths({helpFolder});
            helpWindow->setSource(QUrl::fromLocalFile(contents));
        } else {
            // The folder is escaped so that a path containing "<" or "&" shows as text.
            helpWindow->setHtml("<h3>Help is not installed</h3><p>The help pages were not found in " +
                                helpFolder.toHtmlEscaped() + ".</p>");
        }
        helpWindow->show();
        helpWindow->raise();
        helpWindow->activateWindow();
        helpWindow->setFocus(Qt::ActiveWindowFocusReason);
    });
}

QWidget* HelpWindowForTests() { return helpWindow; }

}  // namespace Module1
