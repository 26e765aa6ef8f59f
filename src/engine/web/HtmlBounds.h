#pragma once
// Outside pages are laid out by the banner on the interface thread, where the cost of the layout grows with the
// square of the nesting and with every element, picture and unbroken word. This bounds all of it before layout,
// keeping a page's first screens as they are:
// - elements nested deeper than kMaxDepth (any tag), and tables or lists deeper than kMaxNesting, lose their markup
//   (their text is kept); a closing tag that closes nothing is dropped;
// - pictures past the first kMaxPictures are dropped;
// - the page ends after kMaxTags tags kept, ten times as many seen, or kMaxText bytes of text (the banner shows
//   far less than any of them);
// - a word longer than kMaxWord bytes gets invisible break opportunities (U+200B);
// - a tag longer than kMaxTagBytes is dropped;
// - the page's tables hold at most kMaxCells cells (rows times the widest row, as the reader fills them; a nested
//   table's cells weigh twice per level that holds it, as its layout is repeated): rows and cells past it lose their
//   markup; a cell spans at most kMaxSpan columns or rows (a larger span is dropped).
// Tags are read as Qt's reader reads them (blanks before a name, quoted values, any Unicode blank); a tag whose name
// it could read as another element (an entity or a quote in the name) is dropped. The banner then measures what
// Qt built from the result against the same bounds (desktop/online/PageDocument.h): the text bound is the cheap
// first step that keeps a deep page's first screens, the document's measure is the one that holds.
#include <cstddef>
#include <string>
#include <string_view>

namespace Web {

inline constexpr int kMaxNesting = 4;
inline constexpr int kMaxPictures = 32;
inline constexpr int kMaxDepth = 24;
inline constexpr int kMaxTags = 1500;
inline constexpr std::size_t kMaxText = 16 * 1024;
inline constexpr std::size_t kMaxWord = 64;
inline constexpr std::size_t kMaxTagBytes = 4096;
inline constexpr std::size_t kMaxCells = 2000;
inline constexpr std::size_t kMaxSpan = 64;
// Pixels, either way: any length a page sets (margins, padding, spacing, widths, indents, font sizes) is kept within
// it; Qt lays out in 26.6 fixed point, and a table with a padding near 2^25 pixels makes its layout loop for minutes.
inline constexpr double kMaxLength = 10000;

std::string BoundNesting(std::string_view html, int maxDepth = kMaxNesting, int maxPictures = kMaxPictures);

}  // namespace Web
