#pragma once
// How the line reads a name as typed (a size, a schedule, a fitting): so that "90° Elbow" and "90  elbow" are the
// name the tables give.
#include <string>
#include <string_view>

namespace Line {

// Lower case, the degree sign dropped, runs of blanks as one blank, none at the ends.
std::string Folded(std::string_view text);

}  // namespace Line
