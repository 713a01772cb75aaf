#pragma once

#include <string>
#include <string_view>

/// Shared text builders and text helpers. The builders are process-wide and emptied whenever they are
/// fetched, so finish one text before anything fetches the same builder again. Main thread only.
class StringUtils {
public:
    /// The first shared builder, emptied.
    static std::string& StrBuilder();
    /// The second shared builder, emptied.
    static std::string& StrBuilder2();
    /// Empties the first builder.
    static void Clear();
    /// Every carriage return and line feed replaced by a blank, then white space trimmed at both ends.
    static std::string TrimAll(std::string_view value);
};
