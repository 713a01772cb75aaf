#pragma once

#include <string_view>

namespace Base {

/// Text comparisons that fold the ASCII letters only, so that names, keys and headers written in any case
/// match the same way whatever the process's locale is.
namespace AsciiText {

bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Whether `word` occurs somewhere in `text`.
bool ContainsIgnoringCase(std::string_view text, std::string_view word);

}  // namespace AsciiText
}  // namespace Base
