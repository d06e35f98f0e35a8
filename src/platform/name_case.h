// File names compared without regard to case, the way Windows and Wine compare them: each
// character upper-cased by the simple Unicode mapping (Latin, Greek, Cyrillic and full-width
// letters), then compared. Bytes that are not valid UTF-8 compare as themselves.
#pragma once

#include <string>
#include <string_view>

namespace vellorin::platform {

// `name` with every character upper-cased: two names are equal without regard to case exactly
// when their folded forms are equal.
std::string foldName(std::string_view name);

bool sameNameIgnoringCase(std::string_view a, std::string_view b);

// Negative, zero or positive as `a` sorts before, with or after `b` when case is ignored.
int compareNamesIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vellorin::platform
