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
