#pragma once
// Pages nested past the banner's bounds in spellings that Qt's reader takes as tables, lists, frames or formats:
// blanks and line breaks before names, entities and quotes in names, upper case, tags left open, end tags hidden in
// a quoted value, tables made frames, list indents, grids, spans and lengths. Each ends in "deep words".
#include <QByteArray>
#include <QList>

struct LoosePage {
    const char* name;
    QByteArray html;
};

inline QList<LoosePage> LoosePages() {
    const QByteArray words = " deep words";
    const auto deep = [&words](const QByteArray& open, int levels) { return open.repeated(levels) + words; };
    return {
        {"blank before the name", "<html><body>" + deep("< table>< tr>< td>", 22) + "</body></html>"},
        {"line break before the name", deep("<\ntable><\ntr><\ntd>", 22)},
        {"tab, no-break and ideographic space", deep("<\ttable\t><\xc2\xa0tr><\xe3\x80\x80td>", 22)},
        {"entity in the name", deep("<t&#97;ble><tr><td>", 22)},
        {"hex entity in the name", deep("<&#x74;able><&#X74;r><td>", 22)},
        {"upper case", deep("<TABLE><Tr><tD>", 22)},
        {"quoted names", deep("<\"table\"><'tr'><td>", 22)},
        {"end tags in a quoted value", deep("<table><tr><td><b title=\"></td></tr></table>\">", 22)},
        {"tables made frames", deep("< table style=\"-qt-table-type: frame\">< tr>< td>", 22)},
        {"divs and blockquotes around tables", deep("< div>< blockquote>< table>< tr>< td>", 22)},
        {"lists", deep("< ul>< li>< OL>< li>< dl>< dd>", 10)},
        {"list indents", "<ul style=\"-qt-list-indent: 40\"><li>x</ul><p style=\"-qt-block-indent: 99\">" + words},
        {"huge lengths",
         "<table cellpadding=100000000 cellspacing=\"1e9\" style=\"margin: 1e9px\"><tr>"
         "<td style=\"padding: 100000000px\">x</table><img width=1e9 height=1e9>" +
             words},
        {"large grid", "<table><tr>" + QByteArray("<td>x").repeated(150) + QByteArray("<tr><td>y").repeated(150) +
                           "</table>" + words},
        {"wide spans", "<table>" + QByteArray("<tr><td colspan=1000000>x").repeated(5) + "</table>" + words},
    };
}
