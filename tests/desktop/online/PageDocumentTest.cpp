// The banner's bounds against what Qt's own reader builds: the loose spellings of deep nesting are past the bounds
// in Qt's document and within them through the bounds; the text bound alone already reads them as Qt does; the
// document's own measure flattens whatever passes it; and a normal page comes out as Qt reads it unbounded.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTest>
#include <QTextDocument>

#include "desktop/online/LoosePages.h"
#include "desktop/online/PageDocument.h"
#include "engine/web/HtmlBounds.h"

namespace {
// As the banner refuses them for a web page: nothing is read from the disk.
class RefusingDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return QByteArray(); }
};

QString Describe(const PageDocument::Measure& m) {
    return QString("frames %1, lists %2, cells %3, length %4").arg(m.frames).arg(m.lists).arg(m.cells).arg(m.length);
}

QString Bounded(const QByteArray& html) {
    const std::string text = Web::BoundNesting(std::string_view(html.constData(), html.size()));
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

class PageDocumentTest : public QObject {
    Q_OBJECT
private slots:
    void looseSpellingsArePastTheBoundsInQtAndWithinThemBounded_data() {
        QTest::addColumn<QByteArray>("html");
        for (const LoosePage& page : LoosePages()) QTest::newRow(page.name) << page.html;
    }
    void looseSpellingsArePastTheBoundsInQtAndWithinThemBounded() {
        QFETCH(QByteArray, html);
        RefusingDocument qt;  // Qt's reading, unbounded (never laid out here)
        qt.setHtml(QString::fromUtf8(html));
        QVERIFY2(!PageDocument::Measured(qt).Within(), qPrintable(Describe(PageDocument::Measured(qt))));

        RefusingDocument bounded;
        QElapsedTimer clock;
        clock.start();
        PageDocument::FillOutside(bounded, std::string_view(html.constData(), html.size()));
        const PageDocument::Measure m = PageDocument::Measured(bounded);
        QVERIFY2(m.Within(), qPrintable(Describe(m)));
        QVERIFY(bounded.toPlainText().contains("deep words"));  // flattened, the words stay
        bounded.setTextWidth(234);
        QVERIFY(bounded.size().height() > 0);
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString("%1 ms").arg(clock.elapsed())));
    }

    void theTextBoundReadsTagsAsQtDoes_data() { looseSpellingsArePastTheBoundsInQtAndWithinThemBounded_data(); }
    void theTextBoundReadsTagsAsQtDoes() {
        // What Qt builds from the text bound's output alone: nesting, lists and grids within the bounds (lengths are
        // the document's to bound). The document's measure is the one that holds; this keeps it the second line.
        QFETCH(QByteArray, html);
        RefusingDocument doc;
        doc.setHtml(Bounded(html));
        const PageDocument::Measure m = PageDocument::Measured(doc);
        QVERIFY2(m.frames <= Web::kMaxNesting && m.cells <= long(Web::kMaxCells), qPrintable(Describe(m)));
        if (!QByteArray(QTest::currentDataTag()).contains("indent"))
            QVERIFY2(m.lists <= Web::kMaxNesting, qPrintable(Describe(m)));
    }

    void theDocumentFlattensWhatPassesTheBounds() {
        // Straight into the document stage, without the text bound: canonical markup past every bound.
        const QString tables = QString("<table><tr><td>").repeated(30) + "deep words";
        const QString lists = QString("<ul><li>").repeated(12) + "deep words";
        const QString grid =
            "<table><tr>" + QString("<td>x").repeated(100) + QString("<tr><td>y").repeated(100) + "</table>deep words";
        const QString lengths = "<table cellpadding=100000000><tr><td>deep words</table>";
        for (const QString& html : {tables, lists, grid, lengths}) {
            RefusingDocument doc;
            PageDocument::Fill(doc, html);
            const PageDocument::Measure m = PageDocument::Measured(doc);
            QVERIFY2(m.Within(), qPrintable(html.left(40) + ": " + Describe(m)));
            QVERIFY(doc.toPlainText().contains("deep words"));
        }
        // The levels within the bound stay as they are: exactly kMaxNesting tables and lists.
        RefusingDocument doc;
        PageDocument::Fill(doc, tables);
        QCOMPARE(PageDocument::Measured(doc).frames, Web::kMaxNesting);
        PageDocument::Fill(doc, lists);
        QCOMPARE(PageDocument::Measured(doc).lists, Web::kMaxNesting);
    }

    void normalPagesComeOutAsQtReadsThem() {
        // The program's own pages, served as a web page would be: the same document as Qt makes of them unbounded.
        int pages = 0;
        for (QDirIterator it(ZEL_SOURCE_DIR "/resources", {"*.htm", "*.html"}, QDir::Files,
                             QDirIterator::Subdirectories);
             it.hasNext(); ++pages) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray html = file.readAll();
            RefusingDocument plain, bounded;
            plain.setHtml(QString::fromUtf8(html));
            PageDocument::FillOutside(bounded, std::string_view(html.constData(), html.size()));
            QCOMPARE(bounded.toHtml(), plain.toHtml());
        }
        QVERIFY(pages >= 3);
    }
};

QTEST_MAIN(PageDocumentTest)
#include "PageDocumentTest.moc"
