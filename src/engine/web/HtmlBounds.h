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
// - a tag longer than kMaxTagBytes is dropped.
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

std::string BoundNesting(std::string_view html, int maxDepth = kMaxNesting, int maxPictures = kMaxPictures);

}  // namespace Web
