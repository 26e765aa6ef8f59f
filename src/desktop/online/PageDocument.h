#pragma once
// An outside page as Qt's own reader builds it, bounded before anything lays it out. The text bound
// (engine/web/HtmlBounds.h) reads a page as Qt would, but what Qt built is the measure that holds: frames and tables
// nested past Web::kMaxNesting (their layout doubles with each level), lists indented past it, tables holding more
// than Web::kMaxCells cells and lengths past Web::kMaxLength are flattened here, in a document that has no layout yet.
// Only QtGui: the fuzz target links it without the widgets.
#include <QString>
#include <QTextDocument>
#include <string_view>

namespace PageDocument {

struct Measure {
    int frames = 0;     // frames and tables nested in one another
    int lists = 0;      // the deepest list or block indent
    long cells = 0;     // of all the tables
    double length = 0;  // the largest length anything sets, in pixels, either way
    bool Within() const;
};

Measure Measured(const QTextDocument& doc);

// Reads `html` into `doc` (which must have no layout yet) and flattens what passes the bounds.
void Fill(QTextDocument& doc, const QString& html);

// An outside page's bytes: the text bound first, then Fill.
void FillOutside(QTextDocument& doc, std::string_view bytes);

}  // namespace PageDocument
