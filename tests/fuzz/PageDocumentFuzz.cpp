// An outside page's bytes through the banner's bounds into Qt's own document: whatever the bytes, what Qt built is
// within the bounds (nesting, cells, lengths) and lays out within a time budget. Qt's reader disagreeing with the text
// bound about what is a tag (`< table>`, `<t&#97;ble>`) is what this finds; layout costs double with each level of
// tables, so a few levels more than the bound take seconds.
#include <QAbstractTextDocumentLayout>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTextDocument>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "desktop/online/PageDocument.h"

namespace {
// As the banner refuses them for a web page: nothing is read from the disk or the network.
class RefusingDocument : public QTextDocument {
protected:
    QVariant loadResource(int, const QUrl&) override { return QByteArray(); }
};
}  // namespace

// Fontconfig keeps its font patterns to the end of the process: not this code's leak.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);  // fonts for the layout
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QElapsedTimer clock;
    clock.start();
    RefusingDocument doc;
    PageDocument::FillOutside(doc, {reinterpret_cast<const char*>(data), size});
    const PageDocument::Measure m = PageDocument::Measured(doc);
    if (!m.Within()) {
        std::fprintf(stderr, "past the bounds: frames %d, lists %d, cells %ld, length %g\n", m.frames, m.lists, m.cells,
                     m.length);
        std::abort();
    }
    doc.setTextWidth(234);  // the banner's width
    (void)doc.documentLayout()->documentSize();
    // A freeze is seconds; the page's bounds keep the worst to milliseconds (Qt itself runs without the sanitizers).
    if (clock.elapsed() > 2000) {
        std::fprintf(stderr, "read and laid out in %lld ms\n", static_cast<long long>(clock.elapsed()));
        std::abort();
    }
    return 0;
}
