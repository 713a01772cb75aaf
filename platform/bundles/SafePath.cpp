/*
 * Checks names against a fixed ASCII set, whatever the locale; a path passes when each piece
 * between its slashes passes as a segment.
 */
#include "platform/bundles/SafePath.h"

#include <algorithm>

namespace Bundles {

bool SafePath::IsSafeSegment(std::string_view segment) {
    if (segment.empty() || segment == "." || segment == "..")
        return false;
    return std::all_of(segment.begin(), segment.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == '-';
    });
}

bool SafePath::IsSafeRelativePath(std::string_view path) {
    if (path.empty())
        return false;
    while (true) {
        std::size_t slash = path.find('/');
        // Without a slash left, npos makes substr take the whole rest. A trailing slash leaves an
        // empty last segment, so "a/b/" is refused, like "/a" and "a//b".
        if (!IsSafeSegment(path.substr(0, slash)))
            return false;
        if (slash == std::string_view::npos)
            return true;
        path.remove_prefix(slash + 1);
    }
}

bool SafePath::IsLowerCase(std::string_view text) {
    return std::none_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

}  // namespace Bundles
