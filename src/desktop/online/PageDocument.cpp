#include "desktop/online/PageDocument.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/web/HtmlBounds.h"

namespace PageDocument {
namespace {

// Calls `visit` with every format the document uses (frames, tables and their cells, blocks, lists, text) and
// stores back each one it changed (it returns true then).
template <typename Visit>
void ForEachFormat(QTextDocument& doc, Visit visit) {
    std::vector<QTextFrame*> frames{doc.rootFrame()};
    for (std::size_t i = 0; i < frames.size(); ++i) {
        QTextFrame* frame = frames[i];
        for (QTextFrame* child : frame->childFrames()) frames.push_back(child);
        QTextFormat format = frame->frameFormat();
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) {
            if (visit(format)) frame->setFrameFormat(format.toFrameFormat());
            continue;
        }
        if (visit(format)) table->setFormat(format.toTableFormat());
        for (int r = 0; r < table->rows(); ++r)
            for (int c = 0; c < table->columns(); ++c) {
                QTextTableCell cell = table->cellAt(r, c);
                if (cell.row() != r || cell.column() != c) continue;  // a cell spanning more is visited once
                QTextFormat cellFormat = cell.format();
                if (visit(cellFormat)) cell.setFormat(cellFormat.toCharFormat());
            }
    }
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QTextFormat blockFormat = block.blockFormat();
        if (visit(blockFormat)) QTextCursor(block).setBlockFormat(blockFormat.toBlockFormat());
        if (QTextList* list = block.textList(); list && list->item(0) == block) {
            QTextFormat listFormat = list->format();
            if (visit(listFormat)) list->setFormat(listFormat.toListFormat());
        }
        struct Change {
            int from, to;
            QTextCharFormat format;
        };
        std::vector<Change> changes;  // applied after the walk: a new format may merge fragments
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextFormat format = fragment.charFormat();
            if (visit(format))
                changes.push_back(
                    {fragment.position(), fragment.position() + fragment.length(), format.toCharFormat()});
        }
        for (const Change& change : changes) {
            QTextCursor cursor(&doc);
            cursor.setPosition(change.from);
            cursor.setPosition(change.to, QTextCursor::KeepAnchor);
            cursor.setCharFormat(change.format);
        }
    }
}

// Whether a bound replaced a value (NaN by a number).
bool Differs(double v, double bound) { return std::isnan(v) ? !std::isnan(bound) : bound != v; }

bool IsIndent(int property) { return property == QTextFormat::BlockIndent || property == QTextFormat::ListIndent; }

// Reads every length and indent of a format: `seen` gets each value (NaN as infinite), `bound` may replace it; true
// when something was replaced. Floating-point values are lengths or percentages (far below the bound) and so are
// text lengths; of the integers only a font's pixel size is a length, and the indents are nesting.
template <typename Seen, typename Bound>
bool Lengths(QTextFormat& format, Seen seen, Bound bound) {
    bool changed = false;
    const auto properties = format.properties();
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        const int key = it.key();
        const QVariant& value = it.value();
        const auto one = [&](double v, bool indent) {
            seen(std::isnan(v) ? HUGE_VAL : std::fabs(v), indent);
            return bound(v, indent);
        };
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float) {
            const double v = value.toDouble(), b = one(v, false);
            if (Differs(v, b)) format.setProperty(key, b), changed = true;
        } else if (value.typeId() == QMetaType::Int && (key == QTextFormat::FontPixelSize || IsIndent(key))) {
            const int v = value.toInt(), b = static_cast<int>(one(v, IsIndent(key)));
            if (b != v) format.setProperty(key, b), changed = true;
        } else if (value.typeId() == qMetaTypeId<QTextLength>()) {
            const QTextLength length = value.value<QTextLength>();
            const double v = length.rawValue(), b = one(v, false);
            if (Differs(v, b)) format.setProperty(key, QTextLength(length.type(), b)), changed = true;
        } else if (value.typeId() == qMetaTypeId<QList<QTextLength>>()) {
            QList<QTextLength> lengths = value.value<QList<QTextLength>>();
            bool any = false;
            for (QTextLength& length : lengths) {
                const double v = length.rawValue(), b = one(v, false);
                if (Differs(v, b)) length = QTextLength(length.type(), b), any = true;
            }
            if (any) format.setProperty(key, QVariant::fromValue(lengths)), changed = true;
        }
    }
    return changed;
}

double Within(double v, bool indent) {
    const double limit = indent ? Web::kMaxNesting : Web::kMaxLength;
    return std::isnan(v) ? 0 : std::clamp(v, -limit, limit);
}

void Deeper(QTextFrame* frame, int depth, std::vector<QTextFrame*>& past) {
    for (QTextFrame* child : frame->childFrames()) {
        if (depth + 1 > Web::kMaxNesting)
            past.push_back(child);
        else
            Deeper(child, depth + 1, past);
    }
}

int FrameDepth(const QTextFrame* frame) {
    int depth = 0;
    for (const QTextFrame* child : frame->childFrames()) depth = std::max(depth, 1 + FrameDepth(child));
    return depth;
}

// The tables with their cells, each weighing twice per table that holds it: its layout is repeated for each.
void Tables(QTextFrame* frame, std::vector<std::pair<QTextTable*, long>>& tables, int weight = 1) {
    for (QTextFrame* child : frame->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(child);
        if (table) tables.emplace_back(table, long(table->rows()) * table->columns() * weight);
        Tables(child, tables, table ? weight * 2 : weight);
    }
}

long Cells(const std::vector<std::pair<QTextTable*, long>>& tables) {
    long cells = 0;
    for (const auto& table : tables) cells += table.second;
    return cells;
}

// A frame or table gives way to its words, as the text bound leaves them of markup it drops.
void Unframe(QTextDocument& doc, QTextFrame* frame) {
    const int first = frame->firstPosition(), last = frame->lastPosition();
    QString words;
    for (QTextBlock block = doc.findBlock(first); block.isValid() && block.position() <= last; block = block.next())
        words += block.text().remove(QChar::ObjectReplacementCharacter) + u' ';
    QTextCursor cursor(&doc);
    cursor.setPosition(first - 1);
    cursor.setPosition(last + 1, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    cursor.insertText(words.simplified());
}

}  // namespace

bool Measure::Within() const {
    return frames <= Web::kMaxNesting && lists <= Web::kMaxNesting && cells <= long(Web::kMaxCells) &&
           length <= Web::kMaxLength;
}

Measure Measured(const QTextDocument& constDoc) {
    // Measuring changes nothing; the walk takes the document as it takes one to change.
    auto& doc = const_cast<QTextDocument&>(constDoc);
    Measure m;
    m.frames = FrameDepth(doc.rootFrame());
    std::vector<std::pair<QTextTable*, long>> tables;
    Tables(doc.rootFrame(), tables);
    m.cells = Cells(tables);
    ForEachFormat(doc, [&m](QTextFormat& format) {
        return Lengths(
            format,
            [&m](double v, bool indent) {
                if (indent)
                    m.lists = std::max(m.lists, static_cast<int>(std::min(v, 1e9)));
                else
                    m.length = std::max(m.length, v);
            },
            [](double v, bool) { return v; });
    });
    return m;
}

void Fill(QTextDocument& doc, const QString& html) {
    doc.setHtml(html);
    // Each outermost frame past the nesting bound becomes its words; from the last, so that the earlier ones'
    // positions hold.
    std::vector<QTextFrame*> past;
    Deeper(doc.rootFrame(), 0, past);
    for (auto it = past.rbegin(); it != past.rend(); ++it) Unframe(doc, *it);
    // Too many cells: the largest tables become their words until the rest fit.
    for (;;) {
        std::vector<std::pair<QTextTable*, long>> tables;
        Tables(doc.rootFrame(), tables);
        if (Cells(tables) <= long(Web::kMaxCells)) break;
        const auto largest = [](const auto& a, const auto& b) { return a.second < b.second; };
        Unframe(doc, std::max_element(tables.begin(), tables.end(), largest)->first);
    }
    ForEachFormat(doc, [](QTextFormat& format) {
        return Lengths(
            format, [](double, bool) {}, Within);
    });
}

void FillOutside(QTextDocument& doc, std::string_view bytes) {
    const std::string bounded = Web::BoundNesting(bytes);
    Fill(doc, QString::fromUtf8(bounded.data(), static_cast<qsizetype>(bounded.size())));
}

}  // namespace PageDocument
