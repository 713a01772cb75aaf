/*
 * Compares text byte by byte through one predicate that folds A to Z, so bytes of UTF-8 letters
 * outside ASCII match only exactly.
 */
#include "platform/base/AsciiText.h"

#include <algorithm>

namespace Base::AsciiText {
namespace {

bool SameLetter(char a, char b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return lower(a) == lower(b);
}

}  // namespace

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Sizes are compared first because std::equal reads a.size() characters from b unchecked.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameLetter);
}

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    return std::search(text.begin(), text.end(), word.begin(), word.end(), SameLetter) != text.end();
}

}  // namespace Base::AsciiText
