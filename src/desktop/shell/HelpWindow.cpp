#include "desktop/shell/HelpWindow.h"

#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>

#include "desktop/kit/Artwork.h"
#include "engine/numeric/Guard.h"

namespace Module1 {
namespace {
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
            helpWindow->resize(560, 600);
        }
        const QString contents = helpFolder + "/index.html";
        if (QFileInfo::exists(contents)) {
            helpWindow->setSearchPaths({helpFolder});
            helpWindow->setSource(QUrl::fromLocalFile(contents));
        } else {
            helpWindow->setHtml("<h3>Help is not installed</h3><p>The help pages were not found in " +
                                helpFolder.toHtmlEscaped() + ".</p>");
        }
        helpWindow->show();
        helpWindow->raise();
        helpWindow->activateWindow();
    });
}

QWidget* HelpWindowForTests() { return helpWindow; }

}  // namespace Module1
