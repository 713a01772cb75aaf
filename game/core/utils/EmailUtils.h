#pragma once

#include <string>
#include <string_view>

/// The feedback mail's helpers.
class EmailUtils {
public:
    /// URL form escaping (letters, digits and "-_.*" stay, a blank becomes "+", every other byte %XX),
    /// then every "+" replaced by "%20"; a plus sign of the input is escaped first, so it stays "%2B".
    static std::string EscapeURL(std::string_view url);
};
