#pragma once

#include <string_view>

namespace Bundles {

/// The names the content road lets reach a path or an address (bundle names, file names, versions,
/// asset paths): one or more segments of [A-Za-z0-9._-] joined by "/", no "." or ".." segment, no empty
/// segment, so nothing starts with "/" or holds "\", ":", "?", "#" or "%".
class SafePath {
public:
    static bool IsSafeRelativePath(std::string_view path);
    /// One segment of such a path.
    static bool IsSafeSegment(std::string_view segment);
    /// True when the text has no upper-case letter (asset paths and bundle names are lower case).
    static bool IsLowerCase(std::string_view text);
};

}  // namespace Bundles
