#pragma once
// Outside pages are laid out by the banner on the interface thread, where nested tables cost time that doubles
// with each level, and every picture costs a look-up. This bounds both before layout: table and list markup deeper
// than a few levels is dropped, the text inside it kept, and pictures past the first few dozen are dropped.
#include <string>
#include <string_view>

namespace Web {

inline constexpr int kMaxNesting = 4;
inline constexpr int kMaxPictures = 32;

std::string BoundNesting(std::string_view html, int maxDepth = kMaxNesting, int maxPictures = kMaxPictures);

}  // namespace Web
