#include <gtest/gtest.h>

#include <string>

#include "engine/web/HtmlBounds.h"

namespace {
std::string Nested(const std::string& open, const std::string& close, int levels, const std::string& inner) {
    std::string html;
    for (int i = 0; i < levels; ++i) html += open;
    html += inner;
    for (int i = 0; i < levels; ++i) html += close;
    return html;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}
}  // namespace

TEST(HtmlBounds, DeepTablesAndListsAreFlattenedKeepingTheirText) {
    const std::string tables = Nested("<table><tr><td>", "</td></tr></table>", 25, "deep words");
    const std::string bounded = Web::BoundNesting(tables, 4);
    EXPECT_EQ(Count(bounded, "<table>"), 4);
    EXPECT_EQ(Count(bounded, "</table>"), 4);
    EXPECT_EQ(Count(bounded, "<td>"), 4);
    EXPECT_NE(bounded.find("deep words"), std::string::npos);

    const std::string lists = Nested("<UL><li>", "</li></UL>", 10, "item");
    EXPECT_EQ(Count(Web::BoundNesting(lists, 4), "<UL>"), 4);

    std::string pictures;
    for (int i = 0; i < 100; ++i) pictures += "<IMG src=\"/p.png\">";
    EXPECT_EQ(Count(Web::BoundNesting(pictures, 4, 32), "<IMG"), 32);

    // Shallow pages, other markup and comments pass as they are.
    const std::string page = "<p>a<b>b</b></p><table><tr><td>x</td></tr></table><!-- <table> --><ol><li>1</ol>";
    EXPECT_EQ(Web::BoundNesting(page, 4), page);
    EXPECT_EQ(Web::BoundNesting("broken <table", 4), "broken <table");
}

TEST(HtmlBounds, AnyTagNestedTooDeepLosesItsMarkupAndItsEndTag) {
    for (const std::string tag : {"b", "div", "span", "blockquote", "font", "i", "a"}) {
        const std::string page = Nested("<" + tag + ">", "</" + tag + ">", 5000, "deep");
        const std::string bounded = Web::BoundNesting(page);
        EXPECT_EQ(Count(bounded, "<" + tag + ">"), Web::kMaxDepth) << tag;
        EXPECT_EQ(Count(bounded, "</" + tag + ">"), Web::kMaxDepth) << tag;  // each kept element ends where it did
        EXPECT_NE(bounded.find("deep"), std::string::npos);
    }
    // Unclosed tags never end: the same bound, and a page that is mostly dropped markup ends early.
    std::string open;
    for (int i = 0; i < 60000; ++i) open += "<b>x";
    const std::string bounded = Web::BoundNesting(open);
    EXPECT_EQ(Count(bounded, "<b>"), Web::kMaxDepth);
    EXPECT_LT(bounded.size(), 10u * Web::kMaxTags * 3);  // "x" and a blank for each tag seen
}

TEST(HtmlBounds, ElementsThatEndImplicitlyDoNotCountAsNesting) {
    // Paragraphs, items, rows and cells without end tags, as real pages write them, are all kept.
    std::string page = "<body>";
    for (int i = 0; i < 200; ++i) page += "<p>paragraph <b>bold</b>";
    page += "<ul>";
    for (int i = 0; i < 200; ++i) page += "<li>item";
    page += "</ul><table>";
    for (int i = 0; i < 200; ++i) page += "<tr><td>a<td>b";
    page += "</table><dl><dt>term<dd>meaning<dt>term<dd>meaning</dl></body>";
    EXPECT_EQ(Web::BoundNesting(page), page);
}

TEST(HtmlBounds, LongWordsBreakAndLongPagesEnd) {
    const std::string zwsp = "\xe2\x80\x8b";
    // A long word gets an invisible break every kMaxWord bytes, never inside an entity or a UTF-8 character.
    const std::string word(400000, 'a');
    EXPECT_EQ(Count(Web::BoundNesting(word.substr(0, 200)), zwsp), 3);
    EXPECT_EQ(Web::BoundNesting(std::string(63, 'e') + "\xc3\xa9x").find(zwsp), 65u);  // after the whole \u00e9
    EXPECT_EQ(Web::BoundNesting(std::string(60, 'a') + "&amp;&amp;"), std::string(60, 'a') + "&amp;" + zwsp + "&amp;");
    EXPECT_EQ(Web::BoundNesting(std::string(63, 'a') + "&amp;b"), std::string(63, 'a') + "&amp;" + zwsp + "b");
    EXPECT_EQ(Web::BoundNesting("<style>" + word.substr(0, 100) + "</style>").find(zwsp), std::string::npos);
    // Ordinary text is untouched.
    const std::string prose = "Steam tables, unit conversion and line sizing for process engineers.";
    EXPECT_EQ(Web::BoundNesting(prose), prose);

    // The text and the number of tags a page may have are bounded; a huge tag is dropped.
    const std::string text = Web::BoundNesting(std::string(2 << 20, 'a'));
    EXPECT_LE(text.size(), Web::kMaxText + Web::kMaxText / Web::kMaxWord * 3 + 3);
    std::string small;
    for (int i = 0; i < 100000; ++i) small += "<b>x</b>";
    EXPECT_EQ(Count(Web::BoundNesting(small), "<b>") + Count(Web::BoundNesting(small), "</b>"), Web::kMaxTags);
    EXPECT_EQ(Web::BoundNesting("a<p title=\"" + std::string(100000, 'x') + "\">b"), "a b");
}

TEST(HtmlBounds, TagsAreReadAsQtsReaderReadsThem) {
    // Spellings Qt takes for a table: each counts as one, so 25 levels keep kMaxNesting of them.
    for (const std::string open : {"< table>", "<\ntable>", "<\ttable\t>", "<\xc2\xa0table>", "<\xe3\x80\x80table>",
                                   "<TABLE>", "<Table border=1\n>"}) {
        const std::string bounded = Web::BoundNesting(Nested(open + "<tr><td>", "", 25, "deep"));
        EXPECT_EQ(Count(bounded, open), Web::kMaxNesting) << open;
        EXPECT_NE(bounded.find("deep"), std::string::npos);
    }
    // A name the reader may decode into any element is dropped, and so is its end.
    for (const std::string open : {"<t&#97;ble>", "<&#x74;able>", "<\"table\">", "<'table'>", "<b)>"})
        EXPECT_EQ(Count(Web::BoundNesting(open + "x</t&#97;ble>"), "<"), 0) << open;
    // A quoted value may hold '>': the tag ends where the reader ends it, so end tags inside it end nothing.
    const std::string hidden = Nested("<table><tr><td><b title=\"></td></tr></table>\">", "", 25, "deep");
    EXPECT_EQ(Count(Web::BoundNesting(hidden), "<table>"), Web::kMaxNesting);
    EXPECT_EQ(Web::BoundNesting("<p title='a>b'>x</p>"), "<p title='a>b'>x</p>");
    // Tags in a script or a style are tags to the reader too.
    EXPECT_EQ(Count(Web::BoundNesting("<script>" + Nested("<table><tr><td>", "", 25, "x")), "<table>"),
              Web::kMaxNesting);
}

TEST(HtmlBounds, TablesKeepABoundedGrid) {
    // Spans within kMaxSpan and plain stay; larger or unreadable ones (an entity, a quoted name) go.
    EXPECT_EQ(Web::BoundNesting("<table><tr><td colspan=3 rowspan=\"2\">x</table>"),
              "<table><tr><td colspan=3 rowspan=\"2\">x</table>");
    for (const std::string span :
         {"colspan=100000", "ROWSPAN=65", "colspan=\"1&#48;00\"", "c&#111;lspan=9", "\"colspan\"=9", "colspan = -1"})
        EXPECT_EQ(Web::BoundNesting("<table><tr><td " + span + " width=5>x</table>"),
                  "<table><tr><td width=5>x</table>")
            << span;
    // The reader fills every row to the widest: one long row over many short ones is rows x widest cells.
    std::string grid = "<table><tr>";
    for (int i = 0; i < 150; ++i) grid += "<td>x";
    for (int i = 0; i < 150; ++i) grid += "<tr><td>y";
    const std::string bounded = Web::BoundNesting(grid);
    long rows = 0, widest = 0;
    for (std::size_t at = bounded.find("<tr>"); at != std::string::npos; ++rows) {
        const std::size_t next = bounded.find("<tr>", at + 1);
        widest = std::max<long>(widest, Count(bounded.substr(at, next - at), "<td>"));
        at = next;
    }
    EXPECT_GT(rows, 10);
    EXPECT_LE(rows * widest, long(Web::kMaxCells));
    EXPECT_EQ(Count(bounded, "x") + Count(bounded, "y"), 300);  // the words stay
}
