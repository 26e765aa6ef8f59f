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
